// Reading rectangles from text: separators, blanks and the texts that give (0, 0, 0, 0).
#include <gtest/gtest.h>

#include "foundation/QelTextToRect.h"

namespace {

TEST(QelTextToRect, ReadsFourIntegers) {
  const struct {
    const char* text;
    TRect expected;
  } cases[] = {
      {"10,20,110,70", Rect(10, 20, 110, 70)},
      {"10, 20, 110, 70", Rect(10, 20, 110, 70)},
      {"1;2;3;4", Rect(1, 2, 3, 4)},
      {"1:2=3 4", Rect(1, 2, 3, 4)},
      {"  -5,+6,\t7 ,8", Rect(0, 0, 0, 0)},  // the blank after 7 ends it; "," then reads empty
      {"-5,+6,\t7,8", Rect(-5, 6, 7, 8)},
      {"1,2,3,4,5,6", Rect(1, 2, 3, 4)},  // what follows the fourth is ignored
      {"1,2,3,4)", Rect(1, 2, 3, 4)},
      {"2147483647,-2147483648,0,0", Rect(2147483647, -2147483648, 0, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToRect(c.text), c.expected) << c.text;
}

TEST(QelTextToRect, UnreadableTextGivesEmptyRect) {
  for (const char* text : {"", "(10,20,110,70)", "1,2,3", "1,,2,3", "1,2,3,x", "1,2,3,4x", "0x10,1,2,3",
                           "2147483648,0,0,0", "+-1,2,3,4", "-,1,2,3", "1.5,2,3,4", "1 , 2,3,4"}) {
    EXPECT_EQ(TextToRect(text), TRect{}) << text;
  }
}

}  // namespace
