// Pen and shape calls: lines (Bresenham, end point excluded, styled and wide pens), polylines,
// rectangles, rounded rectangles, ellipses and polygons.
#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiPaint.h"

namespace {

// On/off run lengths of the cosmetic pen styles.
std::vector<int> DashPattern(int style) {
  switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    case PS_ALTERNATE: return {1, 1};
    default: return {};
  }
}

// Draws pen pixels on a DC's surface with its binary raster operation.
class TPenPlotter {
 public:
  TPenPlotter(TDcObject& dc, TSurface& s, const TPenObject& pen)
      : FSurface(s), FClip(DCEffectiveClip(dc)), FWidth(pen.Width), FDashes(DashPattern(pen.Style)) {
    COLORREF color = pen.Color == CLR_INVALID ? dc.State.DCPenColor : pen.Color;
    FValue = ColorToSurfaceValue(s, color);
    FBkValue = ColorToSurfaceValue(s, dc.State.BkColor);
    FOpaque = dc.State.BkMode == OPAQUE;
    FRop3 = Rop2ToRop3(dc.State.Rop2);
    FMask = s.BitsPerPixel >= 24 ? 0x00FFFFFF : (DWORD(1) << s.BitsPerPixel) - 1;
    if (FWidth > 1) FDashes.clear();  // wide pens draw solid
  }

  // The line from a to b in surface coordinates, b itself excluded.
  void Line(TPoint a, TPoint b) {
    int dx = std::abs(b.X - a.X), dy = -std::abs(b.Y - a.Y);
    int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
    int err = dx + dy;
    int x = a.X, y = a.Y;
    while (x != b.X || y != b.Y) {
      Stamp(x, y, DashOn());
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
  }

 private:
  // Whether the next pixel of the style is drawn; advances the style.
  int DashOn() {
    if (FDashes.empty()) return 1;
    int on = (FDashIndex % 2) == 0;
    if (++FDashPos >= FDashes[std::size_t(FDashIndex)]) {
      FDashPos = 0;
      FDashIndex = (FDashIndex + 1) % int(FDashes.size());
    }
    return on;
  }

  void Stamp(int x, int y, int on) {
    if (!on && !FOpaque) return;
    DWORD value = on ? FValue : FBkValue;
    int from = -(FWidth / 2);
    for (int j = from; j < from + FWidth; ++j)
      for (int i = from; i < from + FWidth; ++i) Plot(x + i, y + j, value);
  }

  void Plot(int x, int y, DWORD value) {
    if (!FClip.Contains(x, y)) return;
    DWORD d = SurfaceRead(FSurface, x, y);
    SurfaceWrite(FSurface, x, y, EvalRop3(FRop3, value, 0, d) & FMask);
  }

  TSurface& FSurface;
  const TGdiRegion& FClip;
  int FWidth;
  std::vector<int> FDashes;
  int FDashIndex = 0, FDashPos = 0;
  DWORD FValue = 0, FBkValue = 0, FMask = 0;
  bool FOpaque = true;
  BYTE FRop3 = 0xF0;
};

struct TShapeContext {
  TDcObject* Dc = nullptr;
  TSurface* Surface = nullptr;
  TPenObject* Pen = nullptr;  // null: no outline
};

bool Prepare(HDC dc, TShapeContext& c) {
  c.Dc = GdiFindDC(dc);
  c.Surface = c.Dc ? DCSurface(*c.Dc) : nullptr;
  if (!c.Surface) return false;
  c.Pen = GdiFind<TPenObject>(c.Dc->State.Pen);
  if (c.Pen && c.Pen->Style == PS_NULL) c.Pen = nullptr;
  return true;
}

void DrawPolyline(TShapeContext& c, const POINT* points, int count, bool closed) {
  if (!c.Pen || count < 2) return;
  TPenPlotter plotter(*c.Dc, *c.Surface, *c.Pen);
  for (int i = 0; i + 1 < count; ++i)
    plotter.Line(LogicalToSurface(*c.Dc, points[i]), LogicalToSurface(*c.Dc, points[i + 1]));
  if (closed) plotter.Line(LogicalToSurface(*c.Dc, points[count - 1]), LogicalToSurface(*c.Dc, points[0]));
}

// Fills the area with the pen's colour under the DC's binary operation.
void FillWithPen(TShapeContext& c, const TGdiRegion& area) {
  TBrushObject brush;
  brush.Color = c.Pen->Color == CLR_INVALID ? c.Dc->State.DCPenColor : c.Pen->Color;
  FillArea(*c.Dc, area, &brush, Rop2ToRop3(c.Dc->State.Rop2));
}

void FillWithBrush(TShapeContext& c, const TGdiRegion& area) {
  FillArea(*c.Dc, area, nullptr, Rop2ToRop3(c.Dc->State.Rop2));
}

TRect Deflate(TRect r, int by) {
  InflateRect(r, -by, -by);
  return r;
}

// A closed shape given by an area function over its outer rectangle (surface coordinates):
// solid pens fill the ring between the outer shape and the shape deflated by the pen width,
// styled pens trace the outline (curved shapes, which pass none, draw them solid), and the brush
// fills the inside.
template <class AreaOf>
BOOL DrawShape(HDC dc, int left, int top, int right, int bottom, AreaOf areaOf,
               const std::vector<POINT>& outline) {
  TShapeContext c;
  if (!Prepare(dc, c)) return FALSE;
  TRect r = LogicalToSurface(*c.Dc, TRect{std::min(left, right), std::min(top, bottom),
                                          std::max(left, right), std::max(top, bottom)});
  if (!c.Pen) {
    FillWithBrush(c, areaOf(TRect{r.Left, r.Top, r.Right - 1, r.Bottom - 1}));
    return TRUE;
  }
  int w = c.Pen->Width;
  bool solid = c.Pen->Style == PS_SOLID || c.Pen->Style == PS_INSIDEFRAME || w > 1 || outline.empty();
  if (w > 1 && c.Pen->Style != PS_INSIDEFRAME) {
    // A centred pen: the outline runs along the edge pixels, the pen reaches w / 2 outside.
    int out = w / 2, in = w - 1 - w / 2;
    r = {r.Left - out, r.Top - out, r.Right + in, r.Bottom + in};
  }
  TGdiRegion outer = areaOf(r);
  TGdiRegion inner = areaOf(Deflate(r, solid ? w : 1));
  FillWithBrush(c, inner);
  if (solid) {
    outer.Subtract(inner);
    FillWithPen(c, outer);
  } else {
    DrawPolyline(c, outline.data(), int(outline.size()), true);
  }
  return TRUE;
}

}  // namespace

BOOL MoveToEx(HDC dc, int x, int y, POINT* old) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return FALSE;
  if (old) *old = d->State.CurrentPos;
  d->State.CurrentPos = {x, y};
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, POINT* pos) {
  TDcObject* d = GdiFindDC(dc);
  if (!d || !pos) return FALSE;
  *pos = d->State.CurrentPos;
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  TShapeContext c;
  if (!Prepare(dc, c)) return FALSE;
  POINT line[2] = {c.Dc->State.CurrentPos, {x, y}};
  DrawPolyline(c, line, 2, false);
  c.Dc->State.CurrentPos = {x, y};
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  TShapeContext c;
  if (!Prepare(dc, c) || !points || count < 2) return FALSE;
  DrawPolyline(c, points, count, false);
  return TRUE;
}

BOOL PolyPolygon(HDC dc, const POINT* points, const int* counts, int polygons) {
  TShapeContext c;
  if (!Prepare(dc, c) || !points || !counts || polygons < 1) return FALSE;
  std::vector<POINT> moved;
  for (int k = 0, at = 0; k < polygons; at += counts[k], ++k) {
    if (counts[k] < 2) return FALSE;
    for (int i = 0; i < counts[k]; ++i) moved.push_back(LogicalToSurface(*c.Dc, points[at + i]));
  }
  FillWithBrush(c, PolygonArea(moved.data(), counts, polygons, c.Dc->State.PolyFillMode));
  for (int k = 0, at = 0; k < polygons; at += counts[k], ++k) DrawPolyline(c, points + at, counts[k], true);
  return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) { return PolyPolygon(dc, points, &count, 1); }

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  std::vector<POINT> outline = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
  return DrawShape(dc, left, top, right, bottom, [](const TRect& r) { return TGdiRegion(r); }, outline);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
  return DrawShape(dc, left, top, right, bottom,
                   [&](const TRect& r) { return RoundedRectArea(r, width, height); }, {});
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  return DrawShape(dc, left, top, right, bottom,
                   [](const TRect& r) { return RoundedRectArea(r, r.Width(), r.Height()); }, {});
}
