/*
 * Checks how colour values resolve to RGB, following the current system colours, and how they
 * convert to and from the texts used in forms.
 */
#include "platform/vcl/Colors.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace {

TEST(Colors, ColorToRgbResolvesSystemColoursOnly) {
  EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(ColorToRGB(clWindowText), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(ColorToRGB(clHighlight), GetSysColor(COLOR_HIGHLIGHT));
  const COLORREF red = 0x0000FF;
  int index = COLOR_BTNFACE;
  ASSERT_TRUE(SetSysColors(1, &index, &red));
  EXPECT_EQ(ColorToRGB(clBtnFace), 0x0000FFu);
  // Undoes the change to the shared system colours; a failed EXPECT above does not stop the test,
  // so this still runs.
  ResetSysColors();
  EXPECT_EQ(ColorToRGB(clSkyBlue), 0xF0CAA6u);
  EXPECT_EQ(ColorToRGB(clNone), 0x1FFFFFFFu);
  EXPECT_EQ(static_cast<std::uint32_t>(clBtnFace), 0x8000000Fu);
}

TEST(Colors, FormFileTextsRoundTrip) {
  const std::pair<TColor, const char*> cases[] = {
      {clBtnFace, "clBtnFace"}, {clMoneyGreen, "clMoneyGreen"}, {clNone, "clNone"},
      {clDefault, "clDefault"}, {0x00FF8000, "$00FF8000"}, {0x00123456, "$00123456"},
      {static_cast<TColor>(0x80000040u), "$80000040"},
  };
  for (auto [color, text] : cases) {
    EXPECT_EQ(ColorToString(color), text);
    EXPECT_EQ(StringToColor(text), color) << text;
  }
  EXPECT_EQ(StringToColor("CLRED"), clRed);
  EXPECT_EQ(StringToColor("255"), clRed);
  // As 32 bits this is 0x8000000F, the value of clBtnFace.
  EXPECT_EQ(StringToColor("-2147483633"), clBtnFace);
  TColor c = 0;
  EXPECT_FALSE(IdentToColor("clNothing", c));
  EXPECT_THROW(StringToColor("clNothing"), EConvertError);
  // One more than 32 bits can hold, so it is refused rather than cut to 0.
  EXPECT_THROW(StringToColor("$100000000"), EConvertError);
}

}  // namespace
