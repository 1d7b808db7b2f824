// Area calls: FillRect, FrameRect, InvertRect, DrawFocusRect and the region fills
// (FillRgn, PaintRgn, FrameRgn, InvertRgn).
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiPaint.h"

namespace {

// Turns logical rectangles and regions into surface regions and paints them through FillArea,
// which hands RunBlit the area, a brush and a raster operation. Frames take the same path with the
// area first cut down to a ring, and inversions differ only in their operation code and lack of a
// brush. DrawFocusRect writes its pixels itself, so it also applies the clip and reports the drawn
// box. Handles are resolved first, and a bad one returns FALSE before anything is drawn.
TGdiRegion RectArea(const TDcObject& dc, const RECT& r) { return TGdiRegion(LogicalToSurface(dc, r)); }

// The ring of the region that lies within w pixels (horizontally) or h (vertically) of its edge.
TGdiRegion Ring(const TGdiRegion& region, int w, int h) {
  TGdiRegion inner = region;
  // A pixel is inside if it survives all four shifts. For columns 0 to 9 and w = 1 that leaves 1
  // to 8, so the ring is columns 0 and 9; a shape two pixels wide has no inside and is all ring.
  for (TPoint d : {TPoint{w, 0}, TPoint{-w, 0}, TPoint{0, h}, TPoint{0, -h}}) {
    TGdiRegion moved = region;
    moved.Offset(d.X, d.Y);
    inner.Intersect(moved);
  }
  TGdiRegion ring = region;
  ring.Subtract(inner);
  return ring;
}

}  // namespace

BYTE Rop2ToRop3(int rop2) {
  int code = rop2 - 1;  // bit (pen << 1 | dest) is the result
  BYTE rop3 = 0;
  // Bit m of a ternary code is the result for pattern (4), source (2) and destination (1). The
  // source bit is ignored, so results repeat across it: R2_COPYPEN is 13, code 12 is binary 1100,
  // and bits 4 to 7 get set, giving 0xF0.
  for (int m = 0; m < 8; ++m) {
    int p = (m >> 2) & 1, d = m & 1;
    if ((code >> ((p << 1) | d)) & 1) rop3 = BYTE(rop3 | (1 << m));
  }
  return rop3;
}

// The mapping is a pure shift, so moving the region by the image of (0, 0) maps all of it.
TGdiRegion LogicalToSurface(const TDcObject& dc, TGdiRegion region) {
  TPoint o = LogicalToSurface(dc, TPoint{0, 0});
  region.Offset(o.X, o.Y);
  return region;
}

bool FillArea(TDcObject& dc, const TGdiRegion& area, const TBrushObject* brush, BYTE rop3) {
  TBlitJob job;
  job.Dst = &dc;
  job.DstRect = area.Box();
  // Kept by pointer, so the area must live until RunBlit returns; the callers' temporaries do.
  job.Area = &area;
  job.Brush = brush;
  job.Rop = DWORD(rop3) << 16;
  return RunBlit(job);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  TDcObject* d = GdiFindDC(dc);
  auto* b = GdiFind<TBrushObject>(brush);
  if (!d || !rect || !b) return FALSE;
  return FillArea(*d, RectArea(*d, *rect), b, 0xF0);
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  TDcObject* d = GdiFindDC(dc);
  auto* b = GdiFind<TBrushObject>(brush);
  if (!d || !rect || !b) return FALSE;
  return FillArea(*d, Ring(RectArea(*d, *rect), 1, 1), b, 0xF0);
}

BOOL InvertRect(HDC dc, const RECT* rect) {
  TDcObject* d = GdiFindDC(dc);
  if (!d || !rect) return FALSE;
  // 0x55 inverts the destination and uses no pattern, hence the null brush.
  return FillArea(*d, RectArea(*d, *rect), nullptr, 0x55);
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  TDcObject* d = GdiFindDC(dc);
  TSurface* s = d ? DCSurface(*d) : nullptr;
  if (!s || !rect) return FALSE;
  TRect r = LogicalToSurface(*d, *rect);
  if (r.IsEmpty()) return TRUE;
  TGdiRegion ring = Ring(TGdiRegion(r), 1, 1);
  ring.Intersect(DCEffectiveClip(*d));
  SurfaceDrawn(*s, ring.Box());
  // Covers just the colour bits: 1 for a 1-bit surface, 255 for 8 bits. From 24 bits up the
  // constant leaves out the top byte.
  DWORD invert = s->BitsPerPixel >= 24 ? 0x00FFFFFF : (DWORD(1) << s->BitsPerPixel) - 1;
  int n = 0;
  const pixman_box32_t* boxes = ring.Boxes(n);
  for (int i = 0; i < n; ++i)
    for (int y = boxes[i].y1; y < boxes[i].y2; ++y)
      for (int x = boxes[i].x1; x < boxes[i].x2; ++x)
        if (((x - r.Left) + (y - r.Top)) % 2 == 0)  // every other pixel, from the corner
          SurfaceWrite(*s, x, y, (SurfaceRead(*s, x, y) ^ invert) & invert);
  return TRUE;
}

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
  TDcObject* d = GdiFindDC(dc);
  auto* r = GdiFind<TRegionObject>(rgn);
  auto* b = GdiFind<TBrushObject>(brush);
  if (!d || !r || !b) return FALSE;
  return FillArea(*d, LogicalToSurface(*d, r->Region), b, 0xF0);
}

BOOL PaintRgn(HDC dc, HRGN rgn) {
  TDcObject* d = GdiFindDC(dc);
  auto* r = GdiFind<TRegionObject>(rgn);
  if (!d || !r) return FALSE;
  // The DC's own mix mode picks the operation here, where FillRgn always copies the brush.
  return FillArea(*d, LogicalToSurface(*d, r->Region), nullptr, Rop2ToRop3(d->State.Rop2));
}

BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int width, int height) {
  TDcObject* d = GdiFindDC(dc);
  auto* r = GdiFind<TRegionObject>(rgn);
  auto* b = GdiFind<TBrushObject>(brush);
  if (!d || !r || !b || width < 1 || height < 1) return FALSE;
  return FillArea(*d, Ring(LogicalToSurface(*d, r->Region), width, height), b, 0xF0);
}

BOOL InvertRgn(HDC dc, HRGN rgn) {
  TDcObject* d = GdiFindDC(dc);
  auto* r = GdiFind<TRegionObject>(rgn);
  if (!d || !r) return FALSE;
  return FillArea(*d, LogicalToSurface(*d, r->Region), nullptr, 0x55);
}
