// Window regions: SetWindowRgn hands a region to the window, which owns it from then on.
#include "platform/gdi/Gdi.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || (rgn && !GdiFind<TRegionObject>(rgn))) return 0;
  TWindowPaint& p = PaintOf(*w);
  // Passing the handle the window already holds must not delete it, or the window would keep a
  // dead region. A null rgn just drops the old one.
  if (p.WindowRgn && p.WindowRgn != rgn) DeleteObject(p.WindowRgn);
  p.WindowRgn = rgn;
  NotifyBackend(hwnd, wcRegion);
  if (redraw) SurfaceChanged(*w, p.Pixels.Bounds());
  return 1;
}

int GetWindowRgn(HWND hwnd, HRGN rgn) {
  TWindow* w = FindWindowObject(hwnd);
  auto* target = GdiFind<TRegionObject>(rgn);
  const TGdiRegion* own = w ? WindowRegionOf(*w) : nullptr;
  if (!own || !target) return ERROR;
  // Copies the rectangles into the caller's region, so the window's own handle is never given out.
  target->Region = *own;
  return target->Region.Kind();
}
