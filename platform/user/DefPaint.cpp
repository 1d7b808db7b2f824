// What the default window procedure does for the painting messages: WM_PAINT validates,
// WM_ERASEBKGND fills with the class brush, WM_PRINT paints the window (its frame included)
// and its children into a given DC through WM_ERASEBKGND and WM_PRINTCLIENT.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/NcInternal.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

// A class brush may be a system colour index plus one.
HBRUSH ClassBrush(const TWindow& w) {
  HBRUSH brush = w.Class ? w.Class->Info.hbrBackground : HBRUSH();
  if (brush && brush.Value <= COLOR_MAX_INDEX + 1) return GetSysColorBrush(int(brush.Value) - 1);
  return brush;
}

LRESULT EraseBackground(HWND hwnd, HDC dc) {
  TWindow* w = FindWindowObject(hwnd);
  HBRUSH brush = w ? ClassBrush(*w) : HBRUSH();
  if (!brush || !dc) return 0;
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, brush);
  return 1;
}

// Runs paint with the DC's origin moved by (dx, dy) and drawing limited to width x height
// from there; the DC's state is as before afterwards.
template <class F>
void WithOrigin(HDC dc, int dx, int dy, int width, int height, F&& paint) {
  int saved = SaveDC(dc);
  OffsetViewportOrgEx(dc, dx, dy, nullptr);
  IntersectClipRect(dc, 0, 0, width, height);
  try {
    paint();
  } catch (...) {
    RestoreDC(dc, saved);
    throw;
  }
  RestoreDC(dc, saved);
}

LRESULT Print(HWND hwnd, HDC dc, LPARAM flags) {
  if ((flags & PRF_CHECKVISIBLE) && !IsWindowVisible(hwnd)) return 0;
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !GdiFindDC(dc)) return 0;
  TRect client = ClientInWindow(*w);
  if (flags & PRF_NONCLIENT) {
    // Drawn afresh, so whatever lies on the window's surface (a caret) stays out.
    PaintNonClient(hwnd, dc);
    if (!(w = FindWindowObject(hwnd))) return 0;
  }
  auto inClient = [&](auto&& paint) {
    WithOrigin(dc, client.Left, client.Top, client.Width(), client.Height(), paint);
  };
  if (flags & PRF_ERASEBKGND)
    inClient([&] { SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc.Value), 0); });
  if (flags & PRF_CLIENT)
    inClient([&] { SendMessage(hwnd, WM_PRINTCLIENT, WPARAM(dc.Value), flags); });
  if (!(flags & PRF_CHILDREN) || !(w = FindWindowObject(hwnd))) return 0;
  // Bottom child first, so that upper ones paint over it.
  std::vector<HWND> children(w->Children.rbegin(), w->Children.rend());
  for (HWND h : children) {
    TWindow* child = FindWindowObject(h);
    if (!child || !(child->Style & WS_VISIBLE)) continue;
    TRect r = child->Rect;
    inClient([&] {
      WithOrigin(dc, r.Left, r.Top, r.Width(), r.Height(),
                 [&] { SendMessage(h, WM_PRINT, WPARAM(dc.Value), flags); });
    });
  }
  return 0;
}

}  // namespace

namespace sk_user {

LRESULT DefPaintProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      // A DC in wParam asks for painting into it; there is nothing to paint by default.
      if (wParam) return 0;
      PAINTSTRUCT ps;
      if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return EraseBackground(hwnd, HDC(static_cast<std::uint32_t>(wParam)));
    case WM_PRINT:
      return Print(hwnd, HDC(static_cast<std::uint32_t>(wParam)), lParam);
    default:  // WM_PRINTCLIENT: nothing by default
      return 0;
  }
}

}  // namespace sk_user
