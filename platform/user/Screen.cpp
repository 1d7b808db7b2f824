// The screen as the window system sees it: the desktop window and finding the window at a
// point.
#include "platform/gdi/SysMetrics.h"
#include "platform/user/Painting.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

LRESULT DesktopProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Whether a point in the window's parent's client coordinates lies on the window.
bool Hits(const TWindow& w, TPoint p) {
  if (!PtInRect(w.Rect, p)) return false;
  const TGdiRegion* rgn = WindowRegionOf(w);
  return !rgn || rgn->Contains(p.X - w.Rect.Left, p.Y - w.Rect.Top);
}

// The deepest visible descendant of w at p (w's parent's client coordinates), or w itself.
HWND Deepest(TWindow& w, TPoint p) {
  if (!PtInRect(w.ClientRect, p)) return w.Handle;
  TPoint inner = {p.X - w.ClientRect.Left, p.Y - w.ClientRect.Top};
  for (HWND h : w.Children) {
    TWindow* child = FindWindowObject(h);
    if (child && (child->Style & WS_VISIBLE) && Hits(*child, inner)) return Deepest(*child, inner);
  }
  return w.Handle;
}

}  // namespace

HWND GetDesktopWindow() {
  static HWND desktop;
  TWindow* w = FindWindowObject(desktop);
  if (!w) {
    // Not in the top-level list: it has no place in the z-order and is never composed.
    static TWindowClass cls = [] {
      TWindowClass c;
      c.Name = "#32769";
      c.Info.lpfnWndProc = DesktopProc;
      c.Info.lpszClassName = "#32769";
      return c;
    }();
    if (!(w = NewWindowObject())) return HWND();
    w->Class = &cls;
    w->Proc = DesktopProc;
    w->Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    w->ThreadId = GetCurrentThreadId();
    desktop = w->Handle;
  }
  w->Rect = Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  w->ClientRect = w->Rect;
  return desktop;
}

HWND WindowFromPoint(POINT point) {
  for (HWND h : TopLevelWindows()) {
    TWindow* w = FindWindowObject(h);
    if (w && (w->Style & WS_VISIBLE) && Hits(*w, point)) return Deepest(*w, point);
  }
  return HWND();
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
  TWindow* w = FindWindowObject(parent);
  if (!w) return HWND();
  TRect client = Rect(0, 0, w->ClientRect.Width(), w->ClientRect.Height());
  if (!PtInRect(client, point)) return HWND();
  for (HWND h : w->Children) {
    TWindow* child = FindWindowObject(h);
    if (child && Hits(*child, point)) return h;
  }
  return parent;
}
