#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"
#include "platform/vcl/Bitmap.h"

namespace {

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
  const std::pair<int, int> sizes[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {24, -32}};
  for (auto [size, height] : sizes) {
    font.SetSize(size);
    EXPECT_EQ(font.Height(), height) << size;
    EXPECT_EQ(font.Size(), size);
  }
  font.SetPixelsPerInch(120);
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
  c->FillRect(Rect(1, 1, 3, 3));
  EXPECT_EQ(At(*b, 1, 1), 0x00FF0000u);
  EXPECT_EQ(At(*b, 2, 2), 0x00FF0000u);
  EXPECT_EQ(At(*b, 3, 3), 0xFF123456u);  // right and bottom are exclusive

  c->Brush()->SetStyle(bsClear);
  c->Pen()->SetColor(clBlue);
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
  c->FillRect(Rect(0, 0, 60, 20));
  c->Font()->SetColor(clBlack);
  c->Brush()->SetStyle(bsClear);
  c->TextOut(2, 2, "Wg");
  TSize extent = c->TextExtent("Wg");
  EXPECT_GT(extent.cx, 4);
  EXPECT_GT(extent.cy, 4);
  EXPECT_EQ(c->PenPos().X, 2 + extent.cx);
  int dark = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x) dark += (At(b, x, y) & 0xFF) < 0x80;
  EXPECT_GT(dark, 5);
  EXPECT_EQ(At(b, 59, 19), 0x00FFFFFFu);
}

TEST(Canvas, LockingAndMissingHandle) {
  TCanvas c;
  EXPECT_FALSE(c.HandleAllocated());
  EXPECT_THROW(c.FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);
  c.Lock();
  EXPECT_TRUE(c.TryLock());
  EXPECT_EQ(c.LockCount(), 2);
  c.Unlock();
  c.Unlock();
  EXPECT_EQ(c.LockCount(), 0);
}

TEST(Canvas, DrawCopiesAndStretchesBitmaps) {
  TBitmap src(2, 2, pf32bit);
  const std::uint32_t px[4] = {0x80010203, 0xFF040506, 0x00070809, 0x400A0B0C};
  for (int i = 0; i < 4; ++i) static_cast<std::uint32_t*>(src.ScanLine(i / 2))[i % 2] = px[i];
  auto dst = Marked(6, 4);
  dst->Canvas()->Draw(0, 0, &src);
  EXPECT_EQ(At(*dst, 0, 0), px[0]);  // 32-bit to 32-bit keeps alpha
  EXPECT_EQ(At(*dst, 1, 1), px[3]);
  dst->Canvas()->StretchDraw(Rect(2, 0, 6, 4), &src);
  EXPECT_EQ(At(*dst, 2, 0), px[0]);
  EXPECT_EQ(At(*dst, 3, 1), px[0]);
  EXPECT_EQ(At(*dst, 5, 3), px[3]);
  EXPECT_EQ(At(*dst, 4, 1), px[1]);

  TBitmap rgb(1, 1, pf24bit);
  std::uint8_t* p = static_cast<std::uint8_t*>(rgb.ScanLine(0));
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
  EXPECT_EQ(src.TransparentColor(), clFuchsia | 0x02000000);
  auto dst = Marked(2, 1);
  dst->Canvas()->Draw(0, 0, &src);
  EXPECT_EQ(At(*dst, 0, 0) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(At(*dst, 1, 0), 0xFF123456u);
  src.SetTransparentMode(tmAuto);  // bottom-left pixel
  EXPECT_EQ(src.TransparentColor(), clRed | 0x02000000);
}

TEST(Canvas, CopyRectUsesCopyMode) {
  auto a = Marked(2, 2, 0xFF0000FF), b = Marked(2, 2, 0xFFFFFFFF);
  b->Canvas()->SetCopyMode(cmSrcAnd);
  b->Canvas()->CopyRect(Rect(0, 0, 1, 1), a->Canvas(), Rect(1, 1, 2, 2));
  EXPECT_EQ(At(*b, 0, 0) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(At(*b, 1, 1), 0xFFFFFFFFu);
}

}  // namespace
