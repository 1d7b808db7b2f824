// The TAB, EDIT, LISTBOX, COMBOBOX and GLOBALS classes: tabs and their pane, text fields and
// list borders, list items, combo-box buttons, borders and lines.
#include "platform/gdi/FramePaint.h"
#include "platform/themes/ThemeGlyphs.h"
#include "platform/themes/ThemePaint.h"
#include "platform/themes/ThemeParts.h"
#include "platform/themes/ThemeRender.h"

namespace {

void Outline(HDC dc, const TRect& r, COLORREF color) {
  FillColor(dc, {r.Left, r.Top, r.Right, r.Top + 1}, color);
  FillColor(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, color);
  FillColor(dc, {r.Left, r.Top, r.Left + 1, r.Bottom}, color);
  FillColor(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, color);
}

// A tab with rounded top corners, open at the bottom when selected so it joins the pane; the
// selected tab carries an accent strip along its top.
void PaintTabItem(HDC dc, int state, const TRect& r, const TPartColors& c) {
  const bool selected = state == TIS_SELECTED || state == TIS_FOCUSED;
  const TRect shape{r.Left, r.Top, r.Right, r.Bottom + 3};  // the lower corners fall outside r
  PaintShape(dc, r, RoundRectShape(shape, 2.0f), c.Fill);
  PaintShape(dc, r, OutlineShape(shape, 2.0f), c.Border);
  if (selected)
    PaintShape(dc, {r.Left, r.Top, r.Right, r.Top + 2}, RoundRectShape(shape, 2.0f), c.Glyph);
  else FillColor(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, c.Border);
}

// Text fields: filled, outlined, and underlined in the accent colour while focused.
void PaintField(HDC dc, const TRect& r, const TPartColors& c) {
  FillColor(dc, r, c.Fill);
  Outline(dc, r, c.Border);
  if (c.Border == kAccent) FillColor(dc, {r.Left, r.Bottom - 2, r.Right, r.Bottom}, kAccent);
}

void PaintComboBoxPart(HDC dc, int part, const TRect& r, const TPartColors& c) {
  switch (part) {
    case CP_BORDER: PaintField(dc, r, c); break;
    case CP_BACKGROUND: FillColor(dc, r, c.Fill); break;
    case CP_READONLY:
      PaintShape(dc, r, RoundRectShape(r, 3.0f), c.Fill, c.FillEnd);
      PaintShape(dc, r, OutlineShape(r, 3.0f), c.Border);
      break;
    default:  // the drop-down buttons
      if (c.HasFill) PaintShape(dc, r, RoundRectShape(r, 2.0f), c.Fill);
      DrawChevron(dc, r, TArrow::Down, c.Glyph);
      break;
  }
}

// Raised: lit top and left, shadowed bottom and right; sunken the other way round.
void PaintGlobalsPart(HDC dc, int part, int state, const TRect& r, const TPartColors& c) {
  const COLORREF first = state == BSS_RAISED ? c.Light : c.Border;
  const COLORREF second = state == BSS_SUNKEN ? c.Light : c.Border;
  if (part == GP_BORDER) {
    FillColor(dc, {r.Left, r.Top, r.Right, r.Top + 1}, first);
    FillColor(dc, {r.Left, r.Top, r.Left + 1, r.Bottom}, first);
    FillColor(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, second);
    FillColor(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, second);
    return;
  }
  const bool horizontal = part == GP_LINEHORZ;
  const int mid = horizontal ? (r.Top + r.Bottom - 1) / 2 : (r.Left + r.Right - 1) / 2;
  const auto line = [&](int at, COLORREF color) {
    FillColor(dc, horizontal ? TRect{r.Left, at, r.Right, at + 1} : TRect{at, r.Top, at + 1, r.Bottom}, color);
  };
  if (state == BSS_FLAT) {
    line(mid, c.Border);
  } else {
    line(mid, state == BSS_RAISED ? c.Light : c.Border);
    line(mid + 1, state == BSS_RAISED ? c.Border : c.Light);
  }
}

}  // namespace

void PaintControlPart(TThemeClass cls, HDC dc, int part, int state, const TRect& r, const TPartColors& c) {
  switch (cls) {
    case TThemeClass::Tab:
      if (part == TABP_PANE) {
        FillColor(dc, r, c.Fill);
        Outline(dc, r, c.Border);
      } else if (part == TABP_BODY) {
        FillColor(dc, r, c.Fill);
      } else {
        PaintTabItem(dc, state, r, c);
      }
      break;
    case TThemeClass::Edit:
      PaintField(dc, r, c);
      break;
    case TThemeClass::ListBox:
      if (part == LBCP_ITEM) {
        FillColor(dc, r, c.Fill);
        Outline(dc, r, c.Border);
      } else {
        PaintField(dc, r, c);
      }
      break;
    case TThemeClass::ComboBox: PaintComboBoxPart(dc, part, r, c); break;
    case TThemeClass::Globals: PaintGlobalsPart(dc, part, state, r, c); break;
    default: break;
  }
}
