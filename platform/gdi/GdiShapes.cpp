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
      : FDc(dc), FSurface(s), FClip(DCEffectiveClip(dc)), FWidth(pen.Width), FDashes(DashPattern(pen.Style)) {
    FColor = pen.Color == CLR_INVALID ? dc.State.DCPenColor : pen.Color;
    FValue = ColorToSurfaceValue(s, FColor);
    FBkValue = ColorToSurfaceValue(s, dc.State.BkColor);
    FOpaque = dc.State.BkMode == OPAQUE;
    FRop3 = Rop2ToRop3(dc.State.Rop2);
    FMask = s.BitsPerPixel >= 24 ? 0x00FFFFFF : (DWORD(1) << s.BitsPerPixel) - 1;
    if (FWidth > 1) FDashes.clear();  // wide pens draw solid
  }

  // The line from a to b in surface coordinates, b itself excluded; wide pens cover every
  // square of pen width centred on the line's points, ends included.
  void Line(TPoint a, TPoint b) {
    if (FWidth > 1) {
      WideLine(a, b);
      return;
    }
    // Pixel i of the line (0 <= i < steps) lies i steps along the major axis and at the
    // rounded proportional position on the minor axis; only the steps inside the clip box are
    // visited, so lines far outside the surface cost nothing.
    std::int64_t dx = std::int64_t(b.X) - a.X, dy = std::int64_t(b.Y) - a.Y;
    bool xMajor = std::abs(dx) >= std::abs(dy);
    std::int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    std::int64_t steps = std::abs(major);
    if (steps == 0) return;
    int majorStart = xMajor ? a.X : a.Y, minorStart = xMajor ? a.Y : a.X;
    int majorDir = major > 0 ? 1 : -1;
    auto minorAt = [&](std::int64_t i) {
      std::int64_t offset = (2 * i * std::abs(minor) + steps) / (2 * steps);
      return minorStart + (minor < 0 ? -offset : offset);
    };
    TRect box = FClip.Box();
    int lo = xMajor ? box.Left : box.Top, hi = xMajor ? box.Right : box.Bottom;
    int minorLo = xMajor ? box.Top : box.Left, minorHi = xMajor ? box.Bottom : box.Right;
    // Steps whose major coordinate lies in [lo, hi).
    std::int64_t first = majorDir > 0 ? std::int64_t(lo) - majorStart : std::int64_t(majorStart) - (hi - 1);
    std::int64_t last = majorDir > 0 ? std::int64_t(hi) - majorStart : std::int64_t(majorStart) - lo + 1;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, steps);
    // The minor coordinate is monotonic in i: narrow to the steps inside [minorLo, minorHi).
    auto inside = [&](std::int64_t i, bool below) {
      std::int64_t m = minorAt(i);
      return below ? m >= minorLo : m < minorHi;
    };
    bool rising = minor >= 0;
    auto firstWhere = [&](std::int64_t from, std::int64_t to, auto pred) {
      while (from < to) {
        std::int64_t mid = from + (to - from) / 2;
        if (pred(mid)) to = mid; else from = mid + 1;
      }
      return from;
    };
    first = firstWhere(first, last, [&](std::int64_t i) { return inside(i, rising); });
    last = firstWhere(first, last, [&](std::int64_t i) { return !inside(i, !rising); });
    for (std::int64_t i = first; i < last; ++i) {
      int m = int(majorStart + majorDir * i), n = int(minorAt(i));
      Plot(xMajor ? m : n, xMajor ? n : m, DashOn(FDashOffset + i));
    }
    if (first < last) {  // both coordinates are monotonic along the line: its ends bound it
      int m1 = int(majorStart + majorDir * first), n1 = int(minorAt(first));
      int m2 = int(majorStart + majorDir * (last - 1)), n2 = int(minorAt(last - 1));
      TRect drawn{std::min(m1, m2), std::min(n1, n2), std::max(m1, m2) + 1, std::max(n1, n2) + 1};
      if (!xMajor) drawn = {drawn.Top, drawn.Left, drawn.Bottom, drawn.Right};
      TRect inside;
      if (IntersectRect(inside, drawn, box)) SurfaceDrawn(FSurface, inside);
    }
    FDashOffset += steps;
  }

 private:
  // The hull of the pen squares at both ends, filled with the pen.
  void WideLine(TPoint a, TPoint b) {
    int lo = FWidth / 2, hi = FWidth - FWidth / 2;
    std::vector<TPoint> corners;
    for (TPoint p : {a, b})
      for (TPoint d : {TPoint{-lo, -lo}, TPoint{hi, -lo}, TPoint{hi, hi}, TPoint{-lo, hi}})
        corners.push_back({p.X + d.X, p.Y + d.Y});
    std::vector<TPoint> hull = ConvexHull(corners);
    int count = int(hull.size());
    TBrushObject brush;
    brush.Color = FColor;
    FillArea(FDc, PolygonArea(hull.data(), &count, 1, ALTERNATE, FClip.Box()), &brush, FRop3);
  }

  static std::vector<TPoint> ConvexHull(std::vector<TPoint> p) {
    std::sort(p.begin(), p.end(), [](TPoint u, TPoint v) { return u.X < v.X || (u.X == v.X && u.Y < v.Y); });
    auto cross = [](TPoint o, TPoint u, TPoint v) {
      return (std::int64_t(u.X) - o.X) * (std::int64_t(v.Y) - o.Y) - (std::int64_t(u.Y) - o.Y) * (std::int64_t(v.X) - o.X);
    };
    std::vector<TPoint> hull(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {  // lower half
      while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
      hull[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {  // upper half
      while (k >= t && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
      hull[k++] = p[i];
    }
    hull.resize(k - 1);
    return hull;
  }

  // Whether pixel i of the pen style is drawn (styles run on across a polyline's segments).
  int DashOn(std::int64_t i) const {
    if (FDashes.empty()) return 1;
    std::int64_t period = 0;
    for (int len : FDashes) period += len;
    std::int64_t at = i % period;
    for (std::size_t k = 0; k < FDashes.size(); ++k) {
      if (at < FDashes[k]) return (k % 2) == 0;
      at -= FDashes[k];
    }
    return 0;
  }

  void Plot(int x, int y, int on) {
    if (!on && !FOpaque) return;
    DWORD value = on ? FValue : FBkValue;
    if (!FClip.Contains(x, y)) return;
    DWORD d = SurfaceRead(FSurface, x, y);
    SurfaceWrite(FSurface, x, y, EvalRop3(FRop3, value, 0, d) & FMask);
  }

  TDcObject& FDc;
  TSurface& FSurface;
  const TGdiRegion& FClip;
  COLORREF FColor = 0;
  int FWidth;
  std::vector<int> FDashes;
  std::int64_t FDashOffset = 0;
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
  TRect limit = DCEffectiveClip(*c.Dc).Box();
  if (!c.Pen) {
    FillWithBrush(c, areaOf(TRect{r.Left, r.Top, r.Right - 1, r.Bottom - 1}, limit));
    return TRUE;
  }
  int w = std::min(c.Pen->Width, std::max(r.Width(), r.Height()) + 1);  // wider covers it anyway
  bool solid = c.Pen->Style == PS_SOLID || c.Pen->Style == PS_INSIDEFRAME || w > 1 || outline.empty();
  if (w > 1 && c.Pen->Style != PS_INSIDEFRAME) {
    // A centred pen: the outline runs along the edge pixels, the pen reaches w / 2 outside.
    int out = w / 2, in = w - 1 - w / 2;
    r = {r.Left - out, r.Top - out, r.Right + in, r.Bottom + in};
  }
  TGdiRegion outer = areaOf(r, limit);
  TGdiRegion inner = areaOf(Deflate(r, solid ? w : 1), limit);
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
  FillWithBrush(c, PolygonArea(moved.data(), counts, polygons, c.Dc->State.PolyFillMode,
                               DCEffectiveClip(*c.Dc).Box()));
  for (int k = 0, at = 0; k < polygons; at += counts[k], ++k) DrawPolyline(c, points + at, counts[k], true);
  return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) { return PolyPolygon(dc, points, &count, 1); }

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  std::vector<POINT> outline = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
  return DrawShape(dc, left, top, right, bottom, [](const TRect& r, const TRect&) { return TGdiRegion(r); }, outline);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
  return DrawShape(dc, left, top, right, bottom,
                   [&](const TRect& r, const TRect& limit) { return RoundedRectArea(r, width, height, limit); }, {});
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  return DrawShape(dc, left, top, right, bottom,
                   [](const TRect& r, const TRect& limit) { return RoundedRectArea(r, r.Width(), r.Height(), limit); },
                   {});
}
