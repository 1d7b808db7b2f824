// Rectangle width, height, emptiness and centring.
#include <gtest/gtest.h>

#include "foundation/QelRectRoutines.h"

namespace {

// Sizes are signed differences, 4 - 10 = -6, and a rectangle has no area as soon as one side is
// zero or negative.
TEST(QelRectRoutines, WidthHeightAndAreaOfInvertedAndUnitRects) {
  EXPECT_EQ(GetRectWidth(Rect(10, 0, 4, 0)), -6);
  EXPECT_EQ(GetRectHeight(Rect(0, 9, 0, 2)), -7);
  EXPECT_TRUE(RectHasNoArea(Rect(10, 0, 4, 0)));
  EXPECT_TRUE(RectHasNoArea(Rect(0, 0, 5, 0)));
  EXPECT_FALSE(RectHasNoArea(Rect(0, 0, 1, 1)));
}

struct CentreCase {
  TRect r, b;
  bool vertOnly;
  TRect expected;
};

TEST(QelRectRoutines, CentringMovesRAndStoresTheResult) {
  // The offset is half the spare room, truncated toward zero: in the first case (145 - 40) / 2
  // gives 52, plus the left edge 10 makes 62. Vertical centring takes the left edge of b.
  const CentreCase cases[] = {
      {Rect(0, 0, 40, 20), Rect(10, 10, 155, 135), false, Rect(62, 62, 102, 82)},
      {Rect(0, 0, 5, 5), Rect(0, 0, 10, 10), false, Rect(2, 2, 7, 7)},  // 2.5 truncated
      {Rect(0, 0, 13, 13), Rect(20, 5, 120, 30), true, Rect(20, 11, 33, 24)},
      {Rect(100, 100, 115, 103), Rect(0, 0, 10, 10), false, Rect(-2, 3, 13, 6)},  // larger: overhangs
      {Rect(7, 7, 20, 20), Rect(0, 0, 4, 4), false, Rect(-4, -4, 9, 9)},  // -4.5 truncated toward zero
  };
  for (const CentreCase& c : cases) {
    TRect r = c.r, out;
    if (c.vertOnly) CenterRectVert(r, c.b, out); else CenterRect(r, c.b, out);
    EXPECT_EQ(r, c.expected);
    EXPECT_EQ(out, c.expected);
  }
  // Source and result may be the same variable.
  TRect same = Rect(0, 0, 4, 2);
  CenterRect(same, Rect(0, 0, 10, 10), same);
  EXPECT_EQ(same, Rect(3, 4, 7, 6));
}

}  // namespace
