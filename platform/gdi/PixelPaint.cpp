// Pixel loops of text output and frame fills.
#include "platform/gdi/PixelPaint.h"

#include <algorithm>

namespace {

// Calls f for each part of r inside the clip; the parts count as drawn.
template <class F>
void ForEachClipped(TSurface& s, const TGdiRegion& clip, const TRect& r, F f) {
  int count = 0;
  const pixman_box32_t* boxes = clip.Boxes(count);
  for (int i = 0; i < count; ++i) {
    TRect part;
    // A region's boxes do not overlap, so no pixel is visited twice; a second visit would blend
    // partial coverage again and darken or lighten the edge.
    if (!IntersectRect(part, r, {boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2})) continue;
    SurfaceDrawn(s, part);
    f(part);
  }
}

// src * cov + dst * (255 - cov), divided by 255 and rounded to nearest.
inline BYTE Mix(int src, int dst, int cov) {
  // Divides by 255 without a division; the 128 does the rounding. With src 255, dst 0 and cov 128,
  // t is 32768, and (32768 + 128) >> 8 gives 128.
  const int t = src * cov + dst * (255 - cov) + 128;
  return BYTE((t + (t >> 8)) >> 8);
}

}  // namespace

void PaintCoverage(TSurface& s, const TGdiRegion& clip, int x, int y, const TGlyphBitmap& glyph,
                   COLORREF color) {
  if (glyph.Width <= 0 || glyph.Height <= 0) return;
  const int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
  const DWORD value = ColorToSurfaceValue(s, color);
  // 0 marks the depths that are not blended: there, coverage of 128 or more writes the full colour
  // and anything less leaves the pixel alone.
  const int bytes = s.BitsPerPixel == 32 ? 4 : s.BitsPerPixel == 24 ? 3 : 0;
  ForEachClipped(s, clip, Bounds(x, y, glyph.Width, glyph.Height), [&](const TRect& part) {
    for (int py = part.Top; py < part.Bottom; ++py) {
      // Coverage is indexed from the glyph's unclipped origin, so a part cut off at the left or
      // top still reads its own pixels.
      const std::uint8_t* cov = glyph.Coverage.data() + std::size_t(py - y) * glyph.Width;
      BYTE* row = s.Row(py);
      for (int px = part.Left; px < part.Right; ++px) {
        const int c = cov[px - x];
        if (c == 0) continue;
        if (bytes == 0) {
          if (c >= 128) SurfaceWrite(s, px, py, value);
          continue;
        }
        BYTE* p = row + std::ptrdiff_t(px) * bytes;
        // Full coverage needs no mixing, so the old pixel is not read.
        if (c == 255) {
          p[0] = BYTE(b);
          p[1] = BYTE(g);
          p[2] = BYTE(r);
        } else {
          p[0] = Mix(b, p[0], c);
          p[1] = Mix(g, p[1], c);
          p[2] = Mix(r, p[2], c);
        }
        if (bytes == 4) p[3] = 0;
      }
    }
  });
}

void PaintSolid(TSurface& s, const TGdiRegion& clip, const TRect& r, COLORREF color) {
  // The colour is converted once for the surface, and SurfaceWrite then handles every depth,
  // without the separate byte paths of PaintCoverage.
  const DWORD value = ColorToSurfaceValue(s, color);
  ForEachClipped(s, clip, r, [&](const TRect& part) {
    for (int py = part.Top; py < part.Bottom; ++py)
      for (int px = part.Left; px < part.Right; ++px) SurfaceWrite(s, px, py, value);
  });
}
