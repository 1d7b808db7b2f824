// Caption buttons (close, minimize, maximize, restore, help), scroll-bar parts (arrows, the
// combo box button, the size grip) and menu marks, with their classic glyphs.
#include <algorithm>
#include <cstdint>

#include "platform/gdi/FrameControls.h"
#include "platform/gdi/FramePaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/SysColors.h"

namespace {

const char* const kClose[] = {
    "XX....XX",
    ".XX..XX.",
    "..XXXX..",
    "...XX...",
    "..XXXX..",
    ".XX..XX.",
    "XX....XX",
};
const char* const kMinimize[] = {
    "........",
    "........",
    "........",
    "........",
    "........",
    "XXXXXX..",
    "XXXXXX..",
};
const char* const kMaximize[] = {
    "XXXXXXXXX",
    "XXXXXXXXX",
    "X.......X",
    "X.......X",
    "X.......X",
    "X.......X",
    "X.......X",
    "X.......X",
    "XXXXXXXXX",
};
const char* const kRestore[] = {
    "..XXXXXX",
    "..XXXXXX",
    "..X....X",
    "XXXXXX.X",
    "XXXXXX.X",
    "X....XXX",
    "X....X..",
    "X....X..",
    "XXXXXX..",
};
const char* const kHelp[] = {
    "..XXXX..",
    ".XX..XX.",
    ".....XX.",
    "....XX..",
    "...XX...",
    "...XX...",
    "........",
    "...XX...",
    "...XX...",
};

const char* const kMenuBullet[] = {
    ".XX.",
    "XXXX",
    "XXXX",
    ".XX.",
};
const char* const kMenuArrow[] = {
    "X...",
    "XX..",
    "XXX.",
    "XXXX",
    "XXX.",
    "XX..",
    "X...",
};

template <std::size_t N>
int Count(const char* const (&)[N]) {
  return int(N);
}

// Whole-pixel scale of a glyph designed for a 16 x 14 button.
int GlyphScale(const TRect& r) {
  return std::clamp(std::min(r.Width() / 16, r.Height() / 14), 1, kMaxGlyphScale);
}

// A triangle pointing in the direction, centred in r and sized by the whole button: h rows
// deep and h * 2 - 1 wide at its base.
void DrawArrow(HDC dc, const TRect& r, const TRect& button, UINT dir, UINT state) {
  const int h = std::clamp((std::min(button.Width(), button.Height()) - 4) / 3, 2, 8 * kMaxGlyphScale);
  const bool vertical = dir == DFCS_SCROLLUP || dir == DFCS_SCROLLDOWN;
  const int w = 2 * h - 1;
  int x = r.Left + (r.Width() - (vertical ? w : h)) / 2;
  int y = r.Top + (r.Height() - (vertical ? h : w)) / 2;
  if (state & DFCS_PUSHED) {
    ++x;
    ++y;
  }
  auto paint = [&](int ox, int oy, COLORREF color) {
    for (int i = 0; i < h; ++i) {  // row i of the triangle holds 2i+1 pixels
      const int depth = (dir == DFCS_SCROLLUP || dir == DFCS_SCROLLLEFT) ? i : h - 1 - i;
      const TRect line = vertical ? Bounds(ox + h - 1 - i, oy + depth, 2 * i + 1, 1)
                                  : Bounds(ox + depth, oy + h - 1 - i, 1, 2 * i + 1);
      FillColor(dc, line, color);
    }
  };
  if (state & DFCS_INACTIVE) {
    paint(x + 1, y + 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    paint(x, y, GetSysColor(COLOR_BTNSHADOW));
  } else {
    paint(x, y, GetSysColor(COLOR_BTNTEXT));
  }
}

// Three ridges of highlight and shadow lines across the bottom-right corner of the square. A
// pixel's distance from the corner along the diagonal picks its line: per ridge one highlight
// line, two shadow lines and a gap.
void DrawSizeGrip(HDC dc, const TRect& r) {
  FillSysColor(dc, r, COLOR_BTNFACE);
  const int side = std::min(r.Width(), r.Height());
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
  const TRect v = VisiblePart(dc, {r.Right - side, r.Bottom - side, r.Right, r.Bottom});
  for (int y = v.Top; y < v.Bottom; ++y)
    for (int x = v.Left; x < v.Right; ++x) {
      const std::int64_t d = std::int64_t(r.Right - x) + (r.Bottom - 1 - y);
      const std::int64_t m = side - 2 - d;
      if (d < 1 || m < 0 || m >= 12 || m % 4 == 3) continue;
      SetPixelV(dc, x, y, m % 4 == 0 ? light : dark);
    }
}

}  // namespace

void DrawCaptionButton(HDC dc, const TRect& rect, UINT state) {
  TRect r = rect;
  DrawButtonFace(dc, r, state & ~DFCS_CHECKED);
  const int scale = GlyphScale(rect);
  switch (state & 0xFF) {
    case DFCS_CAPTIONCLOSE: DrawGlyph(dc, r, kClose, Count(kClose), state, scale); break;
    case DFCS_CAPTIONMIN: DrawGlyph(dc, r, kMinimize, Count(kMinimize), state, scale); break;
    case DFCS_CAPTIONMAX: DrawGlyph(dc, r, kMaximize, Count(kMaximize), state, scale); break;
    case DFCS_CAPTIONRESTORE: DrawGlyph(dc, r, kRestore, Count(kRestore), state, scale); break;
    case DFCS_CAPTIONHELP: DrawGlyph(dc, r, kHelp, Count(kHelp), state, scale); break;
    default: break;
  }
}

BOOL DrawScrollPart(HDC dc, const TRect& rect, UINT state) {
  const UINT part = state & 0xFF;
  if (part == DFCS_SCROLLSIZEGRIP || part == DFCS_SCROLLSIZEGRIPRIGHT) {
    DrawSizeGrip(dc, rect);
    return TRUE;
  }
  if (part > DFCS_SCROLLRIGHT && part != DFCS_SCROLLCOMBOBOX) return FALSE;
  TRect r = rect;
  // A pressed scroll arrow lies flat rather than sunken.
  UINT face = state & ~DFCS_CHECKED;
  if (face & DFCS_PUSHED) face |= DFCS_FLAT;
  DrawButtonFace(dc, r, face & ~DFCS_PUSHED);
  DrawArrow(dc, r, rect, part == DFCS_SCROLLCOMBOBOX ? DFCS_SCROLLDOWN : part, state);
  return TRUE;
}

BOOL DrawMenuGlyph(HDC dc, const TRect& r, UINT state) {
  const char* const* rows;
  int count;
  switch (state & 0xFF) {
    case DFCS_MENUCHECK: rows = kCheckMark; count = kCheckMarkRows; break;
    case DFCS_MENUBULLET: rows = kMenuBullet; count = Count(kMenuBullet); break;
    case DFCS_MENUARROW: case DFCS_MENUARROWRIGHT: rows = kMenuArrow; count = Count(kMenuArrow); break;
    default: return FALSE;
  }
  FillColor(dc, r, RGB(255, 255, 255));
  const TSize size = MaskSize(rows, count);
  PaintMask(dc, r.Left + (r.Width() - size.cx) / 2, r.Top + (r.Height() - size.cy) / 2, rows, count,
            RGB(0, 0, 0));
  return TRUE;
}
