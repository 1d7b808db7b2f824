// Update regions: invalidation and validation, RedrawWindow, UpdateWindow, the update
// rectangle and region, and the WM_PAINT that the queue makes for windows that need painting.
#include "platform/gdi/Gdi.h"
#include "platform/kernel/Clock.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Painting.h"
#include "platform/user/QueueInternal.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

// How many windows have something to paint; the queue skips its search while there is none.
int& PendingCount() {
  static int count = 0;
  return count;
}

void SetUpdate(TWindowPaint& p, const TGdiRegion& update, bool internal) {
  bool before = p.NeedsPaint();
  p.Update = update;
  p.Internal = internal;
  PendingCount() += int(p.NeedsPaint()) - int(before);
}

// The area in window coordinates: clientArea (client coordinates) or, when null, the client
// area, or with RDW_FRAME the whole window; limited to the client area without RDW_FRAME.
TGdiRegion AreaOf(TWindow& w, const TGdiRegion* clientArea, UINT flags) {
  TRect client = ClientInWindow(w);
  TGdiRegion area((flags & RDW_FRAME) ? Rect(0, 0, w.Rect.Width(), w.Rect.Height()) : client);
  if (clientArea) {
    TGdiRegion named = *clientArea;
    named.Offset(client.Left, client.Top);
    area.Intersect(named);
  }
  return area;
}

void Redraw(TWindow& w, const TGdiRegion* clientArea, UINT flags) {
  TWindowPaint& p = PaintOf(w);
  TGdiRegion area = AreaOf(w, clientArea, flags);
  TGdiRegion update = p.Update;
  bool internal = p.Internal;
  if (flags & RDW_INVALIDATE) {
    update.Combine(update, area, RGN_OR);
    if (flags & RDW_ERASE) p.Erase = true;
    if ((flags & RDW_FRAME) && !area.IsEmpty()) p.Frame = true;
  } else if (flags & RDW_VALIDATE) {
    update.Subtract(area);
    if (flags & RDW_NOERASE) p.Erase = false;
    if (flags & RDW_NOFRAME) p.Frame = false;
  }
  if (flags & RDW_INTERNALPAINT) internal = true;
  if (flags & RDW_NOINTERNALPAINT) internal = false;
  SetUpdate(p, update, internal);
  if (!(flags & RDW_ALLCHILDREN) || (flags & RDW_NOCHILDREN)) return;
  TRect client = ClientInWindow(w);
  for (HWND h : std::vector<HWND>(w.Children)) {
    TWindow* child = FindWindowObject(h);
    if (!child) continue;
    // The part of the area over the child, in the child's client coordinates.
    TGdiRegion part = area;
    part.Offset(-client.Left - child->ClientRect.Left, -client.Top - child->ClientRect.Top);
    Redraw(*child, &part, flags | RDW_FRAME);
  }
}

// The region a caller names (rect or rgn, client coordinates); false for a bad region.
bool NamedArea(const RECT* rect, HRGN rgn, TGdiRegion& area, bool& whole) {
  whole = false;
  if (rgn) {
    auto* r = GdiFind<TRegionObject>(rgn);
    if (!r) return false;
    area = r->Region;
  } else if (rect) {
    area.SetRect(*rect);
  } else {
    whole = true;
  }
  return true;
}

// Sends WM_PAINT to the window, then to its descendants, while they need painting.
void PaintNow(HWND hwnd, bool children) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !IsWindowVisible(hwnd)) return;
  if (PaintOf(*w).NeedsPaint()) SendMessage(hwnd, WM_PAINT, 0, 0);
  if (!children || !(w = FindWindowObject(hwnd))) return;
  for (auto it = w->Children.rbegin(); it != w->Children.rend(); ++it) PaintNow(*it, true);
}

// Depth first over a tree in z-order, parents before children.
HWND FirstToPaint(const std::vector<HWND>& windows, HWND filter, UINT filterMin, UINT filterMax) {
  for (HWND h : windows) {
    TWindow* w = FindWindowObject(h);
    if (!w || !(w->Style & WS_VISIBLE)) continue;
    MSG m;
    m.hwnd = h;
    m.message = WM_PAINT;
    if (w->Surface && static_cast<TWindowPaint&>(*w->Surface).NeedsPaint() &&
        PassesFilter(m, filter, filterMin, filterMax))
      return h;
    if (HWND child = FirstToPaint(w->Children, filter, filterMin, filterMax)) return child;
  }
  return HWND();
}

}  // namespace

namespace sk_user {

void InvalidateWhole(TWindow& w, bool children) {
  Redraw(w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | (children ? RDW_ALLCHILDREN : 0));
}

bool TakePaintMessage(MSG& msg, HWND filter, UINT filterMin, UINT filterMax) {
  if (PendingCount() <= 0) return false;
  HWND h = FirstToPaint(TopLevelWindows(), filter, filterMin, filterMax);
  if (!h) return false;
  msg = MSG();
  msg.hwnd = h;
  msg.message = WM_PAINT;
  msg.time = GetTickCount();
  return true;
}

void ValidateAll(TWindowPaint& p) { SetUpdate(p, TGdiRegion(), false); }

}  // namespace sk_user


using namespace sk_user;

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags) {
  TGdiRegion area;
  bool whole;
  if (!NamedArea(rect, rgn, area, whole)) return FALSE;
  if (!hwnd) {
    for (HWND h : std::vector<HWND>(TopLevelWindows())) RedrawWindow(h, rect, rgn, flags);
    return TRUE;
  }
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  Redraw(*w, whole ? nullptr : &area, flags);
  if (flags & RDW_UPDATENOW) PaintNow(hwnd, flags & RDW_ALLCHILDREN);
  return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  UINT all = hwnd ? 0 : RDW_ALLCHILDREN | RDW_FRAME;
  return RedrawWindow(hwnd, rect, 0, RDW_INVALIDATE | (erase ? RDW_ERASE : 0) | all);
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  if (!hwnd) return FALSE;
  return RedrawWindow(hwnd, nullptr, rgn, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  if (!hwnd) return FALSE;
  return RedrawWindow(hwnd, rect, 0, RDW_VALIDATE | (rect ? 0 : RDW_NOERASE | RDW_FRAME));
}

BOOL ValidateRgn(HWND hwnd, HRGN rgn) {
  if (!hwnd) return FALSE;
  return RedrawWindow(hwnd, nullptr, rgn, RDW_VALIDATE | (rgn ? 0 : RDW_NOERASE | RDW_FRAME));
}

BOOL UpdateWindow(HWND hwnd) {
  if (!FindWindowObject(hwnd)) return FALSE;
  PaintNow(hwnd, true);
  return TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  TWindow* w = FindWindowObject(hwnd);
  auto* r = GdiFind<TRegionObject>(rgn);
  if (!w || !r) return ERROR;
  TWindowPaint& p = PaintOf(*w);
  if (erase && p.Erase && !p.Update.IsEmpty()) {
    // Erasing now, with the window's own DC clipped to the update region.
    p.Erase = false;
    HDC dc = GetDCEx(hwnd, 0, DCX_INTERSECTUPDATE);
    SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc.Value), 0);
    ReleaseDC(hwnd, dc);
    if (!(w = FindWindowObject(hwnd))) return ERROR;
  }
  TRect client = ClientInWindow(*w);
  r->Region = PaintOf(*w).Update;
  r->Region.IntersectRect(client);
  r->Region.Offset(-client.Left, -client.Top);
  return r->Region.Kind();
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  int kind = GetUpdateRgn(hwnd, rgn, erase);
  if (rect) GetRgnBox(rgn, rect);
  DeleteObject(rgn);
  return kind != ERROR && kind != NULLREGION;
}
