// Extreme arguments: huge coordinates and extents, wide pens, empty shapes. None may crash,
// overflow or write outside the surface.
#include "tests/platform/gdi/GdiFixture.h"

#include <climits>
#include <random>

// Feeds drawing calls with values at the limits of int, then checks exact results for wide pens,
// masks, palettes and clipped lines. In this first test the results of the calls inside the loop
// are ignored: the point is that they return and leave a usable DC. The later tests compare pixels
// or return values, and put the old pen or palette back before deleting their own, because a
// selected object cannot be deleted.
TEST(EdgeCases, ExtremeCoordinatesStayInsideTheSurface) {
  TDibDC src(4, 4), dst(4, 4);
  src.Fill(0x00FFFFFF);
  // INT_MIN has no positive counterpart, INT_MIN + 1 negates to exactly INT_MAX, and with one
  // billion a sum of two still fits in an int while a sum of three does not.
  const int big[] = {INT_MIN, INT_MIN + 1, -1000000000, 1000000000, INT_MAX};
  for (int v : big) {
    // Negating INT_MIN would itself overflow, so INT_MAX stands in for it.
    int neg = v == INT_MIN ? INT_MAX : -v;
    BitBlt(dst.DC, v, 0, 4, 4, src.DC, 0, 0, SRCCOPY);
    BitBlt(dst.DC, 0, 0, v, v, src.DC, v, v, SRCCOPY);
    StretchBlt(dst.DC, 0, 0, 4, 4, src.DC, 0, 0, v, v, SRCCOPY);
    StretchBlt(dst.DC, v, v, v, v, src.DC, 0, 0, 4, 4, SRCINVERT);
    PatBlt(dst.DC, v, v, INT_MAX, INT_MAX, PATCOPY);
    RECT r{v, v, INT_MAX, INT_MAX};
    FillRect(dst.DC, &r, HBRUSH(GetStockObject(GRAY_BRUSH)));
    SetWindowOrgEx(dst.DC, v, v, nullptr);
    // The origin is already v, so this asks for v + v, which leaves the int range for INT_MIN and
    // INT_MAX.
    OffsetWindowOrgEx(dst.DC, v, v, nullptr);
    SetPixel(dst.DC, v, v, 0);
    MoveToEx(dst.DC, v, v, nullptr);
    LineTo(dst.DC, neg, v);
    Rectangle(dst.DC, v, v, neg, neg);
    Ellipse(dst.DC, v, v, 3, 3);
    IntersectClipRect(dst.DC, v, v, INT_MAX, INT_MAX);
    // Resets the origin and then the clip; otherwise clips would pile up over the iterations and
    // the later values would draw into an empty region.
    SetWindowOrgEx(dst.DC, 0, 0, nullptr);
    SelectClipRgn(dst.DC, 0);
    HRGN rgn = CreateRectRgn(v, v, INT_MAX, INT_MAX);
    OffsetRgn(rgn, v, v);
    FillRgn(dst.DC, rgn, HBRUSH(GetStockObject(BLACK_BRUSH)));
    DeleteObject(rgn);
  }
  EXPECT_FALSE(CreateEllipticRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX));  // too many rows
  EXPECT_NE(GetPixel(dst.DC, 3, 3), CLR_INVALID);
}

TEST(EdgeCases, WidePenLinesCoverTheirSquaresAndEllipsesTheirRing) {
  TDibDC d(12, 12);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(d.DC, pen);
  MoveToEx(d.DC, 2, 5, nullptr);
  // The pen covers a 3x3 square around each point, the end point included: centres 2 to 8 on row 5
  // fill columns 1 to 9 and rows 4 to 6.
  LineTo(d.DC, 8, 5);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      EXPECT_EQ(d.At(x, y) != 0, x >= 1 && x <= 9 && y >= 4 && y <= 6) << x << "," << y;
  // The default white brush would fill the inside and hide whether the ring has the right
  // thickness.
  SelectObject(d.DC, GetStockObject(NULL_BRUSH));
  d.Fill(0);
  Ellipse(d.DC, 0, 0, 12, 12);
  EXPECT_EQ(d.At(6, 6), 0u);           // hollow brush
  EXPECT_EQ(d.At(6, 0), 0x00FFFFFFu);  // the pen is centred on the outline: rows -1 to 1
  EXPECT_EQ(d.At(6, 1), 0x00FFFFFFu);
  EXPECT_EQ(d.At(6, 2), 0u);
  SelectObject(d.DC, old);
  DeleteObject(pen);
  // Half of this width added to a coordinate already comes near the int limit, and the pen is wide
  // enough to cover the whole surface.
  HPEN huge = CreatePen(PS_SOLID, INT_MAX, RGB(0, 0, 255));
  old = SelectObject(d.DC, huge);
  MoveToEx(d.DC, 0, 0, nullptr);
  LineTo(d.DC, 5, 5);
  Rectangle(d.DC, 2, 2, 4, 4);
  EXPECT_EQ(d.At(11, 11), 0x000000FFu);
  SelectObject(d.DC, old);
  DeleteObject(huge);
}

TEST(EdgeCases, MaskBltChoosesTheOperationByMaskBit) {
  TDibDC src(4, 1), dst(4, 1);
  src.Fill(0x00111111);
  dst.Fill(0x00222222);
  // The four mask pixels are the high bits of 0xA0; the second byte pads the row to the 2 bytes
  // that CreateBitmap expects.
  BYTE bits[2] = {0xA0, 0};  // 1 0 1 0
  HBITMAP mask = CreateBitmap(4, 1, 1, 1, bits);
  ASSERT_TRUE(MaskBlt(dst.DC, 0, 0, 4, 1, src.DC, 0, 0, mask, 0, 0, MAKEROP4(SRCCOPY, DSTINVERT)));
  EXPECT_EQ(dst.At(0, 0), 0x00111111u);
  // A 0 bit picks DSTINVERT, which turns each 0x22 into 0xDD while the unused top byte is expected
  // to stay 0.
  EXPECT_EQ(dst.At(1, 0), 0x00DDDDDDu);
  EXPECT_EQ(dst.At(2, 0), 0x00111111u);
  HBITMAP color = CreateCompatibleBitmap(0, 4, 1);
  EXPECT_FALSE(MaskBlt(dst.DC, 0, 0, 4, 1, src.DC, 0, 0, color, 0, 0, SRCCOPY));  // mask must be mono
  DeleteObject(mask);
  DeleteObject(color);
}

TEST(EdgeCases, PalettesAndDeviceCaps) {
  PALETTEENTRY entries[3] = {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}};
  // LOGPALETTE already contains one entry, so three colours need room for only two more.
  std::vector<BYTE> buffer(sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY));
  auto* log = reinterpret_cast<LOGPALETTE*>(buffer.data());
  log->palVersion = 0x300;
  log->palNumEntries = 3;
  std::memcpy(log->palPalEntry, entries, sizeof entries);
  HPALETTE pal = CreatePalette(log);
  ASSERT_TRUE(pal);
  EXPECT_EQ(GetNearestPaletteIndex(pal, RGB(10, 200, 30)), 1u);
  EXPECT_EQ(GetPaletteEntries(pal, 0, 0, nullptr), 3u);
  PALETTEENTRY got[3];
  // Five entries are requested from index 1, but only 1 and 2 exist, so the count is cut to 2 and
  // got[1] is the blue entry.
  EXPECT_EQ(GetPaletteEntries(pal, 1, 5, got), 2u);
  EXPECT_EQ(got[1].peBlue, 255);
  TDibDC d(2, 2);
  HPALETTE old = SelectPalette(d.DC, pal, FALSE);
  EXPECT_EQ(old, HPALETTE(GetStockObject(DEFAULT_PALETTE)));
  EXPECT_FALSE(DeleteObject(pal));  // selected
  SelectPalette(d.DC, old, FALSE);
  EXPECT_TRUE(DeleteObject(pal));
  EXPECT_EQ(GetPaletteEntries(HPALETTE(GetStockObject(DEFAULT_PALETTE)), 0, 0, nullptr), 16u);
  EXPECT_EQ(GetDeviceCaps(d.DC, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(d.DC, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(d.DC, LOGPIXELSY), 96);
  EXPECT_TRUE(GetDeviceCaps(d.DC, RASTERCAPS) & RC_STRETCHBLT);
  HDC mono = CreateCompatibleDC(0);
  // The DC still holds its initial monochrome bitmap, and the depth it reports follows that
  // bitmap.
  EXPECT_EQ(GetDeviceCaps(mono, BITSPIXEL), 1);
  DeleteDC(mono);
}

// Clipping skips the steps outside the clip box; the pixels and dash phase inside must be those
// of the unclipped line.
TEST(EdgeCases, ClippedLinesDrawTheSamePixelsAsUnclippedOnes) {
  // The fixed seed repeats the same lines on each run, so a failing trial number can be
  // reproduced.
  std::mt19937 random(5);
  for (int trial = 0; trial < 200; ++trial) {
    TDibDC whole(20, 20), clipped(20, 20);
    HPEN pen = CreatePen(trial % 2 ? PS_DASHDOT : PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ oldWhole = SelectObject(whole.DC, pen), oldClipped = SelectObject(clipped.DC, pen);
    // Opaque mode would fill the dash gaps with the default background, which is white like the
    // pen, and a wrong dash phase would go unnoticed.
    SetBkMode(whole.DC, TRANSPARENT);
    SetBkMode(clipped.DC, TRANSPARENT);
    // Coordinates run from -20 to 39 around a 20-pixel surface, so lines may start, end or lie
    // wholly outside.
    auto coord = [&] { return int(random() % 60) - 20; };
    int x0 = coord(), y0 = coord(), x1 = coord(), y1 = coord();
    TRect clip{int(random() % 20), int(random() % 20), int(random() % 20), int(random() % 20)};
    // Random edges may come in the wrong order. Equal edges make an empty clip, and then no pixel
    // may be drawn at all.
    if (clip.Left > clip.Right) std::swap(clip.Left, clip.Right);
    if (clip.Top > clip.Bottom) std::swap(clip.Top, clip.Bottom);
    IntersectClipRect(clipped.DC, clip.Left, clip.Top, clip.Right, clip.Bottom);
    for (HDC dc : {whole.DC, clipped.DC}) {
      MoveToEx(dc, x0, y0, nullptr);
      LineTo(dc, x1, y1);
    }
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        ASSERT_EQ(clipped.At(x, y), clip.Contains({x, y}) ? whole.At(x, y) : 0u)
            << "trial " << trial << " pixel " << x << "," << y;
    SelectObject(whole.DC, oldWhole);
    SelectObject(clipped.DC, oldClipped);
    DeleteObject(pen);
  }
}
