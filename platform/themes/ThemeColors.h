// The colours of every part and state of the theme classes: one table that both the painters
// and GetThemeColor read, so what a caller asks for is what is drawn.
#pragma once

#include <optional>

#include "platform/gdi/GdiTypes.h"
#include "platform/themes/ThemeClass.h"

constexpr COLORREF kAccent = RGB(0, 120, 215);

struct TPartColors {
  bool HasFill = false;
  COLORREF Fill = 0, FillEnd = 0;  // a vertical gradient from Fill to FillEnd
  float FillOpacity = 1.0f;        // below 1: laid over what is there
  bool HasBorder = false;
  COLORREF Border = 0;
  COLORREF Light = 0;  // the lit edge of raised and sunken lines
  COLORREF Text = 0;
  COLORREF Glyph = 0;  // ticks, dots, arrows, caption-button glyphs, accent strips
  float GlyphOpacity = 1.0f;
  bool Disabled = false;  // DrawThemeText greys the text
};

// The text colour of disabled parts.
constexpr COLORREF kDisabledText = RGB(160, 160, 160);

// Nothing for a part or state the class does not have.
std::optional<TPartColors> PartColors(TThemeClass cls, int part, int state);
