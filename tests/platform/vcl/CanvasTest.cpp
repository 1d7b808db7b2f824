/*
 * Draws into small in-memory bitmaps and compares exact pixels, with further tests of font sizes,
 * change notices, locking and palettes. In the typical path Marked fills a 32-bit bitmap, a test
 * sets the canvas's pen, brush or font and draws, and At reads the raw word back. Those words are
 * 0xAARRGGBB while TColor keeps red in its low byte, so clRed reads back as 0x00FF0000. The
 * marker's full alpha tells untouched pixels from drawn ones, whose alpha becomes 0.
 */
#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"
#include "platform/vcl/Bitmap.h"

namespace {

// Works for pf32bit bitmaps only, since the row is read as 32-bit words. Nothing checks x or y, so
// callers must stay inside the bitmap.
std::uint32_t At(TBitmap& b, int x, int y) { return static_cast<std::uint32_t*>(b.ScanLine(y))[x]; }

// A 32-bit bitmap whose pixels all hold a marker value with full alpha.
std::unique_ptr<TBitmap> Marked(int w, int h, std::uint32_t marker = 0xFF123456) {
  auto b = std::make_unique<TBitmap>(w, h, pf32bit);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) static_cast<std::uint32_t*>(b->ScanLine(y))[x] = marker;
  return b;
}

TEST(Font, SizeAndHeightFollowPixelsPerInch) {
  TFont font;
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 8);
  // The height is minus size * 96 / 72, rounded: 8 gives 10.67, so -11, and 10 gives 13.33, so
  // -13. Reading the size back rounds again: 13 * 72 / 96 = 9.75, so 10.
  const std::pair<int, int> sizes[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {24, -32}};
  for (auto [size, height] : sizes) {
    font.SetSize(size);
    EXPECT_EQ(font.Height(), height) << size;
    EXPECT_EQ(font.Size(), size);
  }
  font.SetPixelsPerInch(120);
  // At 120 pixels per inch the same 12 points give 12 * 120 / 72 = 20.
  font.SetSize(12);
  EXPECT_EQ(font.Height(), -20);
}

TEST(Font, ChangesNotifyAndRecreateTheHandle) {
  TFont font;
  int changes = 0;
  font.OnChange = [&](TObject*) { ++changes; };
  HFONT first = font.Handle();
  ASSERT_TRUE(first);
  EXPECT_EQ(font.Handle(), first);
  font.SetStyle({fsBold});
  font.SetName("Arial");
  font.SetName("Arial");  // unchanged: no notice
  EXPECT_EQ(changes, 2);
  LOGFONT lf;
  // The handle is fetched anew here, because the one in first predates the bold style and the new
  // name.
  ASSERT_EQ(GetObject(font.Handle(), sizeof lf, &lf), int(sizeof lf));
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(LogFontFace(lf), "Arial");
  TFont copy;
  copy.Assign(&font);
  EXPECT_EQ(copy.Name(), "Arial");
  EXPECT_TRUE(copy.Style().Contains(fsBold));
}

TEST(Canvas, ShapesWriteColourWithAlphaZeroAtKnownPixels) {
  auto b = Marked(8, 6);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clRed);
  // Covers pixels 1 and 2 in both directions.
  c->FillRect(Rect(1, 1, 3, 3));
  EXPECT_EQ(At(*b, 1, 1), 0x00FF0000u);
  EXPECT_EQ(At(*b, 2, 2), 0x00FF0000u);
  EXPECT_EQ(At(*b, 3, 3), 0xFF123456u);  // right and bottom are exclusive

  c->Brush()->SetStyle(bsClear);
  c->Pen()->SetColor(clBlue);
  // The outline lies on columns 4 and 7 and rows 0 and 3, inside the exclusive right and bottom
  // edges.
  c->Rectangle(4, 0, 8, 4);
  EXPECT_EQ(At(*b, 4, 0), 0x000000FFu);
  EXPECT_EQ(At(*b, 7, 3), 0x000000FFu);
  EXPECT_EQ(At(*b, 5, 1), 0xFF123456u);  // a clear brush leaves the inside

  c->Pen()->SetColor(clLime);  // changing the selected pen must reach the next call
  c->MoveTo(0, 5);
  c->LineTo(3, 5);
  EXPECT_EQ(At(*b, 0, 5), 0x0000FF00u);
  EXPECT_EQ(At(*b, 2, 5), 0x0000FF00u);
  EXPECT_EQ(At(*b, 3, 5), 0xFF123456u);  // the end point is not drawn
  EXPECT_EQ(c->PenPos(), Point(3, 5));

  c->SetPixels(7, 5, clYellow);
  EXPECT_EQ(c->Pixels(7, 5), clYellow);
  EXPECT_EQ(c->Pixels(100, 100), static_cast<TColor>(CLR_INVALID));
}

TEST(Canvas, TextIsDrawnInTheFontColour) {
  TBitmap b(60, 20, pf32bit);
  TCanvas* c = b.Canvas();
  c->Brush()->SetColor(clWhite);
  // A white ground means that the dark pixels counted below can only come from the text.
  c->FillRect(Rect(0, 0, 60, 20));
  c->Font()->SetColor(clBlack);
  // Set only after the fill, which needs the solid white brush; from here on the text leaves its
  // background alone.
  c->Brush()->SetStyle(bsClear);
  c->TextOut(2, 2, "Wg");
  TSize extent = c->TextExtent("Wg");
  EXPECT_GT(extent.cx, 4);
  EXPECT_GT(extent.cy, 4);
  EXPECT_EQ(c->PenPos().X, 2 + extent.cx);
  int dark = 0;
  // Tests the low byte, blue, against half intensity, so softened glyph edges count only where
  // they are mostly black.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x) dark += (At(b, x, y) & 0xFF) < 0x80;
  EXPECT_GT(dark, 5);
  EXPECT_EQ(At(b, 59, 19), 0x00FFFFFFu);
}

// Raw drawing through Handle() sees what the canvas was given, as the canvas's own calls do.
TEST(Canvas, HandleCarriesTheFontPenAndBrush) {
  // Gives both canvases the same state, so that a difference can only come from how the drawing is
  // called. The clear style comes last because FillRect needs the solid brush.
  auto setUp = [](TCanvas* c) {
    c->Brush()->SetColor(clWhite);
    c->FillRect(Rect(0, 0, 80, 30));
    c->Font()->SetSize(16);
    c->Font()->SetStyle({fsBold});
    c->Font()->SetColor(clMaroon);
    c->Pen()->SetColor(clRed);
    c->Brush()->SetStyle(bsClear);
  };
  TBitmap byCanvas(80, 30, pf32bit), byHandle(80, 30, pf32bit);
  setUp(byCanvas.Canvas());
  byCanvas.Canvas()->TextOut(2, 2, "Wg");
  byCanvas.Canvas()->MoveTo(0, 28);
  byCanvas.Canvas()->LineTo(80, 28);
  setUp(byHandle.Canvas());
  const HDC dc = byHandle.Canvas()->Handle();
  // These are the GDI functions, which use whatever font, pen and brush the device context holds;
  // the settings were made before Handle() was called.
  TextOut(dc, 2, 2, "Wg");
  MoveToEx(dc, 0, 28, nullptr);
  LineTo(dc, 80, 28);
  int differ = 0, maroon = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 80; ++x) {
      differ += At(byHandle, x, y) != At(byCanvas, x, y);
      maroon += At(byCanvas, x, y) == 0x00800000u;
    }
  // Proves that text was really drawn in the font colour; two blank bitmaps would also have no
  // differences.
  EXPECT_GT(maroon, 10);
  EXPECT_EQ(differ, 0);
}

TEST(Canvas, LockingAndMissingHandle) {
  TCanvas c;
  EXPECT_FALSE(c.HandleAllocated());
  EXPECT_THROW(c.FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);
  c.Lock();
  // The lock is re-entrant: the thread that holds it gets it again, and each successful call needs
  // its own Unlock.
  EXPECT_TRUE(c.TryLock());
  EXPECT_EQ(c.LockCount(), 2);
  c.Unlock();
  c.Unlock();
  EXPECT_EQ(c.LockCount(), 0);
}

TEST(Canvas, DrawCopiesAndStretchesBitmaps) {
  TBitmap src(2, 2, pf32bit);
  const std::uint32_t px[4] = {0x80010203, 0xFF040506, 0x00070809, 0x400A0B0C};
  // Fills row by row: i = 2 goes to row 1, column 0.
  for (int i = 0; i < 4; ++i) static_cast<std::uint32_t*>(src.ScanLine(i / 2))[i % 2] = px[i];
  auto dst = Marked(6, 4);
  dst->Canvas()->Draw(0, 0, &src);
  EXPECT_EQ(At(*dst, 0, 0), px[0]);  // 32-bit to 32-bit keeps alpha
  EXPECT_EQ(At(*dst, 1, 1), px[3]);
  // Doubles the 2x2 source, so each source pixel becomes a 2x2 block. Target (4, 1) maps to source
  // ((4 - 2) / 2, 1 / 2) = (1, 0), which is px[1].
  dst->Canvas()->StretchDraw(Rect(2, 0, 6, 4), &src);
  EXPECT_EQ(At(*dst, 2, 0), px[0]);
  EXPECT_EQ(At(*dst, 3, 1), px[0]);
  EXPECT_EQ(At(*dst, 5, 3), px[3]);
  EXPECT_EQ(At(*dst, 4, 1), px[1]);

  TBitmap rgb(1, 1, pf24bit);
  std::uint8_t* p = static_cast<std::uint8_t*>(rgb.ScanLine(0));
  // 24-bit pixels are stored blue, green, red, hence 0x332211 below.
  p[0] = 0x11, p[1] = 0x22, p[2] = 0x33;
  dst->Canvas()->Draw(0, 3, &rgb);
  EXPECT_EQ(At(*dst, 0, 3), 0x00332211u);  // 24 to 32 bits: alpha 0
}

TEST(Canvas, TransparentBitmapsLeaveTheirKeyColour) {
  TBitmap src(2, 1, pf32bit);
  src.Canvas()->SetPixels(0, 0, clRed);
  src.Canvas()->SetPixels(1, 0, clFuchsia);
  src.SetTransparentColor(clFuchsia);
  src.SetTransparent(true);
  // The getter returns the key colour with the 0x02000000 bit set, so it never equals the plain
  // colour that was passed in.
  EXPECT_EQ(src.TransparentColor(), clFuchsia | 0x02000000);
  auto dst = Marked(2, 1);
  dst->Canvas()->Draw(0, 0, &src);
  EXPECT_EQ(At(*dst, 0, 0) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(At(*dst, 1, 0), 0xFF123456u);
  // Automatic mode drops the fuchsia set above; the bitmap has a single row, so its bottom-left
  // pixel is the red one at (0, 0).
  src.SetTransparentMode(tmAuto);  // bottom-left pixel
  EXPECT_EQ(src.TransparentColor(), clRed | 0x02000000);
}

TEST(Canvas, CopyRectUsesCopyMode) {
  auto a = Marked(2, 2, 0xFF0000FF), b = Marked(2, 2, 0xFFFFFFFF);
  b->Canvas()->SetCopyMode(cmSrcAnd);
  // The mode of the destination canvas applies: white AND blue, 0xFFFFFF & 0x0000FF, leaves blue.
  b->Canvas()->CopyRect(Rect(0, 0, 1, 1), a->Canvas(), Rect(1, 1, 2, 2));
  EXPECT_EQ(At(*b, 0, 0) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(At(*b, 1, 1), 0xFFFFFFFFu);
}

}  // namespace

namespace {

TEST(Canvas, HatchAndPatternBrushes) {
  TBitmap pattern(2, 2, pf32bit);
  const std::uint32_t px[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF};
  for (int i = 0; i < 4; ++i) static_cast<std::uint32_t*>(pattern.ScanLine(i / 2))[i % 2] = px[i];
  auto dst = Marked(4, 4);
  dst->Canvas()->Brush()->SetBitmap(&pattern);
  dst->Canvas()->FillRect(Rect(0, 0, 4, 4));
  // The pattern repeats every two pixels from the bitmap's corner: (3, 2) takes px[0 * 2 + 1],
  // green.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(At(*dst, x, y), px[(y % 2) * 2 + x % 2]) << x << "," << y;

  auto hatched = Marked(8, 8);
  TBrush* brush = hatched->Canvas()->Brush();
  brush->SetColor(clRed);
  brush->SetStyle(bsHorizontal);
  hatched->Canvas()->FillRect(Rect(0, 0, 8, 8));
  int red = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) red += At(*hatched, x, y) == 0x00FF0000u;
  EXPECT_EQ(red, 8);  // one line of an 8x8 hatch cell, in the brush colour
}

TEST(Canvas, TextRectClipsToItsRectangle) {
  TBitmap b(40, 20, pf32bit);
  TCanvas* c = b.Canvas();
  c->Brush()->SetColor(clWhite);
  c->FillRect(Rect(0, 0, 40, 20));
  c->Brush()->SetColor(clYellow);
  c->Font()->SetColor(clBlack);
  c->TextRect(Rect(0, 0, 10, 20), 0, 0, "WWWWWWWW");
  EXPECT_EQ(At(b, 30, 10), 0x00FFFFFFu);  // beyond the rectangle
  EXPECT_EQ(At(b, 9, 19) & 0xFFFFFF, 0xFFFF00u);  // the rectangle is filled first
  // Passed as a variable because tfCalcRect writes the measured size back into it; the width
  // shrinks from 100 to that of the text.
  TRect calc = Rect(0, 0, 100, 0);
  c->TextRect(calc, "one two", {tfCalcRect, tfSingleLine});
  EXPECT_EQ(calc.Width(), c->TextWidth("one two"));
}

TEST(Canvas, DrawingOnABitmapCanvasNotifiesTheBitmap) {
  TBitmap b(2, 2, pf32bit);
  int changes = 0, canvasChanging = 0;
  b.OnChange = [&](TObject*) { ++changes; };
  b.Canvas()->OnChanging = [&](TObject*) { ++canvasChanging; };
  b.Canvas()->FillRect(Rect(0, 0, 1, 1));
  b.Canvas()->SetPixels(1, 1, clRed);
  // One notice for each of the two drawing calls, on the bitmap as on its canvas.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(canvasChanging, 2);
}

TEST(Bitmap, PalettedBitmapsKeepIndicesWhenThePaletteChanges) {
  TBitmap b(2, 1, pf8bit);
  static_cast<std::uint8_t*>(b.ScanLine(0))[0] = 1;
  // LOGPALETTE already contains one entry, so this leaves room for one more than the two used.
  std::vector<std::uint8_t> buffer(sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY));
  auto* log = reinterpret_cast<LOGPALETTE*>(buffer.data());
  log->palVersion = 0x300;
  log->palNumEntries = 2;
  log->palPalEntry[0] = {0, 0, 0, 0};
  log->palPalEntry[1] = {0xFF, 0x80, 0x00, 0};
  b.SetPalette(CreatePalette(log));
  EXPECT_EQ(static_cast<std::uint8_t*>(b.ScanLine(0))[0], 1);
  // The colour table holds 0x00RRGGBB, whereas Pixels returns a TColor with red lowest, so the
  // same entry appears in two byte orders.
  EXPECT_EQ(b.ColorTable()[1], 0xFF8000u);
  EXPECT_EQ(b.Canvas()->Pixels(0, 0), static_cast<TColor>(RGB(0xFF, 0x80, 0x00)));
  PALETTEENTRY e[2];
  ASSERT_EQ(GetPaletteEntries(b.Palette(), 0, 2, e), 2u);
  EXPECT_EQ(e[1].peRed, 0xFF);
  EXPECT_TRUE(TBitmap(2, 2, pf1bit).Monochrome());
}

}  // namespace

namespace {

TEST(Canvas, FilledShapesUseBrushInsideAndPenOnTheOutline) {
  auto b = Marked(12, 12);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clRed);
  c->Pen()->SetColor(clBlue);
  c->Ellipse(0, 0, 7, 7);
  EXPECT_EQ(At(*b, 3, 3), 0x00FF0000u);
  EXPECT_EQ(At(*b, 3, 0), 0x000000FFu);
  EXPECT_EQ(At(*b, 0, 0), 0xFF123456u);  // the corner lies outside the ellipse
  c->Pen()->SetStyle(psClear);
  c->Brush()->SetColor(clLime);
  // With the clear pen only the brush paints. The slanted edge runs along x + y = 17, so (7, 7) is
  // inside and (10, 10) outside.
  c->Polygon({Point(6, 6), Point(11, 6), Point(6, 11)});
  EXPECT_EQ(At(*b, 7, 7), 0x0000FF00u);
  EXPECT_EQ(At(*b, 10, 10), 0xFF123456u);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmXor);
  c->Pen()->SetColor(clWhite);
  // XOR with white flips each colour bit: 0x123456 ^ 0xFFFFFF = 0xEDCBA9.
  c->Polyline({Point(0, 11), Point(3, 11)});
  EXPECT_EQ(At(*b, 1, 11), 0x00EDCBA9u);  // colour bytes inverted, alpha written as 0
}

}  // namespace
