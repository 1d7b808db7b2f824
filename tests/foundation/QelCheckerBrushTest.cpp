// The checkerboard brush: which pixels take the colour and which the button face.
#include <gtest/gtest.h>

#include "foundation/QelCheckerBrush.h"
#include "platform/gdi/GdiFixture.h"
#include "platform/gdi/SysColors.h"

namespace {

TEST(QelCheckerBrush, AlternatesColourAndButtonFaceFromTheOrigin) {
  const COLORREF colour = RGB(10, 200, 30);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  ASSERT_NE(colour, face);
  const HBRUSH brush = CreateCheckerBrush(colour);
  ASSERT_TRUE(brush);
  TDibDC dib(16, 16);
  const HGDIOBJ old = SelectObject(dib.DC, brush);
  ASSERT_TRUE(PatBlt(dib.DC, 0, 0, 16, 16, PATCOPY));
  SelectObject(dib.DC, old);
  EXPECT_EQ(GetPixel(dib.DC, 0, 0), colour);
  EXPECT_EQ(GetPixel(dib.DC, 1, 1), colour);
  EXPECT_EQ(GetPixel(dib.DC, 0, 1), face);
  EXPECT_EQ(GetPixel(dib.DC, 1, 0), face);
  int coloured = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) coloured += GetPixel(dib.DC, x, y) == colour;
  }
  EXPECT_EQ(coloured, 128);  // half of every 8 x 8 repeat
  EXPECT_TRUE(DeleteObject(brush));
}

}  // namespace
