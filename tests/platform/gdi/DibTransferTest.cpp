// GetDIBits/SetDIBits/StretchDIBits/SetDIBitsToDevice between layouts and orientations,
// and drawing from palette-indexed DIB sections.
#include "tests/platform/gdi/GdiFixture.h"

#include <vector>

namespace {
BITMAPINFO256 Info(int width, int height, int bpp) {
  BITMAPINFO256 info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, WORD(bpp), BI_RGB, 0, 0, 0, 0, 0};
  return info;
}
BITMAPINFO* AsInfo(BITMAPINFO256& i) { return reinterpret_cast<BITMAPINFO*>(&i); }
}  // namespace

TEST(DibTransfer, GetDIBitsConvertsToBottomUp24BitRows) {
  TDibDC d(3, 2);  // top-down 32-bit
  d.At(0, 0) = 0xFF102030;
  d.At(2, 1) = 0xFF405060;
  BITMAPINFO256 info = Info(0, 0, 0);
  ASSERT_EQ(GetDIBits(d.DC, d.Bitmap, 0, 0, nullptr, AsInfo(info), DIB_RGB_COLORS), 2);
  EXPECT_EQ(info.bmiHeader.biBitCount, 32);
  EXPECT_EQ(info.bmiHeader.biHeight, -2);  // as created
  info = Info(3, 2, 24);                   // bottom-up, 12 bytes per row (9 + padding)
  std::vector<BYTE> bits(24, 0xEE);
  ASSERT_EQ(GetDIBits(d.DC, d.Bitmap, 0, 2, bits.data(), AsInfo(info), DIB_RGB_COLORS), 2);
  EXPECT_EQ(info.bmiHeader.biSizeImage, 24u);
  // Memory row 0 is the image bottom: pixel (2, 1) at bytes 6..8.
  EXPECT_EQ(bits[6], 0x60);
  EXPECT_EQ(bits[7], 0x50);
  EXPECT_EQ(bits[8], 0x40);
  EXPECT_EQ(bits[12], 0x30);  // (0, 0) starts memory row 1
  EXPECT_EQ(bits[14], 0x10);
}

TEST(DibTransfer, SetDIBitsFromAFourBitTableAndBackKeepsIndices) {
  BITMAPINFO256 info = Info(4, -1, 4);
  info.bmiHeader.biClrUsed = 3;
  info.bmiColors[0] = {0, 0, 0, 0};
  info.bmiColors[1] = {0, 0, 255, 0};  // red
  info.bmiColors[2] = {255, 0, 0, 0};  // blue
  BYTE src[4] = {0x12, 0x01, 0, 0};    // indices 1 2 0 1
  TDibDC d(4, 1);
  ASSERT_EQ(SetDIBits(d.DC, d.Bitmap, 0, 1, src, AsInfo(info), DIB_RGB_COLORS), 1);
  EXPECT_EQ(d.At(0, 0), 0x00FF0000u);
  EXPECT_EQ(d.At(1, 0), 0x000000FFu);
  EXPECT_EQ(d.At(2, 0), 0x00000000u);
  // Into a 4-bit DIB section with the 16 colours of the default palette.
  PALETTEENTRY entries[16];
  ASSERT_EQ(GetPaletteEntries(HPALETTE(GetStockObject(DEFAULT_PALETTE)), 0, 16, entries), 16u);
  RGBQUAD table[16];
  for (int i = 0; i < 16; ++i) table[i] = {entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
  TDibDC four(4, 1, 4, false, table, 16);
  ASSERT_TRUE(BitBlt(four.DC, 0, 0, 4, 1, d.DC, 0, 0, SRCCOPY));
  EXPECT_EQ(four.Bits[0], 0x9C);  // bright red is entry 9, bright blue 12
  EXPECT_EQ(GetPixel(four.DC, 1, 0), RGB(0, 0, 255));
}

TEST(DibTransfer, StretchDIBitsReadsBottomUpMemoryAndStretches) {
  BITMAPINFO256 info = Info(2, 2, 32);
  DWORD pixels[4] = {0x01, 0x02, 0x03, 0x04};  // memory rows: bottom (1, 2), top (3, 4)
  TDibDC d(4, 4);
  ASSERT_EQ(StretchDIBits(d.DC, 0, 0, 4, 4, 0, 0, 2, 2, pixels, AsInfo(info), DIB_RGB_COLORS, SRCCOPY), 2);
  EXPECT_EQ(d.At(0, 0), 3u);
  EXPECT_EQ(d.At(3, 0), 4u);
  EXPECT_EQ(d.At(0, 3), 1u);
  EXPECT_EQ(d.At(3, 3), 2u);
  d.Fill(0);
  ASSERT_EQ(SetDIBitsToDevice(d.DC, 1, 1, 2, 2, 0, 0, 0, 2, pixels, AsInfo(info), DIB_RGB_COLORS), 2);
  EXPECT_EQ(d.At(1, 1), 3u);
  EXPECT_EQ(d.At(2, 2), 2u);
  EXPECT_EQ(d.At(0, 0), 0u);
  BITMAPINFO256 bad = Info(2, 2, 13);
  EXPECT_EQ(StretchDIBits(d.DC, 0, 0, 4, 4, 0, 0, 2, 2, pixels, AsInfo(bad), DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(DibTransfer, EightBitSectionDrawsThroughItsColourTable) {
  RGBQUAD colors[2] = {{10, 20, 30, 0}, {40, 50, 60, 0}};
  TDibDC eight(2, 2, 8, true, colors, 2);
  eight.Bits[0] = 1;  // memory row 0 = image bottom row
  TDibDC d(2, 2);
  ASSERT_TRUE(BitBlt(d.DC, 0, 0, 2, 2, eight.DC, 0, 0, SRCCOPY));
  EXPECT_EQ(d.At(0, 1), 0x003C3228u);
  EXPECT_EQ(d.At(0, 0), 0x001E140Au);
  RGBQUAD table[2];
  EXPECT_EQ(GetDIBColorTable(eight.DC, 0, 2, table), 2u);
  EXPECT_EQ(table[1].rgbRed, 60);
  SetPixel(eight.DC, 1, 0, RGB(58, 52, 41));  // nearest entry: 1
  EXPECT_EQ(eight.Bits[eight.Stride + 1], 1);
}

TEST(DibTransfer, ScanRangesCountFromTheBottomOfBottomUpLayouts) {
  TDibDC d(1, 3);  // image rows 0, 1, 2 hold 10, 20, 30
  for (int y = 0; y < 3; ++y) d.At(0, y) = DWORD((y + 1) * 10);
  BITMAPINFO256 up = Info(1, 3, 32), down = Info(1, -3, 32);
  DWORD line = 0;
  // Bottom-up: scan line 0 is image row 2.
  ASSERT_EQ(GetDIBits(d.DC, d.Bitmap, 0, 1, &line, AsInfo(up), DIB_RGB_COLORS), 1);
  EXPECT_EQ(line, 30u);
  ASSERT_EQ(GetDIBits(d.DC, d.Bitmap, 2, 1, &line, AsInfo(up), DIB_RGB_COLORS), 1);
  EXPECT_EQ(line, 10u);
  ASSERT_EQ(GetDIBits(d.DC, d.Bitmap, 0, 1, &line, AsInfo(down), DIB_RGB_COLORS), 1);
  EXPECT_EQ(line, 10u);
  EXPECT_EQ(GetDIBits(d.DC, d.Bitmap, 3, 1, &line, AsInfo(up), DIB_RGB_COLORS), 0);  // past the end
  DWORD replacement = 99;
  ASSERT_EQ(SetDIBits(d.DC, d.Bitmap, 1, 1, &replacement, AsInfo(up), DIB_RGB_COLORS), 1);
  EXPECT_EQ(d.At(0, 1), 99u);
  // SetDIBitsToDevice with a band: scan lines 1..2 of a bottom-up image are image rows 1 and 0.
  DWORD band[2] = {7, 8};
  TDibDC target(1, 3);
  ASSERT_EQ(SetDIBitsToDevice(target.DC, 0, 0, 1, 3, 0, 0, 1, 2, band, AsInfo(up), DIB_RGB_COLORS), 2);
  EXPECT_EQ(target.At(0, 0), 8u);
  EXPECT_EQ(target.At(0, 1), 7u);
  EXPECT_EQ(target.At(0, 2), 0u);
}
