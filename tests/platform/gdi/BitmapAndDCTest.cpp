// DIB section layouts, memory DCs, selection and object descriptions.
#include "tests/platform/gdi/GdiFixture.h"

// Creates GDI objects through the public calls, then reads the outcome back through GetObject,
// GetPixel or the surface memory itself. Many of the surfaces come from TDibDC, which pairs a DC
// with its DIB section and exposes Bits, Stride and At, so what GDI reports can be compared with
// the stored bytes. Selection ties an object's lifetime to a DC: a selected bitmap cannot be
// deleted, so tests put the original object back before they clean up.
TEST(DibSection, RowsArePaddedToFourBytesAndOrientationFollowsTheHeightSign) {
  struct Case {
    // The stride is width times bpp, rounded up to 32 bits: 33 pixels at 1 bpp need 33 bits, so 8
    // bytes, and 5 pixels at 24 bpp need 15 bytes, so 16.
    int width, bpp, stride;
  } cases[] = {{3, 1, 4}, {33, 1, 8}, {3, 4, 4}, {9, 4, 8}, {5, 8, 8}, {3, 24, 12}, {5, 24, 16}, {7, 32, 28}};
  for (const Case& c : cases) {
    for (bool bottomUp : {false, true}) {
      TDibDC d(c.width, 4, c.bpp, bottomUp);
      ASSERT_TRUE(d.Bitmap) << c.width << "x" << c.bpp;
      DIBSECTION ds{};
      ASSERT_EQ(GetObject(d.Bitmap, sizeof ds, &ds), int(sizeof ds));
      EXPECT_EQ(ds.dsBm.bmWidthBytes, c.stride) << c.width << "x" << c.bpp;
      EXPECT_EQ(ds.dsBm.bmBits, d.Bits);
      EXPECT_EQ(ds.dsBm.bmBitsPixel, c.bpp);
      EXPECT_EQ(ds.dsBmih.biHeight, bottomUp ? 4 : -4);
      EXPECT_EQ(ds.dsBmih.biWidth, c.width);
    }
  }
}

TEST(DibSection, BottomUpMemoryRowZeroIsTheImageBottom) {
  TDibDC d(4, 3, 32, true);
  SetPixel(d.DC, 1, 0, RGB(10, 20, 30));  // image top row
  // With three bottom-up rows, image row 0 is memory row 2, hence the offset of two strides.
  DWORD* lastMemoryRow = reinterpret_cast<DWORD*>(d.Bits + 2 * d.Stride);
  // A COLORREF keeps red in its low byte but a 32-bit DIB keeps blue there, so 10, 20, 30 is
  // stored as 0x0A, 0x14, 0x1E from the high end down.
  EXPECT_EQ(lastMemoryRow[1], 0x000A141Eu);
  EXPECT_EQ(GetPixel(d.DC, 1, 0), RGB(10, 20, 30));
}

TEST(DibSection, BadHeadersFail) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, 4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  // Starts as a non-null value so that the null check further down proves that failing calls clear
  // the pointer.
  void* bits = reinterpret_cast<void*>(1);
  // Applies one change to a fresh copy of a valid header, so a failure can only come from that
  // change.
  auto with = [&](auto change) {
    BITMAPINFO copy = info;
    change(copy.bmiHeader);
    return CreateDIBSection(0, &copy, DIB_RGB_COLORS, &bits, nullptr, 0);
  };
  EXPECT_FALSE(with([](BITMAPINFOHEADER& h) { h.biWidth = 0; }));
  EXPECT_FALSE(with([](BITMAPINFOHEADER& h) { h.biHeight = 0; }));
  EXPECT_FALSE(with([](BITMAPINFOHEADER& h) { h.biBitCount = 7; }));
  EXPECT_FALSE(with([](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; }));
  EXPECT_FALSE(with([](BITMAPINFOHEADER& h) { h.biSize = 12; }));
  // At 4 bytes per pixel this needs 40,000,000,000 bytes, more than a 32-bit size can hold.
  EXPECT_FALSE(with([](BITMAPINFOHEADER& h) { h.biWidth = 100000, h.biHeight = 100000; }));
  EXPECT_FALSE(with([](BITMAPINFOHEADER& h) { h.biWidth = 0x7FFFFFFF, h.biHeight = 1; }));
  // The height is INT_MIN, whose magnitude does not fit in an int, so it cannot simply be negated
  // as other top-down heights can.
  EXPECT_FALSE(with([](BITMAPINFOHEADER& h) { h.biWidth = 1, h.biHeight = -0x7FFFFFFF - 1; }));
  EXPECT_FALSE(CreateBitmap(0x7FFFFFFF, 1, 1, 32, nullptr));
  EXPECT_FALSE(CreateBitmap(0x40000000, 0x40000000, 1, 1, nullptr));
  EXPECT_FALSE(CreateCompatibleBitmap(0, 100000, 100000));
  EXPECT_EQ(bits, nullptr);
  EXPECT_FALSE(CreateDIBSection(0, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0));
}

TEST(MemoryDC, StartsWithAOneByOneMonochromeBitmap) {
  HDC dc = CreateCompatibleDC(0);
  BITMAP bm{};
  ASSERT_EQ(GetObject(GetCurrentObject(dc, OBJ_BITMAP), sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmHeight, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(GetObjectType(dc), OBJ_MEMDC);
  // A compatible bitmap of that DC is monochrome too; of the screen it is 32-bit.
  HBITMAP mono = CreateCompatibleBitmap(dc, 10, 2);
  HBITMAP color = CreateCompatibleBitmap(0, 10, 2);
  ASSERT_EQ(GetObject(mono, sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmBitsPixel, 1);
  // Rows of a plain bitmap are padded to 2 bytes, not 4: 10 bits take 2 bytes here, where a DIB
  // section would use 4.
  EXPECT_EQ(bm.bmWidthBytes, 2);
  EXPECT_EQ(bm.bmBits, nullptr);
  ASSERT_EQ(GetObject(color, sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmBitsPixel, 32);
  EXPECT_EQ(bm.bmWidthBytes, 40);
  DIBSECTION ds{};
  // The returned size tells the two kinds apart: even with room for a DIBSECTION, a plain bitmap
  // fills in just the BITMAP part.
  EXPECT_EQ(GetObject(color, sizeof ds, &ds), int(sizeof(BITMAP)));  // not a DIB section
  DeleteObject(mono);
  DeleteObject(color);
  DeleteDC(dc);
}

TEST(MemoryDC, SelectObjectReturnsThePreviousObjectAndBitmapsSelectOnce) {
  HDC a = CreateCompatibleDC(0), b = CreateCompatibleDC(0);
  HBITMAP bmp = CreateCompatibleBitmap(0, 4, 4);
  HGDIOBJ original = SelectObject(a, bmp);
  EXPECT_TRUE(original);
  EXPECT_FALSE(SelectObject(b, bmp));  // already selected into a
  EXPECT_FALSE(DeleteObject(bmp));     // still selected: refused, stays valid
  EXPECT_EQ(GetObjectType(bmp), OBJ_BITMAP);
  EXPECT_EQ(SelectObject(a, original), HGDIOBJ(bmp));
  EXPECT_TRUE(SelectObject(b, bmp));
  // The original bitmap is back in a at this point, yet b must accept it too: DeleteObject(bmp)
  // below succeeds only once b has let bmp go.
  SelectObject(b, original);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HGDIOBJ oldBrush = SelectObject(a, brush);
  EXPECT_EQ(oldBrush, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetCurrentObject(a, OBJ_BRUSH), HGDIOBJ(brush));
  SelectObject(a, oldBrush);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(bmp));
  DeleteDC(a);
  DeleteDC(b);
}

TEST(Handles, StaleAndWrongKindHandlesFailSafely) {
  HBITMAP bmp = CreateCompatibleBitmap(0, 2, 2);
  HDC dc = CreateCompatibleDC(0);
  ASSERT_TRUE(DeleteObject(bmp));
  EXPECT_FALSE(DeleteObject(bmp));
  EXPECT_EQ(GetObjectType(bmp), 0u);
  EXPECT_FALSE(SelectObject(dc, bmp));
  BITMAP bm{};
  EXPECT_EQ(GetObject(bmp, sizeof bm, &bm), 0);
  HBITMAP fresh = CreateCompatibleBitmap(0, 2, 2);  // may reuse the slot, never the handle
  EXPECT_NE(fresh, bmp);
  // The old handle must still fail when a new bitmap may occupy its slot, or it would delete an
  // object it does not own.
  EXPECT_FALSE(DeleteObject(bmp));
  // A bitmap handle passed as a DC, a DC passed as an object to delete, and garbage values.
  EXPECT_FALSE(BitBlt(HDC(fresh.Value), 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
  // A DC is released by DeleteDC, which still succeeds below because this refusal leaves the DC
  // intact.
  EXPECT_FALSE(DeleteObject(dc));
  EXPECT_EQ(GetPixel(HDC(0xDEADBEEFu), 0, 0), CLR_INVALID);
  EXPECT_FALSE(SelectObject(HDC(0u), GetStockObject(BLACK_PEN)));
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));  // ignored
  EXPECT_EQ(GetObjectType(GetStockObject(BLACK_BRUSH)), OBJ_BRUSH);
  DeleteObject(fresh);
}

TEST(BitBlt, CopyBetween32BitSurfacesKeepsAllFourBytes) {
  TDibDC src(8, 8), dst(8, 8);
  // Each pixel encodes its own position, y in the second byte and x in the lowest, and the 0x80 on
  // top shows whether the unused fourth byte survives the copy.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) src.At(x, y) = DWORD(0x80000000u | (y << 8) | x);
  dst.Fill(0x11111111);
  ASSERT_TRUE(BitBlt(dst.DC, 2, 3, 4, 2, src.DC, 1, 1, SRCCOPY));
  EXPECT_EQ(dst.At(2, 3), 0x80000101u);
  // The last pixel of the 4x2 block: destination (5, 4) is 3 right and 1 down from the start, so
  // it reads source (4, 2).
  EXPECT_EQ(dst.At(5, 4), 0x80000204u);
  EXPECT_EQ(dst.At(1, 3), 0x11111111u);
  EXPECT_EQ(dst.At(6, 3), 0x11111111u);
  EXPECT_EQ(dst.At(2, 5), 0x11111111u);
}

TEST(BitBlt, NeverWritesOutsideTheSurface) {
  TDibDC src(4, 4), dst(4, 4);
  src.Fill(0xFF00FF00);
  // Destination -2 pairs with source -5, so destination x reads source x - 3 and only (3, 3) has a
  // source pixel, namely (0, 0).
  EXPECT_TRUE(BitBlt(dst.DC, -2, -2, 100, 100, src.DC, -5, -5, SRCCOPY));
  EXPECT_TRUE(BitBlt(dst.DC, 2, 2, 0x7FFFFFF0, 0x7FFFFFF0, src.DC, 0, 0, SRCCOPY));
  EXPECT_EQ(dst.At(3, 3), 0xFF00FF00u);  // from source (1, 1)
  EXPECT_EQ(dst.At(0, 0), 0u);           // source (-3, -3) lies outside: left alone
}

TEST(BitBlt, WholeRowCopiesKeepRowOrderInBothOrientations) {
  for (bool bottomUp : {false, true}) {
    TDibDC src(4, 6, 32, bottomUp), dst(4, 6, 32, bottomUp);
    for (int y = 0; y < 6; ++y) SetPixel(src.DC, 0, y, RGB(0, 0, BYTE(y + 1)));
    // Full-width rows lie back to back in memory, and a bottom-up block begins there with its last
    // image row. Source rows 2 to 4 land on rows 1 to 3, so destination row 1 must hold the value
    // 3.
    ASSERT_TRUE(BitBlt(dst.DC, 0, 1, 4, 3, src.DC, 0, 2, SRCCOPY));
    EXPECT_EQ(GetPixel(dst.DC, 0, 0), 0u);
    for (int y = 1; y < 4; ++y) EXPECT_EQ(GetPixel(dst.DC, 0, y), RGB(0, 0, BYTE(y + 2))) << bottomUp;
    EXPECT_EQ(GetPixel(dst.DC, 0, 4), 0u);
  }
}
