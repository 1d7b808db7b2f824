// Polygon interiors as regions: scan conversion at pixel centres with the alternate
// (even-odd) or winding rule; also CreatePolygonRgn.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiPaint.h"

// Scan-converts polygons into one-pixel-high runs and builds a region from them. Edges are stored
// pointing down, with Dir keeping their original direction; each row then collects the edges
// crossing its centre line, sorts the crossings by x and fills between neighbours as the fill rule
// says. The points of successive polygons follow one another in a single array, and all polygons
// are filled together, so one can cut a hole in another.
TGdiRegion PolygonArea(const POINT* points, const int* counts, int polygons, int fillMode, const TRect& limit) {
  struct TEdge {
    double X0, Y0, X1, Y1;
    int Dir;
  };
  std::vector<TEdge> edges;
  int top = 0, bottom = 0;
  bool first = true;
  const POINT* p = points;
  for (int k = 0; k < polygons; ++k) {
    int n = counts[k];
    for (int i = 0; i < n; ++i) {
      // The modulo joins the last point to the first, so the outline need not be closed by the
      // caller.
      POINT a = p[i], b = p[(i + 1) % n];
      if (first) top = bottom = a.Y, first = false;
      top = std::min(top, a.Y);
      bottom = std::max(bottom, a.Y);
      // Horizontal edges never cross a row centre and would divide by zero in the slope below.
      if (a.Y == b.Y) continue;
      if (a.Y < b.Y)
        edges.push_back({double(a.X), double(a.Y), double(b.X), double(b.Y), 1});
      else
        edges.push_back({double(b.X), double(b.Y), double(a.X), double(a.Y), -1});
    }
    p += n;
  }
  top = std::max(top, limit.Top);
  bottom = std::min(bottom, limit.Bottom);
  std::vector<TRect> runs;
  std::vector<std::pair<double, int>> crossings;
  for (int y = top; y < bottom; ++y) {
    double cy = y + 0.5;
    crossings.clear();
    for (const TEdge& e : edges)
      if (cy >= e.Y0 && cy < e.Y1) crossings.push_back({e.X0 + (cy - e.Y0) * (e.X1 - e.X0) / (e.Y1 - e.Y0), e.Dir});
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].second;
      // Two nested squares drawn in the same direction give windings 1, 2, 1: winding fills all
      // three gaps, alternate leaves out the middle one.
      bool inside = fillMode == WINDING ? winding != 0 : (i % 2) == 0;
      if (!inside) continue;
      // Pixels whose centre lies between the two crossings.
      int x0 = int(std::ceil(crossings[i].first - 0.5)), x1 = int(std::ceil(crossings[i + 1].first - 0.5));
      // Crossings at 0 and 4 give pixels 0 to 3. A gap containing no pixel centre gives x0 == x1
      // and no run.
      if (x1 > x0) runs.push_back({x0, y, x1, y + 1});
    }
  }
  TGdiRegion region;
  region.SetRects(runs.data(), runs.size());
  return region;
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  if (!points || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING)) return 0;
  auto r = std::make_unique<TRegionObject>();
  TRect all{-GdiCoordLimit, -GdiCoordLimit, GdiCoordLimit, GdiCoordLimit};
  r->Region = PolygonArea(points, &count, 1, fillMode, all);
  return HRGN(GdiAddObject(std::move(r)));
}
