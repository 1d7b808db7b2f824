// DrawTextW on device contexts with a real font: measuring, centring, clipping, mnemonic
// underlines and stacked lines.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/gdi/TextFixture.h"

// Draws or measures text on a TTextDC and checks either the box of the inked pixels from InkOf or
// two surfaces against each other. Expected sizes come from the Extent and Metrics of the same DC,
// so they follow the font in use.
TEST(DrawTextW, CalcRectMeasuresWithoutDrawing) {
  TTextDC d;
  RECT r{5, 5, 6, 6};
  const int h = DrawTextW(d.DC, "Some text", -1, &r, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(InkOf(d).Count, 0);
  EXPECT_EQ(h, d.Metrics().tmHeight);
  // The top-left corner stays and the size is replaced, so the 1x1 input rectangle grows to the
  // text.
  EXPECT_EQ(r, Bounds(5, 5, d.Extent("Some text").cx, h));

  const String paragraph =
      "The quick brown fox jumps over the lazy dog while the five boxing wizards jump quickly "
      "and a wizard's job is to vex chumps quickly in fog.";
  // With word breaking the width of 120 is the limit and the zero height is an input to be
  // replaced.
  RECT wrap{0, 0, 120, 0};
  const int wrapped = DrawTextW(d.DC, paragraph, -1, &wrap, DT_WORDBREAK | DT_CALCRECT);
  const int line = d.Metrics().tmHeight;
  EXPECT_GE(wrapped / line, 4);
  EXPECT_EQ(wrapped % line, 0);
  EXPECT_EQ(wrap.Bottom, wrapped);
  EXPECT_LE(wrap.Right, 120);
  // A lower bound on the width shows that lines are filled before they break.
  EXPECT_GT(wrap.Right, 80);
  RECT wide{0, 0, 2000, 0};
  EXPECT_EQ(DrawTextW(d.DC, paragraph, -1, &wide, DT_WORDBREAK | DT_CALCRECT), line);
}

TEST(DrawTextW, CentringPutsTheInkInTheMiddle) {
  TTextDC d(200, 80, -20);
  RECT r{20, 10, 180, 70};
  DrawTextW(d.DC, "Centre", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  const TRect ink = InkOf(d).Box;
  EXPECT_NEAR((ink.Left + ink.Right) / 2.0, 100, 2.0);
  EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, 40, 4.0);  // cap height sits above the cell's middle
}

TEST(DrawTextW, ClipsToTheRectangleUnlessNoClip) {
  TTextDC d;
  RECT r{10, 10, 40, 30};
  DrawTextW(d.DC, "A long line of text", -1, &r, DT_SINGLELINE);
  EXPECT_LE(InkOf(d).Box.Right, 40);
  // A second surface keeps the first call's ink out of the second measurement.
  TTextDC e;
  DrawTextW(e.DC, "A long line of text", -1, &r, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(InkOf(e).Box.Right, 60);
}

TEST(DrawTextW, MnemonicUnderlinesTheMarkedCharacter) {
  TTextDC plain, marked;
  RECT r{10, 10, 190, 70};
  DrawTextW(plain.DC, "ABC", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
  DrawTextW(marked.DC, "A&BC", -1, &r, DT_SINGLELINE);
  // The two differ only by the underline under "B".
  TRect diff = {1000, 1000, -1, -1};
  for (int y = 0; y < plain.Height; ++y)
    for (int x = 0; x < plain.Width; ++x)
      if (plain.At(x, y) != marked.At(x, y)) {
        // The box starts inverted, so the first differing pixel sets all four edges; right and
        // bottom are exclusive, hence the + 1.
        diff = {std::min(diff.Left, x), std::min(diff.Top, y), std::max(diff.Right, x + 1),
                std::max(diff.Bottom, y + 1)};
        EXPECT_EQ(marked.At(x, y), 0u);
      }
  const int a = plain.Extent("A").cx, ab = plain.Extent("AB").cx;
  // The underline spans exactly the advance of B, from the width of A to the width of AB, shifted
  // by the rectangle's left edge of 10.
  EXPECT_EQ(diff.Left, 10 + a);
  EXPECT_EQ(diff.Right, 10 + ab);
  // The text cell starts at y = 10, so adding the ascent gives the baseline; the underline may not
  // start above it.
  EXPECT_GE(diff.Top, 10 + plain.Metrics().tmAscent);
  EXPECT_LE(diff.Height(), 2);

  // "&&" draws one ampersand and no underline.
  TTextDC lit, amp;
  DrawTextW(lit.DC, "A&&B", -1, &r, DT_SINGLELINE);
  DrawTextW(amp.DC, "A&B", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(std::memcmp(lit.Bits, amp.Bits, std::size_t(lit.Stride) * lit.Height), 0);
}

TEST(DrawTextW, LinesStackByCellHeight) {
  TTextDC d(200, 120);
  RECT r{0, 0, 200, 120};
  const int h = DrawTextW(d.DC, "one\r\ntwo\nthree", -1, &r, DT_LEFT);
  // The \r\n pair counts as one break, like the lone \n, so there are three lines and not four.
  EXPECT_EQ(h, 3 * d.Metrics().tmHeight);
  const TRect ink = InkOf(d).Box;
  // Ink below the second cell proves that the third line was really drawn there and not just
  // counted.
  EXPECT_GT(ink.Bottom, 2 * d.Metrics().tmHeight);
  EXPECT_LE(ink.Bottom, h);
}
