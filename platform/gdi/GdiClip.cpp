// Clipping of device contexts: clip regions (device coordinates, copied), clip rectangles
// (logical), the clip box and visibility tests.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDrawObjects.h"

namespace {

// The region that unclipped drawing may reach, in device coordinates.
TGdiRegion DeviceArea(TDcObject& d) {
  // The effective clip is in surface coordinates; taking off the surface offset gives the device
  // coordinates in which State.Clip is kept.
  TGdiRegion area = DCEffectiveClip(d);
  area.Offset(-d.SurfaceOffset.X, -d.SurfaceOffset.Y);
  return area;
}

// The corners are sorted after conversion, so callers may pass left and right or top and bottom in
// either order.
TRect DeviceRect(const TDcObject& d, int left, int top, int right, int bottom) {
  TPoint a = LogicalToDevice(d.State, {left, top}), b = LogicalToDevice(d.State, {right, bottom});
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

int ClipKind(TDcObject& d) { return DCEffectiveClip(d).Kind(); }

}  // namespace

// Every rejected call returns before the state is touched, so an ERROR result leaves the previous
// clip in place.
int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return ERROR;
  TDcState& s = d->State;
  auto* r = GdiFind<TRegionObject>(rgn);
  if (!r) {
    if (rgn || mode != RGN_COPY) return ERROR;
    s.HasClip = false;  // a null region with RGN_COPY removes clipping
  } else if (mode == RGN_COPY) {
    // The region is copied, so the caller may change or delete its own afterwards.
    s.Clip = r->Region;
    s.HasClip = true;
  } else if (mode >= RGN_AND && mode <= RGN_DIFF) {
    // Without a clip region the combination starts from the whole reachable area, so RGN_DIFF cuts
    // a hole in it.
    TGdiRegion current = s.HasClip ? s.Clip : DeviceArea(*d);
    s.Clip.Combine(current, r->Region, mode);
    s.HasClip = true;
  } else {
    return ERROR;
  }
  // The effective clip must be invalidated before ClipKind asks for it, or the result could
  // describe the old clip.
  d->InvalidateClip();
  return ClipKind(*d);
}

int SelectClipRgn(HDC dc, HRGN rgn) { return ExtSelectClipRgn(dc, rgn, RGN_COPY); }

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return ERROR;
  TGdiRegion rect(DeviceRect(*d, left, top, right, bottom));
  // A DC without a clip has no meaningful State.Clip, so it is first set to the reachable area.
  if (!d->State.HasClip) d->State.Clip = DeviceArea(*d);
  d->State.Clip.Intersect(rect);
  d->State.HasClip = true;
  d->InvalidateClip();
  return ClipKind(*d);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return ERROR;
  TGdiRegion rect(DeviceRect(*d, left, top, right, bottom));
  // Subtraction needs a starting region, so an unclipped DC begins with everything it can reach.
  if (!d->State.HasClip) d->State.Clip = DeviceArea(*d);
  d->State.Clip.Subtract(rect);
  d->State.HasClip = true;
  d->InvalidateClip();
  return ClipKind(*d);
}

int OffsetClipRgn(HDC dc, int dx, int dy) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return ERROR;
  // The offsets are applied unconverted, in device units. Without a clip region nothing moves and
  // the current kind is returned.
  if (d->State.HasClip) d->State.Clip.Offset(dx, dy);
  d->InvalidateClip();
  return ClipKind(*d);
}

int GetClipBox(HDC dc, RECT* rect) {
  TDcObject* d = GdiFindDC(dc);
  if (!d || !rect) return ERROR;
  const TGdiRegion& clip = DCEffectiveClip(*d);
  TRect box = clip.Box();
  if (clip.IsEmpty()) {
    *rect = {};
    return NULLREGION;
  }
  // Surface -> logical.
  int dx = d->SurfaceOffset.X + d->State.ViewportOrg.X - d->State.WindowOrg.X;
  // These are the offsets that lead from logical to surface coordinates, so subtracting them
  // reverses the conversion. With window origin 10, viewport origin 0 and surface offset 100, the
  // shift is 90 and surface position 120 becomes logical 30.
  int dy = d->SurfaceOffset.Y + d->State.ViewportOrg.Y - d->State.WindowOrg.Y;
  *rect = {box.Left - dx, box.Top - dy, box.Right - dx, box.Bottom - dy};
  return clip.Kind();
}

// Returns -1 for a bad handle, 0 when no clip is set, leaving rgn unchanged, and 1 after copying
// the clip. The copy is in device coordinates and excludes limits that only the effective clip
// has.
int GetClipRgn(HDC dc, HRGN rgn) {
  TDcObject* d = GdiFindDC(dc);
  auto* r = GdiFind<TRegionObject>(rgn);
  if (!d || !r) return -1;
  if (!d->State.HasClip) return 0;
  r->Region = d->State.Clip;
  return 1;
}

BOOL PtVisible(HDC dc, int x, int y) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return FALSE;
  TPoint p = LogicalToSurface(*d, TPoint{x, y});
  return DCEffectiveClip(*d).Contains(p.X, p.Y);
}

BOOL RectVisible(HDC dc, const RECT* rect) {
  TDcObject* d = GdiFindDC(dc);
  if (!d || !rect) return FALSE;
  TRect r = DeviceRect(*d, rect->Left, rect->Top, rect->Right, rect->Bottom);
  // DeviceRect stops at device coordinates, so the surface offset is added before comparing with
  // the effective clip.
  OffsetRect(r, d->SurfaceOffset.X, d->SurfaceOffset.Y);
  return DCEffectiveClip(*d).Overlaps(r);
}
