// StretchBlt: nearest-neighbour modes, mirroring, monochrome AND/OR folding and halftone.
#include "tests/platform/gdi/GdiFixture.h"

TEST(StretchBlt, ColorOnColorPicksNearestPixelsAndNegativeWidthsMirror) {
  TDibDC src(4, 2), dst(8, 4);
  // Each source pixel holds its own row and column in the low two bytes, so a copied value tells
  // which pixel was read: destination (5, 3) must hold 0xFF000102, source (2, 1).
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) src.At(x, y) = DWORD(0xFF000000 | (y << 8) | x);
  SetStretchBltMode(dst.DC, COLORONCOLOR);
  ASSERT_TRUE(StretchBlt(dst.DC, 0, 0, 8, 4, src.DC, 0, 0, 4, 2, SRCCOPY));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(dst.At(x, y), DWORD(0xFF000000 | ((y / 2) << 8) | (x / 2)));
  // Mirror horizontally: destination extent negative.
  ASSERT_TRUE(StretchBlt(dst.DC, 3, 0, -4, 2, src.DC, 0, 0, 4, 2, SRCCOPY));
  // Extent -4 from x 3 covers columns 3 down to 0, so source column 0 lands in column 3.
  for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x, 0), DWORD(0xFF000000 | (3 - x)));
  // Both negative: no mirror.
  ASSERT_TRUE(StretchBlt(dst.DC, 3, 1, -4, 1, src.DC, 3, 1, -4, 1, SRCCOPY));
  for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x, 0 + 1), DWORD(0xFF000100 | x));
  // Shrink 4 -> 2 drops every other column.
  TDibDC small(2, 1);
  ASSERT_TRUE(StretchBlt(small.DC, 0, 0, 2, 1, src.DC, 0, 0, 4, 1, SRCCOPY));
  EXPECT_EQ(small.At(0, 0), 0xFF000000u);
  EXPECT_EQ(small.At(1, 0), 0xFF000002u);
}

TEST(StretchBlt, MonochromeShrinkFoldsWithAndOrOr) {
  // One row of 4 mono pixels: white, black, white, white -> 2 pixels.
  HDC src = CreateCompatibleDC(0), dst = CreateCompatibleDC(0);
  BYTE bits[2] = {0xB0, 0};  // 1011 ....
  HBITMAP s = CreateBitmap(4, 1, 1, 1, bits), d = CreateBitmap(2, 1, 1, 1, nullptr);
  HGDIOBJ os = SelectObject(src, s), od = SelectObject(dst, d);
  // The pairs folded are 1,0 and 1,1. BLACKONWHITE ANDs them to 0 and 1, WHITEONBLACK ORs them to
  // 1 and 1, and COLORONCOLOR reads columns 0 and 2, both 1.
  struct Case {
    int mode;
    COLORREF first, second;
  } cases[] = {{BLACKONWHITE, 0x000000, 0xFFFFFF}, {WHITEONBLACK, 0xFFFFFF, 0xFFFFFF}, {COLORONCOLOR, 0xFFFFFF, 0xFFFFFF}};
  for (const Case& c : cases) {
    SetStretchBltMode(dst, c.mode);
    ASSERT_TRUE(StretchBlt(dst, 0, 0, 2, 1, src, 0, 0, 4, 1, SRCCOPY));
    EXPECT_EQ(GetPixel(dst, 0, 0), c.first) << c.mode;
    EXPECT_EQ(GetPixel(dst, 1, 0), c.second) << c.mode;
  }
  // The old bitmaps go back into the DCs first, because GDI does not delete a bitmap that is still
  // selected.
  SelectObject(src, os);
  SelectObject(dst, od);
  DeleteObject(s);
  DeleteObject(d);
  DeleteDC(src);
  DeleteDC(dst);
}

TEST(StretchBlt, HalftoneAveragesTheSourceBox) {
  TDibDC src(2, 2), dst(1, 1);
  src.At(0, 0) = 0x00000000;
  src.At(1, 0) = 0x00FF0000;
  src.At(0, 1) = 0x0000FF00;
  src.At(1, 1) = 0x000000FF;
  SetStretchBltMode(dst.DC, HALFTONE);
  ASSERT_TRUE(StretchBlt(dst.DC, 0, 0, 1, 1, src.DC, 0, 0, 2, 2, SRCCOPY));
  // Each channel is 255 in one of the four pixels: 255 / 4 = 63.75, rounded to 64 (0x40).
  EXPECT_EQ(dst.At(0, 0), 0x00404040u);
}

TEST(StretchBlt, TransparentBltStretchesAndSkipsTheKey) {
  TDibDC src(2, 1), dst(4, 1);
  src.At(0, 0) = 0x00FF00FF;  // key RGB(255, 0, 255)
  src.At(1, 0) = 0x00123456;
  dst.Fill(0x00ABCDEF);
  ASSERT_TRUE(TransparentBlt(dst.DC, 0, 0, 4, 1, src.DC, 0, 0, 2, 1, RGB(255, 0, 255)));
  // The key is judged per source pixel: source 0 covers columns 0 and 1, which keep the ground,
  // and source 1 covers columns 2 and 3.
  EXPECT_EQ(dst.At(0, 0), 0x00ABCDEFu);
  EXPECT_EQ(dst.At(1, 0), 0x00ABCDEFu);
  EXPECT_EQ(dst.At(2, 0), 0x00123456u);
  EXPECT_EQ(dst.At(3, 0), 0x00123456u);
  EXPECT_FALSE(TransparentBlt(dst.DC, 0, 0, -4, 1, src.DC, 0, 0, 2, 1, 0));
}
