// Check boxes and radio buttons of the classic look, scaled to the square they are given.
#include <algorithm>
#include <cmath>

#include "platform/gdi/FrameControls.h"
#include "platform/gdi/FramePaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/SysColors.h"

namespace {

// The largest square centred in r.
TRect CentredSquare(const TRect& r) {
  const int side = std::max(0, std::min(r.Width(), r.Height()));
  const int x = r.Left + (r.Width() - side) / 2;
  const int y = r.Top + (r.Height() - side) / 2;
  return Bounds(x, y, side, side);
}

int MarkColor(UINT state) {
  if (state & DFCS_INACTIVE) return COLOR_GRAYTEXT;
  if ((state & DFCS_BUTTON3STATE) && (state & DFCS_CHECKED)) return COLOR_BTNSHADOW;
  return COLOR_WINDOWTEXT;
}

}  // namespace

// The check mark of a 13-pixel box; larger boxes scale it by whole pixels.
const char* const kCheckMark[kCheckMarkRows] = {
    "......X",
    ".....XX",
    "X...XXX",
    "XX.XXX.",
    "XXXXX..",
    ".XXX...",
    "..X....",
};

void DrawCheckBox(HDC dc, const TRect& r, UINT state) {
  TRect box = CentredSquare(r);
  if (box.IsEmpty()) return;
  UINT flags = BF_RECT | BF_ADJUST;
  if (state & DFCS_FLAT) flags |= BF_FLAT;
  if (state & DFCS_MONO) flags |= BF_MONO;
  DrawEdge(dc, &box, EDGE_SUNKEN, flags);
  const bool grey = state & (DFCS_INACTIVE | DFCS_PUSHED);
  FillSysColor(dc, box, grey ? COLOR_BTNFACE : COLOR_WINDOW);
  if ((state & DFCS_BUTTON3STATE) && (state & DFCS_CHECKED) && !grey) {
    // The indeterminate state: a face-coloured dither behind a grey mark.
    DitherRect(dc, box, GetSysColor(COLOR_BTNFACE));
  }
  if (!(state & DFCS_CHECKED)) return;
  const int scale = std::clamp(box.Width() / 9, 1, kMaxGlyphScale);
  const TSize size = MaskSize(kCheckMark, kCheckMarkRows, scale);
  PaintMask(dc, box.Left + (box.Width() - size.cx) / 2, box.Top + (box.Height() - size.cy) / 2,
            kCheckMark, kCheckMarkRows, GetSysColor(MarkColor(state)), scale);
}

void DrawRadioButton(HDC dc, const TRect& r, UINT state) {
  const TRect box = CentredSquare(r);
  const int n = box.Width();
  if (n <= 0) return;
  // Rings by distance from the centre, in twelfths of the side: the classic 12-pixel button
  // comes out pixel for pixel, other sizes scale.
  const double c = (n - 1) / 2.0, unit = n / 12.0;
  const bool mono = state & DFCS_MONO, flat = state & DFCS_FLAT;
  const bool grey = state & (DFCS_INACTIVE | DFCS_PUSHED);
  const COLORREF inside = GetSysColor(grey ? COLOR_BTNFACE : COLOR_WINDOW);
  const COLORREF dot = GetSysColor(state & DFCS_INACTIVE ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
  const TRect v = VisiblePart(dc, box);
  for (int y = v.Top - box.Top; y < v.Bottom - box.Top; ++y) {
    for (int x = v.Left - box.Left; x < v.Right - box.Left; ++x) {
      const double d = std::hypot(x - c, y - c) / unit;
      if (d > 6.0) continue;
      const bool upperLeft = x + y < n - 1;
      int color;
      if (d > 5.0)
        color = mono ? COLOR_WINDOWFRAME : flat ? COLOR_BTNSHADOW : upperLeft ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
      else if (d > 3.9)
        color = mono ? COLOR_WINDOW : flat ? -1 : upperLeft ? COLOR_3DDKSHADOW : COLOR_3DLIGHT;
      else
        color = -1;
      COLORREF rgb = color >= 0 ? GetSysColor(color) : inside;
      if (color < 0 && d <= 2.0 && (state & DFCS_CHECKED)) rgb = dot;
      SetPixelV(dc, box.Left + x, box.Top + y, rgb);
    }
  }
}
