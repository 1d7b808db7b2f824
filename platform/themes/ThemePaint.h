// Anti-aliased painting for the theme parts: shapes given by their signed distance (negative
// inside), filled in a colour or a vertical gradient and blended into the DC's pixels. Every
// pixel goes through the DC's own calls (FillColor, GetPixel, SetPixelV), so origins and
// clipping apply as for any GDI primitive, and 32-bit surfaces get alpha 0.
#pragma once

#include <functional>

#include "platform/gdi/GdiTypes.h"

// Distance from a point (pixel centres lie at x + 0.5) to a shape's edge; negative inside.
using TDistance = std::function<float(float x, float y)>;

// A rectangle with rounded corners over the pixels of r.
TDistance RoundRectShape(const TRect& r, float radius);
// The band of the given width just inside a shape's edge (its outline).
TDistance EdgeBand(TDistance shape, float width = 1.0f);
inline TDistance OutlineShape(const TRect& r, float radius, float width = 1.0f) {
  return EdgeBand(RoundRectShape(r, radius), width);
}
TDistance CircleShape(float cx, float cy, float radius);
// A stroke from (x0, y0) to (x1, y1) with round ends.
TDistance StrokeShape(float x0, float y0, float x1, float y1, float width);
TDistance UnionShape(TDistance a, TDistance b);

// Blends colour (a vertical gradient from top to bottom over area's rows) into the pixels of
// area covered by the shape, scaled by opacity.
void PaintShape(HDC dc, const TRect& area, const TDistance& shape, COLORREF top, COLORREF bottom,
                float opacity = 1.0f);
inline void PaintShape(HDC dc, const TRect& area, const TDistance& shape, COLORREF color,
                       float opacity = 1.0f) {
  PaintShape(dc, area, shape, color, color, opacity);
}
// A plain rectangle in a vertical gradient, row by row.
void GradientRect(HDC dc, const TRect& r, COLORREF top, COLORREF bottom);
// A plain rectangle blended over what is there.
void BlendRect(HDC dc, const TRect& r, COLORREF color, float opacity);

// The colour at a logical point whether or not it is clipped away, so that what a part looks
// like does not depend on how much of it shows; CLR_INVALID off the surface.
COLORREF PeekPixel(HDC dc, int x, int y);

// t = 0 gives a, t = 1 gives b.
COLORREF MixColor(COLORREF a, COLORREF b, float t);
// Perceived brightness 0..255.
int Luminance(COLORREF c);
