// Text on device contexts: colours and alpha, background modes, clipping, origins, alignment,
// underlines, DrawTextW layout with a real font, and indexed surfaces.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gdi/GdiText.h"
#include "tests/platform/gdi/GdiFixture.h"

namespace {

constexpr DWORD kGround = 0xFF00FF00;  // opaque green: any text write shows by its alpha

struct TInk {
  TRect Box;  // bounding box of the changed pixels (empty: none)
  int Count = 0;
};

TInk InkOf(TDibDC& d, DWORD ground = kGround) {
  TInk ink;
  ink.Box = {d.Width, d.Height, 0, 0};
  for (int y = 0; y < d.Height; ++y)
    for (int x = 0; x < d.Width; ++x)
      if (d.At(x, y) != ground) {
        ++ink.Count;
        ink.Box = {std::min(ink.Box.Left, x), std::min(ink.Box.Top, y), std::max(ink.Box.Right, x + 1),
                   std::max(ink.Box.Bottom, y + 1)};
      }
  if (ink.Count == 0) ink.Box = {};
  return ink;
}

HFONT MakeFont(LONG height, bool underline = false, const char* face = "Arial") {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = FW_NORMAL;
  lf.lfUnderline = underline;
  SetLogFontFace(lf, face);
  return CreateFontIndirect(&lf);
}

// A DC on a green 32-bit picture with an Arial font selected and transparent black text.
struct TTextDC : TDibDC {
  HFONT Font;
  HGDIOBJ OldFont;
  explicit TTextDC(int w = 200, int h = 80, LONG height = -16, bool underline = false)
      : TDibDC(w, h), Font(MakeFont(height, underline)) {
    Fill(kGround);
    OldFont = SelectObject(DC, Font);
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, 0x000000);
  }
  ~TTextDC() {
    SelectObject(DC, OldFont);
    DeleteObject(Font);
  }
  TSize Extent(const String& s) {
    SIZE size;
    EXPECT_TRUE(GetTextExtentPoint32(DC, s, -1, &size));
    return size;
  }
  TEXTMETRIC Metrics() {
    TEXTMETRIC tm;
    EXPECT_TRUE(GetTextMetrics(DC, &tm));
    return tm;
  }
};

}  // namespace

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
  IntersectRect(inside, ink.Box, cell);
  EXPECT_EQ(inside, ink.Box);
  int full = 0;
  for (int y = 0; y < d.Height; ++y)
    for (int x = 0; x < d.Width; ++x) {
      const DWORD p = d.At(x, y);
      if (p == kGround) continue;
      EXPECT_EQ(p >> 24, 0u) << x << "," << y;
      EXPECT_EQ(p & 0xFF, 0u);  // blends of red over green carry no blue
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
  EXPECT_EQ(InkOf(d).Box, Bounds(10, 5, ext.cx, ext.cy));
  EXPECT_EQ(d.At(10, 5), 0x00FFFFFFu);
  EXPECT_EQ(d.At(10 + ext.cx - 1, 5 + ext.cy - 1), 0x00FFFFFFu);
}

TEST(TextOut, ClippingAndOpaqueRectangle) {
  TTextDC d;
  IntersectClipRect(d.DC, 0, 0, 30, 80);
  ASSERT_TRUE(TextOut(d.DC, 10, 5, "Clipped text"));
  EXPECT_LE(InkOf(d).Box.Right, 30);
  EXPECT_GT(InkOf(d).Count, 0);

  TTextDC e;
  const RECT r{10, 5, 40, 30};
  ASSERT_TRUE(ExtTextOut(e.DC, 10, 5, ETO_CLIPPED, &r, "Clipped text"));
  EXPECT_LE(InkOf(e).Box.Right, 40);
  TTextDC f;
  SetBkColor(f.DC, 0x00FFFF);
  ASSERT_TRUE(ExtTextOut(f.DC, 10, 5, ETO_OPAQUE, &r, "x"));
  EXPECT_EQ(InkOf(f).Box, r);
  EXPECT_EQ(f.At(39, 29), 0x00FFFF00u);
}

TEST(TextOut, OriginsAndAlignment) {
  TTextDC base;
  TextOut(base.DC, 10, 10, "Hg");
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
  for (const Case& c : cases) {
    TTextDC d;
    EXPECT_EQ(SetTextAlign(d.DC, c.align), UINT(TA_LEFT | TA_TOP));
    TextOut(d.DC, 100, 50, "Hg");
    TRect want = ref;
    OffsetRect(want, 90 + c.dx, 40 + c.dy);
    EXPECT_EQ(InkOf(d).Box, want) << c.align;
  }
}

TEST(TextOut, UnderlineSpansTheAdvance) {
  TTextDC d(200, 80, -16, true);
  TextOut(d.DC, 10, 10, "ooo");
  const TSize ext = d.Extent("ooo");
  const TEXTMETRIC tm = d.Metrics();
  EXPECT_EQ(tm.tmUnderlined, 1);
  // Some row below the baseline is solid text colour across the advance.
  bool found = false;
  for (int y = 10 + tm.tmAscent; y < 10 + tm.tmHeight && !found; ++y) {
    bool solid = true;
    for (int x = 10; x < 10 + ext.cx; ++x) solid = solid && d.At(x, y) == 0;
    found = solid;
  }
  EXPECT_TRUE(found);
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
  EXPECT_EQ(d.Extent("\xC3\xA4\xC3\xB6").cx, [&] {
    SIZE s;
    GetTextExtentPoint32(d.DC, "\xC3\xA4\xC3\xB6\xC3\xBC", 2, &s);
    return s.cx;
  }());
  EXPECT_LT(d.Extent("Hello").cx, d.Extent("Hello, world").cx);
  EXPECT_EQ(d.Extent("").cx, 0);
  EXPECT_EQ(d.Extent("x").cy, d.Metrics().tmHeight);
}

TEST(DrawTextW, CalcRectMeasuresWithoutDrawing) {
  TTextDC d;
  RECT r{5, 5, 6, 6};
  const int h = DrawTextW(d.DC, "Some text", -1, &r, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(InkOf(d).Count, 0);
  EXPECT_EQ(h, d.Metrics().tmHeight);
  EXPECT_EQ(r, Bounds(5, 5, d.Extent("Some text").cx, h));

  const String paragraph =
      "The quick brown fox jumps over the lazy dog while the five boxing wizards jump quickly "
      "and a wizard's job is to vex chumps quickly in fog.";
  RECT wrap{0, 0, 120, 0};
  const int wrapped = DrawTextW(d.DC, paragraph, -1, &wrap, DT_WORDBREAK | DT_CALCRECT);
  const int line = d.Metrics().tmHeight;
  EXPECT_GE(wrapped / line, 4);
  EXPECT_EQ(wrapped % line, 0);
  EXPECT_EQ(wrap.Bottom, wrapped);
  EXPECT_LE(wrap.Right, 120);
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
        diff = {std::min(diff.Left, x), std::min(diff.Top, y), std::max(diff.Right, x + 1),
                std::max(diff.Bottom, y + 1)};
        EXPECT_EQ(marked.At(x, y), 0u);
      }
  const int a = plain.Extent("A").cx, ab = plain.Extent("AB").cx;
  EXPECT_EQ(diff.Left, 10 + a);
  EXPECT_EQ(diff.Right, 10 + ab);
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
  EXPECT_EQ(h, 3 * d.Metrics().tmHeight);
  const TRect ink = InkOf(d).Box;
  EXPECT_GT(ink.Bottom, 2 * d.Metrics().tmHeight);
  EXPECT_LE(ink.Bottom, h);
}

TEST(TextOut, ExplicitAdvancesAndCurrentPosition) {
  TTextDC d;
  const int dx[] = {30, 30, 30};
  ASSERT_TRUE(ExtTextOut(d.DC, 10, 10, 0, nullptr, "iii", -1, dx));
  const TRect spread = InkOf(d).Box;
  EXPECT_GE(spread.Width(), 60);  // three stems 30 pixels apart
  EXPECT_LE(spread.Width(), 66);

  TTextDC c;
  SetTextAlign(c.DC, TA_UPDATECP);
  MoveToEx(c.DC, 10, 10, nullptr);
  TextOut(c.DC, 0, 0, "ab");  // the position given is ignored
  POINT pos;
  GetCurrentPositionEx(c.DC, &pos);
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
  DeleteDC(mono);
  DeleteObject(font);
}
