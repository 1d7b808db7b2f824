// The DrawText layout over a measurer with fixed advances, so positions are exact.
#include <gtest/gtest.h>

#include "platform/gdi/TextLayout.h"

namespace {

// 'i' is 2 pixels wide, a space 3, every other character 6; cells are 10 high.
TTextMeasurer Fixed() {
  TTextMeasurer m;
  m.Advances = [](std::u32string_view text, std::vector<int>& out) {
    out.clear();
    for (char32_t c : text) out.push_back(c == U'i' ? 2 : c == U' ' ? 3 : 6);
  };
  m.LineHeight = 10;
  m.ExternalLeading = 2;
  m.AveCharWidth = 5;
  return m;
}

TTextLayout Lay(std::u32string_view text, UINT format, TRect rect = {10, 20, 110, 80}) {
  return LayoutText(text, format, rect, Fixed());
}

std::u32string RunText(const TTextLayout& l, std::size_t i) {
  return l.Text.substr(l.Runs.at(i).Start, l.Runs.at(i).Length);
}

}  // namespace

TEST(TextLayout, SingleLineAlignment) {
  // "abc" is 18 wide in a 100 x 60 rectangle at (10, 20).
  struct Case { UINT format; int x; int y; int height; };
  const Case cases[] = {
      {DT_SINGLELINE, 10, 20, 10},
      {DT_SINGLELINE | DT_CENTER, 10 + 41, 20, 10},
      {DT_SINGLELINE | DT_RIGHT, 110 - 18, 20, 10},
      {DT_SINGLELINE | DT_VCENTER, 10, 20 + 25, 35},  // the result counts from the top
      {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, 92, 70, 60},
      {DT_VCENTER, 10, 20, 10},  // vertical placement needs a single line
  };
  for (const Case& c : cases) {
    const TTextLayout l = Lay(U"abc", c.format);
    ASSERT_EQ(l.Runs.size(), 1u) << c.format;
    EXPECT_EQ(l.Runs[0].X, c.x) << c.format;
    EXPECT_EQ(l.Runs[0].Y, c.y) << c.format;
    EXPECT_EQ(l.Height, c.height) << c.format;
    EXPECT_EQ(l.Bounds, Rect(10, 20, 28, 30)) << c.format;
  }
}

TEST(TextLayout, HardLineBreaks) {
  const TTextLayout l = Lay(U"ab\r\ncd\nef\rgh\n\nij", DT_LEFT);
  ASSERT_EQ(l.Runs.size(), 5u);  // the empty line has no run but keeps its height
  EXPECT_EQ(RunText(l, 0), U"ab");
  EXPECT_EQ(RunText(l, 3), U"gh");
  EXPECT_EQ(l.Runs[3].Y, 50);
  EXPECT_EQ(l.Runs[4].Y, 70);
  EXPECT_EQ(l.Height, 60);
  // In single-line mode the breaks show nothing and take no room.
  const TTextLayout s = Lay(U"ab\r\ncd", DT_SINGLELINE);
  ASSERT_EQ(s.Runs.size(), 1u);
  EXPECT_EQ(RunText(s, 0), U"abcd");
  EXPECT_EQ(s.Bounds.Width(), 24);
}

TEST(TextLayout, WordBreakFillsLinesGreedily) {
  // Words of 18 with spaces of 3: two words (39) fit in 40, three (60) do not.
  const TTextLayout l = Lay(U"aaa bbb ccc ddd e", DT_WORDBREAK | DT_CALCRECT, {0, 0, 40, 10});
  ASSERT_EQ(l.Runs.size(), 3u);
  EXPECT_EQ(RunText(l, 0), U"aaa bbb");
  EXPECT_EQ(RunText(l, 1), U"ccc ddd");
  EXPECT_EQ(RunText(l, 2), U"e");
  EXPECT_EQ(l.Runs[2].X, 0);  // the space at the break is dropped
  EXPECT_EQ(l.Bounds, Rect(0, 0, 39, 30));
  EXPECT_EQ(l.Height, 30);
  // Centred lines are centred one by one.
  const TTextLayout c = Lay(U"aaa bbb ccc", DT_WORDBREAK | DT_CENTER, {0, 0, 40, 10});
  ASSERT_EQ(c.Runs.size(), 2u);
  EXPECT_EQ(c.Runs[0].X, 0);
  EXPECT_EQ(c.Runs[1].X, 11);
}

TEST(TextLayout, LongWordsStayWholeUnlessEditControl) {
  const TTextLayout whole = Lay(U"abcdefghjk xyz", DT_WORDBREAK, {0, 0, 30, 10});
  ASSERT_EQ(whole.Runs.size(), 2u);
  EXPECT_EQ(RunText(whole, 0), U"abcdefghjk");
  EXPECT_EQ(whole.Bounds.Width(), 60);  // the widest word widens the answer
  const TTextLayout cut = Lay(U"abcdefghjk xyz", DT_WORDBREAK | DT_EDITCONTROL, {0, 0, 30, 10});
  ASSERT_EQ(cut.Runs.size(), 3u);
  EXPECT_EQ(RunText(cut, 0), U"abcde");
  EXPECT_EQ(RunText(cut, 1), U"fghjk");
  EXPECT_EQ(RunText(cut, 2), U"xyz");
  // Even a one-pixel line takes one character per line rather than none.
  EXPECT_EQ(Lay(U"ab", DT_WORDBREAK | DT_EDITCONTROL, {0, 0, 1, 10}).Runs.size(), 2u);
}

TEST(TextLayout, MnemonicPrefixes) {
  const TTextLayout l = Lay(U"&File", DT_SINGLELINE);
  EXPECT_EQ(l.Text, U"File");
  ASSERT_EQ(l.Mnemonics.size(), 1u);
  EXPECT_EQ(l.Mnemonics[0].X, 10);
  EXPECT_EQ(l.Mnemonics[0].Width, 6);
  const TTextLayout mid = Lay(U"Ex&it", DT_SINGLELINE | DT_RIGHT);
  ASSERT_EQ(mid.Mnemonics.size(), 1u);
  EXPECT_EQ(mid.Mnemonics[0].X, 110 - 16 + 8);  // under the 'i' after "Ex"
  EXPECT_EQ(mid.Mnemonics[0].Width, 2);

  struct Case { std::u32string_view text; UINT format; std::u32string_view shown; std::size_t marks; };
  const Case cases[] = {
      {U"A&&B", 0, U"A&B", 0},
      {U"A&&&B", 0, U"A&B", 1},
      {U"End&", 0, U"End", 0},
      {U"&File", DT_NOPREFIX, U"&File", 0},
      {U"&File", DT_HIDEPREFIX, U"File", 0},
  };
  for (const Case& c : cases) {
    const TTextLayout r = Lay(c.text, c.format | DT_SINGLELINE);
    EXPECT_EQ(r.Text, c.shown);
    EXPECT_EQ(r.Mnemonics.size(), c.marks);
  }
  const TTextLayout only = Lay(U"&File", DT_SINGLELINE | DT_PREFIXONLY);
  EXPECT_FALSE(only.ShowText);
  EXPECT_EQ(only.Mnemonics.size(), 1u);
}

TEST(TextLayout, TabsExpandToStops) {
  const TTextLayout l = Lay(U"a\tb\tc", DT_SINGLELINE | DT_EXPANDTABS);
  ASSERT_EQ(l.Runs.size(), 3u);
  EXPECT_EQ(l.Runs[1].X, 10 + 40);  // 8 average characters of 5
  EXPECT_EQ(l.Runs[2].X, 10 + 80);
  EXPECT_EQ(l.Bounds.Width(), 86);
  const TTextLayout four = Lay(U"a\tb", DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (4 << 8));
  EXPECT_EQ(four.Runs.at(1).X, 10 + 20);
  const TTextLayout plain = Lay(U"a\tb", DT_SINGLELINE);  // unexpanded: one space
  ASSERT_EQ(plain.Runs.size(), 1u);
  EXPECT_EQ(plain.Text, U"a b");
}

TEST(TextLayout, EndEllipsis) {
  const TTextLayout l = Lay(U"abcdefghij", DT_SINGLELINE | DT_END_ELLIPSIS, {0, 0, 40, 10});
  EXPECT_EQ(l.Text, U"abc...");
  EXPECT_EQ(l.Bounds.Width(), 36);
  EXPECT_EQ(Lay(U"abc", DT_SINGLELINE | DT_END_ELLIPSIS, {0, 0, 40, 10}).Text, U"abc");
}

TEST(TextLayout, EmptyTextAndExternalLeading) {
  const TTextLayout e = Lay(U"", DT_CALCRECT);
  EXPECT_EQ(e.Height, 0);
  EXPECT_TRUE(e.Runs.empty());
  EXPECT_EQ(e.Bounds, Rect(10, 20, 10, 20));
  EXPECT_EQ(Lay(U"a\nb", DT_EXTERNALLEADING).Height, 24);
}

TEST(TextLayout, VeryLongTextStaysLinearAndInRange) {
  // 200 000 characters on one line, cut with an ellipsis and measured with huge advances: widths
  // saturate instead of overflowing, and the work stays proportional to the text.
  const std::u32string text(200000, U'w');
  const TTextLayout l = Lay(text, DT_SINGLELINE | DT_END_ELLIPSIS, {0, 0, 40, 10});
  EXPECT_EQ(l.Text, U"www...");
  TTextMeasurer wide = Fixed();
  wide.Advances = [](std::u32string_view t, std::vector<int>& out) { out.assign(t.size(), 5000); };
  const TTextLayout w = LayoutText(text, DT_SINGLELINE | DT_CALCRECT, {0, 0, 10, 10}, wide);
  EXPECT_EQ(w.Bounds.Right, 1 << 28);  // 10^9 pixels saturate
}
