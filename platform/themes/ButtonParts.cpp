// The BUTTON class: rounded push buttons, check boxes, radio buttons and group boxes.
#include <algorithm>

#include "platform/themes/ThemeGlyphs.h"
#include "platform/themes/ThemePaint.h"
#include "platform/themes/ThemeParts.h"
#include "platform/themes/ThemeRender.h"

namespace {

// Paints push buttons, check boxes, radio buttons and group boxes in colours the caller has
// already chosen for the part and state. PaintButtonPart picks the painter, which lays down the
// fill, then the border, then a ring or mark, so later shapes cover earlier ones. The state is
// used here only to decide on that ring or mark.
constexpr float kButtonRadius = 3.0f;

void PaintPushButton(HDC dc, int state, const TRect& r, const TPartColors& c) {
  PaintShape(dc, r, RoundRectShape(r, kButtonRadius), c.Fill, c.FillEnd);
  PaintShape(dc, r, OutlineShape(r, kButtonRadius), c.Border);
  if (state == PBS_DEFAULTED) {
    // The ring of a default button sits one pixel inside the border, with a radius one smaller so
    // the two corners run parallel.
    const TRect inner{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    PaintShape(dc, inner, OutlineShape(inner, kButtonRadius - 1), c.Glyph);
  }
}

void PaintCheckBox(HDC dc, int state, const TRect& r, const TPartColors& c) {
  const TRect box = CheckBoxCell(r);
  PaintShape(dc, box, RoundRectShape(box, 2.0f), c.Fill);
  PaintShape(dc, box, OutlineShape(box, 2.0f), c.Border);
  // Mixed states are numbered above the checked ones, so they must be tested first.
  if (state >= CBS_MIXEDNORMAL) {
    // A 13-pixel box gets a bar 7 wide and 2 high, 3 pixels from the left and 5 from the top.
    const int w = std::max(1, box.Width() - 6), h = std::max(1, box.Height() / 6);
    const int x = box.Left + (box.Width() - w) / 2, y = box.Top + (box.Height() - h) / 2;
    PaintShape(dc, {x, y, x + w, y + h}, RoundRectShape({x, y, x + w, y + h}, 0.5f), c.Glyph);
  } else if (state >= CBS_CHECKEDNORMAL) {
    DrawCheckTick(dc, box, c.Glyph);
  }
}

void PaintRadioButton(HDC dc, int state, const TRect& r, const TPartColors& c) {
  const TRect box = CheckBoxCell(r);
  // Halves are kept, so a box of odd size has its centre in the middle of a pixel.
  const float cx = (box.Left + box.Right) * 0.5f, cy = (box.Top + box.Bottom) * 0.5f;
  const float radius = box.Width() * 0.5f;
  PaintShape(dc, box, CircleShape(cx, cy, radius), c.Fill);
  PaintShape(dc, box, EdgeBand(CircleShape(cx, cy, radius)), c.Border);
  if (state >= RBS_CHECKEDNORMAL) PaintShape(dc, box, CircleShape(cx, cy, radius * 0.42f), c.Glyph);
}

}  // namespace

TRect CheckBoxCell(const TRect& r) {
  // The cell shrinks with a small rectangle to stay square. An odd leftover pixel goes to the
  // right or bottom.
  const int n = std::min({kCheckBoxSize, r.Width(), r.Height()});
  const int x = r.Left + (r.Width() - n) / 2, y = r.Top + (r.Height() - n) / 2;
  return {x, y, x + n, y + n};
}

void PaintButtonPart(HDC dc, int part, int state, const TRect& r, const TPartColors& c) {
  switch (part) {
    case BP_PUSHBUTTON: PaintPushButton(dc, state, r, c); break;
    case BP_CHECKBOX: PaintCheckBox(dc, state, r, c); break;
    case BP_RADIOBUTTON: PaintRadioButton(dc, state, r, c); break;
    case BP_GROUPBOX: PaintShape(dc, r, OutlineShape(r, kButtonRadius), c.Border); break;
  }
}
