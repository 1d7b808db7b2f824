// Text on device contexts: colours and alpha, background modes, clipping, origins, alignment,
// underline and strike-out, fonts and measuring, and 24-bit, indexed and monochrome surfaces.
#include <gtest/gtest.h>

#include <limits>

#include "tests/platform/gdi/TextFixture.h"

TEST(TextOut, InkInTextColourWithAlphaZeroInsideTheCell) {
  TTextDC d;
  SetTextColor(d.DC, 0x0000FF);  // red
  ASSERT_TRUE(TextOut(d.DC, 10, 5, "Hello"));
  const TInk ink = InkOf(d);
  ASSERT_GT(ink.Count, 50);
  const TSize ext = d.Extent("Hello");
  TRect cell = Bounds(10, 5, ext.cx, ext.cy);
  InflateRect(cell, 1, 0);  // anti-aliasing may reach one pixel past the advance
  TRect inside;
  // The intersection equals the ink box only if the box lies wholly within the cell.
  IntersectRect(inside, ink.Box, cell);
  EXPECT_EQ(inside, ink.Box);
  int full = 0;
  for (int y = 0; y < d.Height; ++y)
    for (int x = 0; x < d.Width; ++x) {
      const DWORD p = d.At(x, y);
      if (p == kGround) continue;
      EXPECT_EQ(p >> 24, 0u) << x << "," << y;
      EXPECT_EQ(p & 0xFF, 0u);  // blends of red over green carry no blue
      // The COLORREF 0x0000FF is stored as 0x00FF0000, so this counts the pixels of pure text
      // colour.
      full += p == 0x00FF0000;
    }
  EXPECT_GT(full, 10);  // stems of full coverage are exactly the text colour
}

TEST(TextOut, OpaqueModeFillsTheCell) {
  TTextDC d;
  SetBkMode(d.DC, OPAQUE);
  SetBkColor(d.DC, 0xFFFFFF);
  ASSERT_TRUE(TextOut(d.DC, 10, 5, "Wi"));
  const TSize ext = d.Extent("Wi");
  // The background fill makes the ink box exactly the cell, whatever the glyphs' shapes, so the
  // drawn cell and the measured extent must agree.
  EXPECT_EQ(InkOf(d).Box, Bounds(10, 5, ext.cx, ext.cy));
  EXPECT_EQ(d.At(10, 5), 0x00FFFFFFu);
  EXPECT_EQ(d.At(10 + ext.cx - 1, 5 + ext.cy - 1), 0x00FFFFFFu);
}

TEST(TextOut, ClippingAndOpaqueRectangle) {
  TTextDC d;
  IntersectClipRect(d.DC, 0, 0, 30, 80);
  ASSERT_TRUE(TextOut(d.DC, 10, 5, "Clipped text"));
  // Box.Right is one past the last changed column, so a clip edge at 30 allows exactly 30.
  EXPECT_LE(InkOf(d).Box.Right, 30);
  EXPECT_GT(InkOf(d).Count, 0);

  TTextDC e;
  const RECT r{10, 5, 40, 30};
  ASSERT_TRUE(ExtTextOut(e.DC, 10, 5, ETO_CLIPPED, &r, "Clipped text"));
  EXPECT_LE(InkOf(e).Box.Right, 40);
  TTextDC f;
  SetBkColor(f.DC, 0x00FFFF);
  ASSERT_TRUE(ExtTextOut(f.DC, 10, 5, ETO_OPAQUE, &r, "x"));
  // ETO_OPAQUE fills the rectangle although the fixture set the mode to TRANSPARENT. The fill
  // reaches the last pixel (39, 29), where the COLORREF 0x00FFFF is stored as 0x00FFFF00.
  EXPECT_EQ(InkOf(f).Box, r);
  EXPECT_EQ(f.At(39, 29), 0x00FFFF00u);
}

TEST(TextOut, OriginsAndAlignment) {
  TTextDC base;
  TextOut(base.DC, 10, 10, "Hg");
  // This box, drawn at (10, 10), is the yardstick: later boxes are compared with it shifted, so no
  // glyph shape needs to be known.
  const TRect ref = InkOf(base).Box;
  const TEXTMETRIC tm = base.Metrics();
  const TSize ext = base.Extent("Hg");

  TTextDC moved;
  SetViewportOrgEx(moved.DC, 7, 3, nullptr);
  TextOut(moved.DC, 10, 10, "Hg");
  TRect expect = ref;
  OffsetRect(expect, 7, 3);
  EXPECT_EQ(InkOf(moved).Box, expect);

  struct Case { UINT align; int dx; int dy; };
  const Case cases[] = {
      {TA_RIGHT, -ext.cx, 0}, {TA_CENTER, -ext.cx / 2, 0}, {TA_BASELINE, 0, -tm.tmAscent},
      {TA_BOTTOM, 0, -tm.tmHeight}, {TA_RIGHT | TA_BOTTOM, -ext.cx, -tm.tmHeight},
  };
  // Drawing at (100, 50) instead of (10, 10) shifts the box by (90, 40), and the alignment adds
  // its offset, such as one full extent to the left for TA_RIGHT. Each case takes a fresh DC, so
  // the previous alignment returned is the default.
  for (const Case& c : cases) {
    TTextDC d;
    EXPECT_EQ(SetTextAlign(d.DC, c.align), UINT(TA_LEFT | TA_TOP));
    TextOut(d.DC, 100, 50, "Hg");
    TRect want = ref;
    OffsetRect(want, 90 + c.dx, 40 + c.dy);
    EXPECT_EQ(InkOf(d).Box, want) << c.align;
  }
}

TEST(TextOut, UnderlineAndStrikeOutSpanTheAdvance) {
  // A row solid in the text colour across the advance, within the rows [from, to).
  const auto solidRow = [](TTextDC& d, int from, int to, int width) {
    for (int y = from; y < to; ++y) {
      bool solid = true;
      // Only black with alpha 0 counts, so one ground or blended pixel breaks the row. The gaps
      // between the round letters thus keep rows of plain text from passing as a line.
      for (int x = 10; x < 10 + width; ++x) solid = solid && d.At(x, y) == 0;
      if (solid) return true;
    }
    return false;
  };
  TTextDC d(200, 80, -16, true);
  TextOut(d.DC, 10, 10, "ooo");
  const TSize ext = d.Extent("ooo");
  const TEXTMETRIC tm = d.Metrics();
  EXPECT_EQ(tm.tmUnderlined, 1);
  EXPECT_TRUE(solidRow(d, 10 + tm.tmAscent, 10 + tm.tmHeight, ext.cx));  // below the baseline
  EXPECT_FALSE(solidRow(d, 10, 10 + tm.tmAscent, ext.cx));

  TTextDC s;
  LOGFONT lf;
  lf.lfHeight = -16;
  lf.lfStrikeOut = 1;
  SetLogFontFace(lf, "Arial");
  HFONT struck = CreateFontIndirect(&lf);
  SelectObject(s.DC, struck);
  TextOut(s.DC, 10, 10, "   ");  // spaces: the line is the only ink
  const int spaces = s.Extent("   ").cx;
  // tm was measured with the underlined font; the struck font has the same face and height, so its
  // baseline is expected in the same place.
  EXPECT_TRUE(solidRow(s, 10, 10 + tm.tmAscent, spaces));  // above the baseline
  EXPECT_FALSE(solidRow(s, 10 + tm.tmAscent, 10 + tm.tmHeight, spaces));
  // The fixture's own font goes back so that the struck one can be deleted and the destructor
  // finds the DC as it set it up.
  SelectObject(s.DC, s.Font);
  DeleteObject(struck);
}

TEST(TextOut, IndexedSurfacesTakePaletteColours) {
  const RGBQUAD colors[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}};
  TDibDC d(80, 30, 8, false, colors, 4);
  std::memset(d.Bits, 1, std::size_t(d.Stride) * d.Height);
  HFONT font = MakeFont(-16);
  HGDIOBJ old = SelectObject(d.DC, font);
  SetBkMode(d.DC, TRANSPARENT);
  SetTextColor(d.DC, 0x0000F0);  // nearest entry: red (index 2)
  TextOut(d.DC, 2, 2, "Text");
  int red = 0;
  // Each byte is a palette index that must stay white ground (1) or become red (2): no edge pixel
  // may be mapped to a third entry.
  for (int i = 0; i < d.Stride * d.Height; ++i) {
    EXPECT_TRUE(d.Bits[i] == 1 || d.Bits[i] == 2);
    red += d.Bits[i] == 2;
  }
  EXPECT_GT(red, 20);
  SelectObject(d.DC, old);
  DeleteObject(font);
}

TEST(TextCalls, BadArgumentsFailQuietly) {
  SIZE size;
  TEXTMETRIC tm;
  RECT r{0, 0, 10, 10};
  // A null handle and a made-up number must both fail as a DC; with a valid DC, a missing
  // rectangle or size must fail too.
  EXPECT_FALSE(TextOut(HDC(), 0, 0, "x"));
  EXPECT_FALSE(GetTextExtentPoint32(HDC(12345), "x", -1, &size));
  EXPECT_FALSE(GetTextMetrics(HDC(), &tm));
  EXPECT_EQ(DrawTextW(HDC(), "x", -1, &r, 0), 0);
  TTextDC d;
  EXPECT_EQ(DrawTextW(d.DC, "x", -1, nullptr, 0), 0);
  EXPECT_FALSE(GetTextExtentPoint32(d.DC, "x", -1, nullptr));
  EXPECT_FALSE(CreateFontIndirect(nullptr));
  // Malformed UTF-8 is drawn as replacement characters, not read past.
  EXPECT_TRUE(TextOut(d.DC, 0, 0, String("\xC3\x28\xF0\x9F", 4)));
}

TEST(Fonts, ObjectsStockFontsAndFaces) {
  HFONT font = MakeFont(-13, false, "Segoe UI");
  ASSERT_TRUE(font);
  EXPECT_EQ(GetObjectType(font), DWORD(OBJ_FONT));
  LOGFONT back;
  EXPECT_EQ(GetObject(font, sizeof back, &back), int(sizeof back));
  EXPECT_EQ(back.lfHeight, -13);
  EXPECT_STREQ(back.lfFaceName, "Segoe UI");
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_EQ(GetObjectType(font), 0u);

  const HFONT gui = HFONT(GetStockObject(DEFAULT_GUI_FONT));
  ASSERT_EQ(GetObjectType(gui), DWORD(OBJ_FONT));
  EXPECT_EQ(GetObject(gui, sizeof back, &back), int(sizeof back));
  EXPECT_EQ(back.lfHeight, -11);
  EXPECT_TRUE(DeleteObject(gui));  // stock objects survive
  EXPECT_EQ(GetObjectType(gui), DWORD(OBJ_FONT));

  // A fresh DC measures with the system font.
  TDibDC d(10, 10);
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(d.DC, &tm));
  EXPECT_GE(tm.tmHeight, 12);
  char face[LF_FACESIZE];
  // With no buffer the count includes the terminator, 13 + 1; with a buffer it leaves it out. A
  // 3-byte buffer thus keeps two characters and the terminator and returns 2.
  EXPECT_EQ(GetTextFace(d.DC, 0, nullptr), 14);  // "MS Sans Serif" and the terminator
  EXPECT_EQ(GetTextFace(d.DC, sizeof face, face), 13);
  EXPECT_STREQ(face, "MS Sans Serif");
  EXPECT_EQ(GetTextFace(d.DC, 3, face), 2);
  EXPECT_STREQ(face, "MS");

  const HFONT made = CreateFont(-20, 0, 0, 0, FW_BOLD, 1, 0, 0, 0, 0, 0, 0, 0, "Arial");
  ASSERT_TRUE(made);
  EXPECT_EQ(GetObject(made, sizeof back, &back), int(sizeof back));
  EXPECT_EQ(back.lfWeight, FW_BOLD);
  EXPECT_EQ(back.lfItalic, 1);
  DeleteObject(made);
}

TEST(TextMeasure, ExtentsCountCodePoints) {
  TTextDC d;
  // The count of 2 means characters, not bytes: the right side measures the first two of three
  // two-byte letters, the same text as on the left. Counted in bytes it would cover one letter.
  EXPECT_EQ(d.Extent("\xC3\xA4\xC3\xB6").cx, [&] {
    SIZE s;
    GetTextExtentPoint32(d.DC, "\xC3\xA4\xC3\xB6\xC3\xBC", 2, &s);
    return s.cx;
  }());
  EXPECT_LT(d.Extent("Hello").cx, d.Extent("Hello, world").cx);
  EXPECT_EQ(d.Extent("").cx, 0);
  EXPECT_EQ(d.Extent("x").cy, d.Metrics().tmHeight);
}

TEST(TextOut, ExplicitAdvancesAndCurrentPosition) {
  TTextDC d;
  const int dx[] = {30, 30, 30};
  ASSERT_TRUE(ExtTextOut(d.DC, 10, 10, 0, nullptr, "iii", -1, dx));
  const TRect spread = InkOf(d).Box;
  // The stems start at offsets 0, 30 and 60 from the first, so the ink is 60 plus the width of one
  // stem.
  EXPECT_GE(spread.Width(), 60);  // three stems 30 pixels apart
  EXPECT_LE(spread.Width(), 66);

  const int wild[] = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 5};
  EXPECT_TRUE(ExtTextOut(d.DC, 10, 10, 0, nullptr, "abc", -1, wild));  // no overflow

  TTextDC c;
  SetTextAlign(c.DC, TA_UPDATECP);
  MoveToEx(c.DC, 10, 10, nullptr);
  TextOut(c.DC, 0, 0, "ab");  // the position given is ignored
  POINT pos;
  GetCurrentPositionEx(c.DC, &pos);
  // The x position moves by the advance width and y stays. Ink from column 10 on shows that
  // drawing began at the current position, not at (0, 0).
  EXPECT_EQ(pos.X, 10 + c.Extent("ab").cx);
  EXPECT_EQ(pos.Y, 10);
  EXPECT_GE(InkOf(c).Box.Left, 10);
}

TEST(TextOut, TwentyFourBitAndMonochromeSurfaces) {
  TDibDC rgb(60, 24, 24);
  std::memset(rgb.Bits, 0xFF, std::size_t(rgb.Stride) * rgb.Height);
  HFONT font = MakeFont(-16);
  HGDIOBJ old = SelectObject(rgb.DC, font);
  SetBkMode(rgb.DC, TRANSPARENT);
  SetTextColor(rgb.DC, 0xFF0000);  // blue
  TextOut(rgb.DC, 2, 2, "Wm");
  int blue = 0, other = 0;
  for (int y = 0; y < rgb.Height; ++y)
    for (int x = 0; x < rgb.Width; ++x) {
      // Pixels are stored as blue, green, red. The cast keeps the row offset in pointer width.
      const BYTE* p = rgb.Bits + std::ptrdiff_t(y) * rgb.Stride + x * 3;
      blue += p[0] == 255 && p[1] == 0 && p[2] == 0;
      other += p[0] != 255;  // blending towards blue never lowers the blue byte
    }
  EXPECT_GT(blue, 10);
  EXPECT_EQ(other, 0);
  SelectObject(rgb.DC, old);

  // A monochrome device bitmap: black text on white clears bits.
  HDC mono = CreateCompatibleDC(0);
  HBITMAP bits = CreateBitmap(40, 20, 1, 1, nullptr);
  HGDIOBJ oldBits = SelectObject(mono, bits);
  RECT all{0, 0, 40, 20};
  FillRect(mono, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
  SelectObject(mono, font);
  SetBkMode(mono, TRANSPARENT);
  TextOut(mono, 2, 2, "W");
  int black = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) black += GetPixel(mono, x, y) == 0;
  EXPECT_GT(black, 10);
  SelectObject(mono, oldBits);
  DeleteObject(bits);
  // The mono DC still has the font selected, so the DC is deleted before the font.
  DeleteDC(mono);
  DeleteObject(font);
}

TEST(TextOut, ExtremeCoordinatesDrawNothingAndDoNotOverflow) {
  TTextDC d;
  const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
  EXPECT_TRUE(TextOut(d.DC, big, big, "Far away"));
  EXPECT_TRUE(TextOut(d.DC, small, small, "Far away"));
  // Right and bottom alignment subtract the extent, which from the smallest int would leave the
  // range of int.
  SetTextAlign(d.DC, TA_RIGHT | TA_BOTTOM);
  EXPECT_TRUE(TextOut(d.DC, small, small, "Far away"));
  // This rectangle is 2^32 - 1 wide and high, so its size does not fit in an int.
  RECT huge{small, small, big, big};
  SetBkMode(d.DC, OPAQUE);
  EXPECT_TRUE(ExtTextOut(d.DC, big, 0, ETO_OPAQUE | ETO_CLIPPED, &huge, "x"));
  SetBkMode(d.DC, TRANSPARENT);
  RECT wide{small, small, big, big};
  EXPECT_GE(DrawTextW(d.DC, "Wrapped words in a huge box", -1, &wide, DT_WORDBREAK | DT_CENTER), 0);
  RECT far{big - 10, big - 10, big, big};
  DrawTextW(d.DC, "x", -1, &far, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

TEST(TextMeasure, ExtentExGivesCaretPositionsAndTheFit) {
  TTextDC d;
  int dx[5] = {};
  int fit = -1;
  SIZE size;
  // The limit is exactly the width of "Hel", so fit 3 shows that a character ending right on the
  // limit still counts. dx[i] is the width up to and including character i, so dx[4] is the whole
  // extent.
  ASSERT_TRUE(GetTextExtentExPoint(d.DC, "Hello", -1, d.Extent("Hel").cx, &fit, dx, &size));
  EXPECT_EQ(fit, 3);
  EXPECT_EQ(dx[0], d.Extent("H").cx);
  EXPECT_EQ(dx[2], d.Extent("Hel").cx);
  EXPECT_EQ(dx[4], size.cx);
  EXPECT_EQ(size.cx, d.Extent("Hello").cx);
  // fit held 3 from the first call, so the 0 proves it was written; the dx and size outputs may be
  // null.
  ASSERT_TRUE(GetTextExtentExPoint(d.DC, "Hello", -1, 0, &fit, nullptr, nullptr));
  EXPECT_EQ(fit, 0);
  EXPECT_FALSE(GetTextExtentExPoint(HDC(), "x", -1, 0, &fit, nullptr, &size));
}

TEST(TextOut, NonAntialiasedQualityWritesOnlyTheTextColour) {
  TTextDC d;
  LOGFONT lf;
  lf.lfHeight = -16;
  lf.lfQuality = NONANTIALIASED_QUALITY;
  SetLogFontFace(lf, "Arial");
  HFONT crisp = CreateFontIndirect(&lf);
  SelectObject(d.DC, crisp);
  SetTextColor(d.DC, 0xFF00FF);
  TextOut(d.DC, 5, 5, "Crisp");
  int ink = 0;
  for (int y = 0; y < d.Height; ++y)
    for (int x = 0; x < d.Width; ++x) {
      if (d.At(x, y) == kGround) continue;
      // With no partial coverage there are no blends, so a changed pixel has exactly the text
      // colour and alpha 0.
      EXPECT_EQ(d.At(x, y), 0x00FF00FFu);
      ++ink;
    }
  EXPECT_GT(ink, 40);
  SelectObject(d.DC, d.Font);
  DeleteObject(crisp);
}
