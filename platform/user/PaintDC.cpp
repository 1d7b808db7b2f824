// Device contexts of windows and the screen: BeginPaint/EndPaint, GetDC, GetWindowDC, GetDCEx
// and ReleaseDC. Window DCs draw on the window's own retained surface.
#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/user/InputInternal.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

// Screen DCs belong to no window, so this list is how ReleaseDC recognises them and how
// CloseScreenDCs finds those still open.
std::vector<HDC>& ScreenDCs() {
  static std::vector<HDC> dcs;
  return dcs;
}

HDC ScreenDC() {
  TDisplayBackend* backend = DisplayBackend();
  TSurface* screen = backend ? backend->Screen() : nullptr;
  if (!screen) return 0;
  HDC dc = CreateSurfaceDC(screen, {}, nullptr);
  if (dc) ScreenDCs().push_back(dc);
  return dc;
}

bool IsDesktop(HWND hwnd) { return !hwnd || hwnd == GetDesktopWindow(); }

// A DC on the window's surface limited to vis (window coordinates).
HDC OpenDC(TWindow& w, bool whole, const TGdiRegion& vis) {
  TWindowPaint& p = PaintOf(w);
  // The origin moves to the client corner for client DCs, but vis stays in window coordinates for
  // both kinds.
  HDC dc = CreateSurfaceDC(&p.Pixels, whole ? TPoint{} : ClientInWindow(w).TopLeft(), &vis);
  // ReleaseDC accepts a window DC only if it is listed here.
  if (dc) p.DCs.push_back({dc, whole});
  return dc;
}

}  // namespace

namespace sk_user {

void CloseScreenDCs() {
  for (HDC dc : ScreenDCs()) DeleteDC(dc);
  ScreenDCs().clear();
}

}  // namespace sk_user

HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  if (IsDesktop(hwnd)) return ScreenDC();
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return 0;
  TWindowPaint& p = PaintOf(*w);
  bool whole = flags & DCX_WINDOW;
  TRect client = ClientInWindow(*w);
  TGdiRegion vis(whole ? p.Pixels.Bounds() : client);
  if (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)) {
    auto* r = GdiFind<TRegionObject>(clip);
    if (!r) return 0;
    TGdiRegion named = r->Region;
    // The caller's region is in DC coordinates while vis is in window ones. With the client corner
    // at (4, 23), a region starting at (0, 0) moves to (4, 23).
    if (!whole) named.Offset(client.Left, client.Top);
    // When both flags are given, intersecting wins.
    if (flags & DCX_INTERSECTRGN)
      vis.Intersect(named);
    else
      vis.Subtract(named);
  }
  if (flags & DCX_INTERSECTUPDATE) {
    vis.Intersect(p.Update);
    // Validating comes after the intersection, which needs the update region still intact.
    // DCX_VALIDATE has no effect without DCX_INTERSECTUPDATE.
    if (flags & DCX_VALIDATE) ValidateAll(p);
  }
  return OpenDC(*w, whole, vis);
}

HDC GetDC(HWND hwnd) { return GetDCEx(hwnd, 0, DCX_CACHE); }

HDC GetWindowDC(HWND hwnd) { return GetDCEx(hwnd, 0, DCX_CACHE | DCX_WINDOW); }

int ReleaseDC(HWND hwnd, HDC dc) {
  std::vector<HDC>& screen = ScreenDCs();
  // Screen DCs are looked up first and by handle alone, so hwnd does not matter for them.
  if (auto it = std::find(screen.begin(), screen.end(), dc); it != screen.end()) {
    screen.erase(it);
    DeleteDC(dc);
    return 1;
  }
  TWindow* w = IsDesktop(hwnd) ? nullptr : FindWindowObject(hwnd);
  if (!w || !w->Surface) return 0;
  auto& p = static_cast<TWindowPaint&>(*w->Surface);
  auto it = std::find_if(p.DCs.begin(), p.DCs.end(),
                         [&](const TWindowPaint::TOpenDC& open) { return open.Dc == dc; });
  if (it == p.DCs.end()) return 0;
  p.DCs.erase(it);
  DeleteDC(dc);  // what it drew is already recorded as the window's damage
  return 1;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !ps) return 0;
  HideCaretForPaint(hwnd);
  TWindowPaint& p = PaintOf(*w);
  if (p.Frame) {
    // Cleared before the send, so a BeginPaint nested in the WM_NCPAINT handler does not send it
    // again.
    p.Frame = false;
    if (ClientInWindow(*w) != p.Pixels.Bounds()) SendMessage(hwnd, WM_NCPAINT, 1, 0);
    // The handler may have destroyed the window, so the object and its paint state are fetched
    // anew.
    if (!(w = FindWindowObject(hwnd))) return 0;
  }
  TWindowPaint& q = PaintOf(*w);
  TRect client = ClientInWindow(*w);
  // A copy, taken with the erase flag before ValidateAll, so this paint keeps its area.
  TGdiRegion vis = q.Update;
  vis.IntersectRect(client);
  bool erase = q.Erase;
  q.Erase = false;
  ValidateAll(q);
  HDC dc = OpenDC(*w, false, vis);
  *ps = PAINTSTRUCT();
  ps->hdc = dc;
  ps->rcPaint = vis.Box();
  // With the client corner at (4, 23), a box from (14, 33) to (54, 63) becomes (10, 10) to (50,
  // 40).
  OffsetRect(ps->rcPaint, -client.Left, -client.Top);
  if (IsRectEmpty(ps->rcPaint)) ps->rcPaint = TRect();
  ps->fErase = erase && !vis.IsEmpty();
  // A nonzero answer means the handler erased the background, which clears fErase for the caller.
  if (ps->fErase) ps->fErase = !SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc.Value), 0);
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  bool released = ReleaseDC(hwnd, ps->hdc) == 1;
  // Runs even when the release failed, to balance HideCaretForPaint in BeginPaint.
  ShowCaretAfterPaint(hwnd);
  return released;
}
