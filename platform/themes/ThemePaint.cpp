// Anti-aliased shape painting through the DC's pixel calls.
#include "platform/themes/ThemePaint.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/FramePaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiInternal.h"

namespace {

// Each shape is a closure giving a point's signed distance from an edge, so the builders can wrap
// one another; PaintShape samples the result at pixel centres and turns distance into coverage.
// Fully covered pixels go out as fills, while partly covered ones are read, mixed and written
// back. Painting is limited to VisiblePart, but gradients are measured over the whole rectangle,
// so a partial repaint gives each row the same colour as a full one.
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace

TDistance RoundRectShape(const TRect& r, float radius) {
  const float cx = (r.Left + r.Right) * 0.5f, cy = (r.Top + r.Bottom) * 0.5f;
  const float hw = r.Width() * 0.5f, hh = r.Height() * 0.5f;
  // A radius above half the shorter side is cut down: 5 on a 10 x 4 rectangle becomes 2, which
  // rounds the short ends completely.
  const float rad = std::clamp(radius, 0.0f, std::min(hw, hh));
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - (hw - rad), qy = std::fabs(y - cy) - (hh - rad);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // Beyond a corner's centre the root measures the distance; elsewhere inside, it is 0 and the
    // larger (less negative) of qx and qy gives the nearest side.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
  };
}

TDistance EdgeBand(TDistance shape, float width) {
  return [shape = std::move(shape), width](float x, float y) {
    const float d = shape(x, y);
    // With width 1, a point at d = -0.5 stays at -0.5, inside the band, while d = -3 becomes 2,
    // outside it.
    return std::max(d, -(d + width));
  };
}

TDistance CircleShape(float cx, float cy, float radius) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

TDistance StrokeShape(float x0, float y0, float x1, float y1, float width) {
  const float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  return [=](float x, float y) {
    // A stroke of no length would divide by zero; t = 0 leaves a dot around its start.
    const float t = len2 > 0 ? Clamp01(((x - x0) * dx + (y - y0) * dy) / len2) : 0.0f;
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - width * 0.5f;
  };
}

TDistance UnionShape(TDistance a, TDistance b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

COLORREF MixColor(COLORREF a, COLORREF b, float t) {
  const float u = Clamp01(t);
  const auto mix = [u](int ca, int cb) { return BYTE(std::lround(ca + (cb - ca) * u)); };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

COLORREF PeekPixel(HDC hdc, int x, int y) {
  TDcObject* dc = GdiFindDC(hdc);
  const TSurface* surface = dc ? DCSurface(*dc) : nullptr;
  if (!surface) return CLR_INVALID;
  const TPoint p = LogicalToSurface(*dc, TPoint{x, y});
  if (!surface->Bounds().Contains(p)) return CLR_INVALID;
  SurfaceReading(*surface, Bounds(p.X, p.Y, 1, 1));
  return SurfaceValueToColor(*surface, SurfaceRead(*surface, p.X, p.Y));
}

int Luminance(COLORREF c) { return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000; }

void PaintShape(HDC dc, const TRect& area, const TDistance& shape, COLORREF top, COLORREF bottom,
                float opacity) {
  const TRect v = VisiblePart(dc, area);
  const int rows = area.Height();
  for (int y = v.Top; y < v.Bottom; ++y) {
    const COLORREF color = rows > 1 ? MixColor(top, bottom, float(y - area.Top) / float(rows - 1)) : top;
    int run = -1;  // start of a run of fully covered pixels, painted as one fill
    // The extra step past the right edge has cover 0, so a run that reaches the edge is still
    // filled.
    for (int x = v.Left; x <= v.Right; ++x) {
      // An edge through the pixel's centre gives cover 0.5; half a pixel further in gives 1, half
      // a pixel out 0.
      const float cover = x < v.Right ? Clamp01(0.5f - shape(x + 0.5f, y + 0.5f)) * opacity : 0.0f;
      if (cover >= 0.999f) {
        if (run < 0) run = x;
        continue;
      }
      if (run >= 0) {
        FillColor(dc, {run, y, x, y + 1}, color);
        run = -1;
      }
      if (cover <= 0.001f) continue;
      const COLORREF under = GetPixel(dc, x, y);
      if (under != CLR_INVALID) SetPixelV(dc, x, y, MixColor(under, color, cover));
    }
  }
}

void GradientRect(HDC dc, const TRect& r, COLORREF top, COLORREF bottom) {
  const TRect v = VisiblePart(dc, r);
  const int rows = r.Height();
  for (int y = v.Top; y < v.Bottom; ++y)
    FillColor(dc, {v.Left, y, v.Right, y + 1},
              rows > 1 ? MixColor(top, bottom, float(y - r.Top) / float(rows - 1)) : top);
}

void BlendRect(HDC dc, const TRect& r, COLORREF color, float opacity) {
  if (opacity >= 0.999f) {
    FillColor(dc, VisiblePart(dc, r), color);
    return;
  }
  const TRect v = VisiblePart(dc, r);
  for (int y = v.Top; y < v.Bottom; ++y)
    for (int x = v.Left; x < v.Right; ++x) {
      const COLORREF under = GetPixel(dc, x, y);
      if (under != CLR_INVALID) SetPixelV(dc, x, y, MixColor(under, color, opacity));
    }
}
