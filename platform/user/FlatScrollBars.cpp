// The flat-scroll-bar property calls. No flat bars are drawn; the properties are kept for the
// windows that asked for them, so that a reader can tell such windows from the others.
#include "platform/user/ScrollBars.h"
#include "platform/user/WindowTable.h"

using namespace sk_user;

namespace {

int* Slot(TFlatScrollProps& f, int index) {
  switch (index) {
    case WSB_PROP_HSTYLE: return &f.HStyle;
    case WSB_PROP_VSTYLE: return &f.VStyle;
    case WSB_PROP_HBKGCOLOR: return &f.HBkColor;
    case WSB_PROP_VBKGCOLOR: return &f.VBkColor;
    default: return nullptr;
  }
}

}  // namespace

BOOL InitializeFlatSB(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  w->NonClient.Flat.Initialized = true;
  return TRUE;
}

BOOL UninitializeFlatSB(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  w->NonClient.Flat = TFlatScrollProps();
  return TRUE;
}

BOOL FlatSB_GetScrollProp(HWND hwnd, int index, int* value) {
  TWindow* w = FindWindowObject(hwnd);
  int* slot = w ? Slot(w->NonClient.Flat, index) : nullptr;
  if (!slot || !value || !w->NonClient.Flat.Initialized) return FALSE;
  *value = *slot;
  return TRUE;
}

BOOL FlatSB_SetScrollProp(HWND hwnd, UINT index, std::intptr_t value, BOOL) {
  TWindow* w = FindWindowObject(hwnd);
  int* slot = w ? Slot(w->NonClient.Flat, int(index)) : nullptr;
  if (!slot) return FALSE;
  w->NonClient.Flat.Initialized = true;
  *slot = int(value);
  return TRUE;
}
