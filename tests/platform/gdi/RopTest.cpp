// Ternary raster operations on 32-bit surfaces, and the colour/monochrome conversion rules
// that the keyed-transfer fallback depends on.
#include "tests/platform/gdi/GdiFixture.h"

#include "platform/gdi/GdiBlit.h"

TEST(Rop, NamedCodesAgreeWithTheirBooleanFormulas) {
  const DWORD p = 0x00F0F0F0, s = 0xCCAACCAA, d = 0x5A3C5A3C;
  struct Case {
    DWORD rop;
    DWORD expected;  // with pattern p (alpha 0), source s and destination d
  } cases[] = {
      {SRCCOPY, s},          {SRCPAINT, s | d},        {SRCAND, s & d},
      {SRCINVERT, s ^ d},    {SRCERASE, s & ~d},       {NOTSRCCOPY, ~s},
      {NOTSRCERASE, ~(s | d)}, {MERGECOPY, p & s},     {MERGEPAINT, ~s | d},
      {PATCOPY, p},          {PATPAINT, p | ~s | d},
      {PATINVERT, (p ^ d) & 0x00FFFFFF}, {DSTINVERT, ~d & 0x00FFFFFF}, {BLACKNESS, 0},
      {WHITENESS, 0x00FFFFFF},
  };
  for (const Case& c : cases) {
    TDibDC src(2, 1), dst(2, 1);
    src.Fill(s);
    dst.Fill(d);
    HBRUSH brush = CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0));
    HGDIOBJ old = SelectObject(dst.DC, brush);
    ASSERT_TRUE(BitBlt(dst.DC, 0, 0, 2, 1, src.DC, 0, 0, c.rop));
    EXPECT_EQ(dst.At(1, 0), c.expected) << std::hex << c.rop;
    SelectObject(dst.DC, old);
    DeleteObject(brush);
  }
}

TEST(Rop, GeneralEvaluatorMatchesTheTruthTableOfEveryCode) {
  // Bit m of the code is the result for pattern bit 2, source bit 1, dest bit 0 of m.
  const DWORD p = 0xF0, s = 0xCC, d = 0xAA;
  for (int code = 0; code < 256; ++code) EXPECT_EQ(EvalRop3(BYTE(code), p, s, d) & 0xFF, DWORD(code)) << code;
}

TEST(Rop, ColorToMonoMakesTheSourceBackgroundWhite) {
  TDibDC src(3, 1);
  src.At(0, 0) = 0x00FF00FF;  // the key (magenta), as RGB(255, 0, 255)
  src.At(1, 0) = 0xFFFF00FF;  // same colour, different alpha: still the key
  src.At(2, 0) = 0x00FF00FE;
  SetBkColor(src.DC, RGB(255, 0, 255));
  HDC mono = CreateCompatibleDC(0);
  HBITMAP maskBmp = CreateBitmap(3, 1, 1, 1, nullptr);
  HGDIOBJ old = SelectObject(mono, maskBmp);
  ASSERT_TRUE(BitBlt(mono, 0, 0, 3, 1, src.DC, 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(mono, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(mono, 1, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(mono, 2, 0), RGB(0, 0, 0));
  // Mono to colour: 0 bits take the destination's text colour, 1 bits its background colour.
  TDibDC dst(3, 1);
  SetTextColor(dst.DC, RGB(1, 2, 3));
  SetBkColor(dst.DC, RGB(200, 100, 50));
  ASSERT_TRUE(BitBlt(dst.DC, 0, 0, 3, 1, mono, 0, 0, SRCCOPY));
  EXPECT_EQ(dst.At(0, 0), 0x00C86432u);
  EXPECT_EQ(dst.At(2, 0), 0x00010203u);
  SelectObject(mono, old);
  DeleteObject(maskBmp);
  DeleteDC(mono);
}

// The three-pass fallback of a keyed transfer (XOR, AND with a mask, XOR) gives the same
// pixels as TransparentBlt.
TEST(Rop, MaskedXorFallbackMatchesTransparentBlt) {
  const COLORREF key = RGB(127, 0, 127);
  TDibDC src(6, 4), viaFallback(6, 4), viaKeyed(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      src.At(x, y) = (x + y) % 3 == 0 ? 0x007F007F : DWORD(0x00102030 + x * 0x10 + y * 0x1000);
      viaFallback.At(x, y) = viaKeyed.At(x, y) = DWORD(0x00A0B0C0 - x - y * 0x100);
    }
  ASSERT_TRUE(TransparentBlt(viaKeyed.DC, 0, 0, 6, 4, src.DC, 0, 0, 6, 4, key));

  HDC m = CreateCompatibleDC(viaFallback.DC);
  SetBkColor(viaFallback.DC, RGB(255, 255, 255));
  SetTextColor(viaFallback.DC, RGB(0, 0, 0));
  SetBkColor(src.DC, key);
  HBITMAP maskBmp = CreateBitmap(6, 4, 1, 1, nullptr);
  HGDIOBJ old = SelectObject(m, maskBmp);
  ASSERT_TRUE(BitBlt(m, 0, 0, 6, 4, src.DC, 0, 0, SRCCOPY));
  ASSERT_TRUE(BitBlt(viaFallback.DC, 0, 0, 6, 4, src.DC, 0, 0, SRCINVERT));
  ASSERT_TRUE(BitBlt(viaFallback.DC, 0, 0, 6, 4, m, 0, 0, SRCAND));
  ASSERT_TRUE(BitBlt(viaFallback.DC, 0, 0, 6, 4, src.DC, 0, 0, SRCINVERT));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(viaFallback.At(x, y), viaKeyed.At(x, y)) << x << "," << y;
  EXPECT_EQ(viaKeyed.At(0, 0), DWORD(0x00A0B0C0));  // key pixel kept the destination
  EXPECT_EQ(viaKeyed.At(1, 0), DWORD(0x00102040));
  SelectObject(m, old);
  DeleteObject(maskBmp);
  DeleteDC(m);
}

TEST(Rop, OverlappingCopyWithinOneSurfaceReadsTheOriginalPixels) {
  TDibDC d(6, 1);
  for (int x = 0; x < 6; ++x) d.At(x, 0) = DWORD(x + 1);
  ASSERT_TRUE(BitBlt(d.DC, 1, 0, 5, 1, d.DC, 0, 0, SRCCOPY));
  for (int x = 1; x < 6; ++x) EXPECT_EQ(d.At(x, 0), DWORD(x));
  ASSERT_TRUE(BitBlt(d.DC, 0, 0, 3, 1, d.DC, 1, 0, SRCINVERT));  // general path
  EXPECT_EQ(d.At(0, 0), DWORD(1 ^ 1));
  EXPECT_EQ(d.At(2, 0), DWORD(2 ^ 3));
}
