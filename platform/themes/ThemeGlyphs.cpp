// Caption symbols drawn on whole pixels (so they stay crisp at 1:1), with anti-aliased
// diagonals for the close cross, the tick and the chevrons.
#include "platform/themes/ThemeGlyphs.h"

#include <algorithm>
#include <iterator>

#include "platform/themes/ThemePaint.h"

namespace {

// The outline of a square of side n with its top-left at (x, y).
void SquareOutline(HDC dc, int x, int y, int n, COLORREF color, float opacity) {
  BlendRect(dc, {x, y, x + n, y + 1}, color, opacity);
  BlendRect(dc, {x, y + n - 1, x + n, y + n}, color, opacity);
  BlendRect(dc, {x, y + 1, x + 1, y + n - 1}, color, opacity);
  BlendRect(dc, {x + n - 1, y + 1, x + n, y + n - 1}, color, opacity);
}

// A question mark of strokes: the hook, the stem and the dot, in a square of side n.
void HelpMark(HDC dc, int x, int y, int n, COLORREF color, float opacity) {
  const float s = n / 10.0f, l = x, t = y;
  const float hook[][2] = {{2.6f, 2.6f}, {3.4f, 1.2f}, {5.0f, 0.7f}, {6.6f, 1.2f}, {7.3f, 2.7f},
                           {6.6f, 4.2f}, {5.0f, 5.3f}, {5.0f, 7.0f}};
  TDistance mark = CircleShape(l + 5.0f * s, t + 9.0f * s, 0.9f * s);
  for (std::size_t i = 0; i + 1 < std::size(hook); ++i)
    mark = UnionShape(std::move(mark), StrokeShape(l + hook[i][0] * s, t + hook[i][1] * s, l + hook[i + 1][0] * s,
                                                   t + hook[i + 1][1] * s, 1.4f));
  PaintShape(dc, {x - 1, y - 1, x + n + 1, y + n + 1}, mark, color, opacity);
}

}  // namespace

void DrawCaptionGlyph(HDC dc, const TRect& cell, TCaptionGlyph glyph, COLORREF color, float opacity) {
  // About 60 percent of the cell, between 5 and 10 pixels, on whole pixels.
  const int n = std::clamp(std::min(cell.Width(), cell.Height()) * 3 / 5, 5, 10);
  const int x = cell.Left + (cell.Width() - n) / 2, y = cell.Top + (cell.Height() - n) / 2;
  switch (glyph) {
    case TCaptionGlyph::Close: {
      const float a = x + 0.5f, b = y + 0.5f, e = float(n - 1);
      const TDistance cross = UnionShape(StrokeShape(a, b, a + e, b + e, 1.3f), StrokeShape(a + e, b, a, b + e, 1.3f));
      PaintShape(dc, {x - 1, y - 1, x + n + 1, y + n + 1}, cross, color, opacity);
      break;
    }
    case TCaptionGlyph::Minimize:
      BlendRect(dc, {x, y + n / 2, x + n, y + n / 2 + 1}, color, opacity);
      break;
    case TCaptionGlyph::Maximize:
      SquareOutline(dc, x, y, n, color, opacity);
      break;
    case TCaptionGlyph::Restore: {
      // The front window at the lower left, the edges of the one behind at the upper right.
      const int front = n - 2;
      SquareOutline(dc, x, y + 2, front, color, opacity);
      BlendRect(dc, {x + 2, y, x + n, y + 1}, color, opacity);
      BlendRect(dc, {x + n - 1, y + 1, x + n, y + n - 2}, color, opacity);
      BlendRect(dc, {x + 2, y + 1, x + 3, y + 2}, color, opacity);
      BlendRect(dc, {x + front, y + n - 3, x + n - 1, y + n - 2}, color, opacity);
      break;
    }
    case TCaptionGlyph::Help:
      HelpMark(dc, x, y, n, color, opacity);
      break;
  }
}

void DrawCheckTick(HDC dc, const TRect& box, COLORREF color) {
  const float s = float(box.Width()) / 13.0f, l = float(box.Left), t = float(box.Top);
  const TDistance tick = UnionShape(StrokeShape(l + 3.2f * s, t + 6.6f * s, l + 5.4f * s, t + 8.8f * s, 1.6f * s),
                                    StrokeShape(l + 5.4f * s, t + 8.8f * s, l + 9.8f * s, t + 4.0f * s, 1.6f * s));
  PaintShape(dc, box, tick, color);
}

void DrawChevron(HDC dc, const TRect& cell, TArrow arrow, COLORREF color) {
  const float cx = (cell.Left + cell.Right) * 0.5f, cy = (cell.Top + cell.Bottom) * 0.5f;
  const float h = std::max(2.0f, std::min(cell.Width(), cell.Height()) * 0.22f), w = h * 0.5f;
  // The chevron's tip lies at +t along the arrow, its arms at -t and +-h across it.
  float tx = 0, ty = 0;
  switch (arrow) {
    case TArrow::Up: ty = -1; break;
    case TArrow::Down: ty = 1; break;
    case TArrow::Left: tx = -1; break;
    case TArrow::Right: tx = 1; break;
  }
  const float ax = -ty, ay = tx;  // across the arrow
  const float tipX = cx + tx * w, tipY = cy + ty * w;
  const float aX = cx - tx * w + ax * h, aY = cy - ty * w + ay * h;
  const float bX = cx - tx * w - ax * h, bY = cy - ty * w - ay * h;
  const TDistance shape = UnionShape(StrokeShape(aX, aY, tipX, tipY, 1.5f), StrokeShape(bX, bY, tipX, tipY, 1.5f));
  PaintShape(dc, cell, shape, color);
}
