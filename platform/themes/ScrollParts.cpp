// The SCROLLBAR class: flat arrow buttons with chevrons, rounded thumbs, tracks, grippers and
// the size box.
#include <algorithm>

#include "platform/gdi/FramePaint.h"
#include "platform/themes/ThemeGlyphs.h"
#include "platform/themes/ThemePaint.h"
#include "platform/themes/ThemeParts.h"
#include "platform/themes/ThemeRender.h"

namespace {

// The thumb is a pill inset from the track's sides, so the track shows around it.
void PaintThumb(HDC dc, bool horizontal, const TRect& r, const TPartColors& c) {
  FillColor(dc, r, c.Light);
  const int across = horizontal ? r.Height() : r.Width();
  const int inset = std::clamp(across / 5, 0, 4);
  TRect bar = r;
  if (horizontal) {
    bar.Top += inset;
    bar.Bottom -= inset;
    bar.Left += 1;
    bar.Right -= 1;
  } else {
    bar.Left += inset;
    bar.Right -= inset;
    bar.Top += 1;
    bar.Bottom -= 1;
  }
  if (bar.IsEmpty()) return;
  PaintShape(dc, bar, RoundRectShape(bar, std::min(bar.Width(), bar.Height()) * 0.5f), c.Fill);
}

// Three short lines across the thumb's middle, when the thumb has room for them.
void PaintGripper(HDC dc, bool horizontal, const TRect& r, const TPartColors& c) {
  const int along = horizontal ? r.Width() : r.Height(), across = horizontal ? r.Height() : r.Width();
  if (along < 12 || across < 8) return;
  const int len = std::min(6, across - 6);
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  for (int i = -1; i <= 1; ++i) {
    const TRect line = horizontal ? TRect{cx + 2 * i, cy - len / 2, cx + 2 * i + 1, cy - len / 2 + len}
                                  : TRect{cx - len / 2, cy + 2 * i, cx - len / 2 + len, cy + 2 * i + 1};
    FillColor(dc, line, c.Glyph);
  }
}

// Six dots in a triangle towards the corner the box aligns to.
void PaintSizeBox(HDC dc, int state, const TRect& r, const TPartColors& c) {
  FillColor(dc, r, c.Fill);
  const bool left = state == SZB_LEFTALIGN;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col <= row; ++col) {
      const int x = left ? r.Left + 2 + col * 3 : r.Right - 4 - col * 3;
      const int y = r.Bottom - 4 - (2 - row) * 3;
      FillColor(dc, {x, y, x + 2, y + 2}, c.Glyph);
    }
}

}  // namespace

void PaintScrollBarPart(HDC dc, int part, int state, const TRect& r, const TPartColors& c) {
  switch (part) {
    case SBP_ARROWBTN: {
      FillColor(dc, r, c.Fill);
      static constexpr TArrow arrows[] = {TArrow::Up, TArrow::Down, TArrow::Left, TArrow::Right};
      DrawChevron(dc, r, arrows[(state - 1) / 4], c.Glyph);
      break;
    }
    case SBP_THUMBBTNHORZ: PaintThumb(dc, true, r, c); break;
    case SBP_THUMBBTNVERT: PaintThumb(dc, false, r, c); break;
    case SBP_GRIPPERHORZ: PaintGripper(dc, true, r, c); break;
    case SBP_GRIPPERVERT: PaintGripper(dc, false, r, c); break;
    case SBP_SIZEBOX: PaintSizeBox(dc, state, r, c); break;
    default: FillColor(dc, r, c.Fill); break;  // the tracks
  }
}
