// Theme text: laid out and drawn as DrawTextW draws it with the same flags, in the DC's font
// and text colour; greyed for disabled states and DTT_GRAYED.
#include <gtest/gtest.h>

#include "platform/gdi/GdiText.h"
#include "tests/platform/themes/ThemeFixture.h"

namespace {

using ThemeText = ThemesOn;

// Each case draws one string into two DCs of equal size, once through DrawTextW and once through
// the theme, and compares whole bitmaps, so a shift of a single pixel or a differing colour fails
// it.
TEST_F(ThemeText, TextLandsExactlyWhereDrawTextWPutsIt) {
  TTheme button("BUTTON");
  const RECT r{10, 6, 150, 70};
  const struct { const char* Text; UINT Flags; } cases[] = {
      {"&Open file", DT_SINGLELINE | DT_CENTER | DT_VCENTER},
      {"Right, bottom", DT_SINGLELINE | DT_RIGHT | DT_BOTTOM},
      {"A caption far too long for the rectangle it is given", DT_SINGLELINE | DT_END_ELLIPSIS},
      {"Words wrap at the rectangle's right edge into lines", DT_WORDBREAK | DT_CENTER},
      {"Tabs\tand\nlines &&", DT_EXPANDTABS | DT_NOPREFIX},
      {"", DT_SINGLELINE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TTextDC expected(170, 80), themed(170, 80);
    // Black is GDI's default text colour, so a theme that ignored the DC's colour could go
    // unnoticed unless another one is set in both DCs.
    SetTextColor(expected.DC, 0x204080);
    SetTextColor(themed.DC, 0x204080);
    // DrawTextW takes a writable rectangle, so it gets a fresh copy in each case and r stays the
    // same for the themed call.
    RECT er = r;
    DrawTextW(expected.DC, c.Text, -1, &er, c.Flags);
    ASSERT_EQ(DrawThemeText(button, themed.DC, BP_PUSHBUTTON, PBS_NORMAL, c.Text, -1, c.Flags, 0, &r), S_OK);
    EXPECT_EQ(PixelsOf(themed), PixelsOf(expected));
  }
}

TEST_F(ThemeText, CountLimitsTheTextAndCalcRectDrawsWithoutChangingTheRectangle) {
  TTheme window("WINDOW");
  TTextDC expected, themed;
  RECT er{4, 4, 190, 40};
  DrawTextW(expected.DC, "Caption", 4, &er, DT_SINGLELINE);
  const RECT r{4, 4, 190, 40};
  RECT asked = r;
  // The reference above is drawn without DT_CALCRECT. Equal pixels therefore show that the theme
  // call still draws the first four characters, "Capt", where DrawTextW would only measure.
  ASSERT_EQ(DrawThemeText(window, themed.DC, WP_CAPTION, CS_ACTIVE, "Caption", 4, DT_SINGLELINE | DT_CALCRECT, 0,
                          &asked),
            S_OK);
  EXPECT_EQ(asked, r);
  EXPECT_EQ(PixelsOf(themed), PixelsOf(expected));

  RECT extent, calc{4, 4, 190, 40};
  // DT_CALCRECT writes the measured size into calc, so it starts from the same corners as r, which
  // the extent call receives as its bounds.
  DrawTextW(expected.DC, "Caption", 4, &calc, DT_SINGLELINE | DT_CALCRECT);
  ASSERT_EQ(GetThemeTextExtent(window, themed.DC, WP_CAPTION, CS_ACTIVE, "Caption", 4, DT_SINGLELINE, &r, &extent),
            S_OK);
  EXPECT_EQ(extent, calc);
  EXPECT_EQ(GetThemeTextExtent(window, themed.DC, WP_CAPTION, CS_ACTIVE, "x", -1, 0, &r, nullptr), E_POINTER);
}

// Grey text keeps its place: the same pixels change, in another colour.
TEST_F(ThemeText, DisabledStatesAndGrayedTextAreGreyInTheSamePlace) {
  TTheme button("BUTTON");
  const RECT r{4, 4, 190, 60};
  TTextDC normal, grayed, disabled;
  DrawThemeText(button, normal.DC, BP_PUSHBUTTON, PBS_NORMAL, "Grey", -1, DT_SINGLELINE, 0, &r);
  DrawThemeText(button, grayed.DC, BP_PUSHBUTTON, PBS_NORMAL, "Grey", -1, DT_SINGLELINE, DTT_GRAYED, &r);
  DrawThemeText(button, disabled.DC, BP_PUSHBUTTON, PBS_DISABLED, "Grey", -1, DT_SINGLELINE, 0, &r);
  const TInk ink = InkOf(normal);
  // Without this check, text that was never drawn would let the comparison of boxes below pass on
  // nothing.
  ASSERT_GT(ink.Count, 0);
  EXPECT_EQ(InkOf(grayed).Box, ink.Box);
  // The disabled state without the flag must match the normal state with DTT_GRAYED, pixel for
  // pixel.
  EXPECT_EQ(PixelsOf(disabled), PixelsOf(grayed));
  EXPECT_NE(PixelsOf(grayed), PixelsOf(normal));
  // On the green ground red shows the text colour alone: none for black, up to the
  // disabled-text grey (160) where the grey text covers a pixel fully.
  const auto reddest = [](TTextDC& d) {
    DWORD most = 0;
    // Red lies in bits 16 to 23 of a pixel, so 0xA0A0A0 yields 0xA0, which is 160.
    for (int y = 0; y < d.Height; ++y)
      for (int x = 0; x < d.Width; ++x) most = std::max(most, (d.At(x, y) >> 16) & 0xFF);
    return most;
  };
  EXPECT_EQ(reddest(normal), 0u);
  EXPECT_EQ(reddest(grayed), 160u);
}

TEST_F(ThemeText, BadArguments) {
  TTheme button("BUTTON");
  TTextDC d;
  const RECT r{0, 0, 100, 30};
  EXPECT_EQ(DrawThemeText(button, d.DC, BP_PUSHBUTTON, 99, "x", -1, 0, 0, &r), E_INVALIDARG);
  EXPECT_EQ(DrawThemeText(button, d.DC, BP_PUSHBUTTON, 1, "x", -1, 0, 0, nullptr), E_POINTER);
  EXPECT_EQ(DrawThemeText(button, HDC(), BP_PUSHBUTTON, 1, "x", -1, 0, 0, &r), E_HANDLE);
  // The rejected state and the null rectangle were both passed with this DC, so it must still be
  // blank.
  EXPECT_EQ(InkOf(d).Count, 0);
}

}  // namespace
