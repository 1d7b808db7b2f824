// TImageList: images cut from a strip, masks by colour and by mask bitmap, exact masked
// drawing, the embossed disabled look, GetBitmap, and the errors of bad images and indexes.
#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/vcl/ImgList.h"

namespace {

// A strip of Count 16 x 16 cells on a red ground, cell i with a blue 4 x 4 square at (i, i).
std::unique_ptr<TBitmap> Strip(int Count) {
  auto bmp = std::make_unique<TBitmap>(16 * Count, 16, pf24bit);
  TCanvas* c = bmp->Canvas();
  c->Brush()->SetColor(clRed);
  c->FillRect(Rect(0, 0, 16 * Count, 16));
  c->Brush()->SetColor(clBlue);
  for (int i = 0; i < Count; ++i) c->FillRect(Bounds(16 * i + i, i, 4, 4));
  return bmp;
}

std::unique_ptr<TBitmap> WhiteCanvas() {
  auto b = std::make_unique<TBitmap>(40, 40, pf32bit);
  b->Canvas()->Brush()->SetColor(clWhite);
  b->Canvas()->FillRect(Rect(0, 0, 40, 40));
  return b;
}

TEST(ImageList, AddMaskedCutsAStripAndDrawsOnlyThePixelsThatShow) {
  TImageList list(nullptr);
  EXPECT_EQ(list.Width(), 16);
  EXPECT_EQ(list.Height(), 16);
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  auto strip = Strip(3);
  EXPECT_EQ(list.AddMasked(strip.get(), clRed), 0);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(changes, 1);

  auto target = WhiteCanvas();
  list.Draw(target->Canvas(), 10, 20, 2);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      bool square = x >= 12 && x < 16 && y >= 22 && y < 26;
      ASSERT_EQ(target->Canvas()->Pixels(x, y), square ? clBlue : clWhite) << x << "," << y;
    }
}

TEST(ImageList, MaskBitmapAndDefaultMaskColour) {
  TImageList list(nullptr);
  auto strip = Strip(1);
  // A mask that hides everything but the left half.
  TBitmap mask(16, 16, pf24bit);
  mask.Canvas()->Brush()->SetColor(clWhite);
  mask.Canvas()->FillRect(Rect(0, 0, 16, 16));
  mask.Canvas()->Brush()->SetColor(clBlack);
  mask.Canvas()->FillRect(Rect(0, 0, 8, 16));
  list.Add(strip.get(), &mask);
  list.AddMasked(strip.get(), clDefault);  // the bottom-left pixel: red
  list.Add(strip.get(), nullptr);          // every pixel shows
  auto target = WhiteCanvas();
  for (int i = 0; i < 3; ++i) list.Draw(target->Canvas(), 0, 12 * i, i);
  TCanvas* c = target->Canvas();
  EXPECT_EQ(c->Pixels(7, 10), clRed);
  EXPECT_EQ(c->Pixels(8, 10), clWhite);
  EXPECT_EQ(c->Pixels(0, 12), clBlue);  // image 1's square at (0, 0)
  EXPECT_EQ(c->Pixels(5, 12 + 5), clWhite);
  EXPECT_EQ(c->Pixels(15, 24 + 11), clRed);
}

TEST(ImageList, DisabledImagesAreTheirDarkPixelsEmbossed) {
  TImageList list(nullptr);
  auto strip = Strip(1);
  list.AddMasked(strip.get(), clRed);
  auto target = WhiteCanvas();
  list.Draw(target->Canvas(), 0, 0, 0, false);
  TCanvas* c = target->Canvas();
  EXPECT_EQ(c->Pixels(0, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(c->Pixels(3, 3), ColorToRGB(clBtnShadow));
  EXPECT_EQ(c->Pixels(4, 4), ColorToRGB(clBtnHighlight));  // the highlight copy, one pixel down right
  EXPECT_EQ(c->Pixels(4, 0), ColorToRGB(clWhite));
}

TEST(ImageList, GetBitmapClearAndSizeChanges) {
  TImageList list(nullptr);
  auto strip = Strip(2);
  list.AddMasked(strip.get(), clNone);
  TBitmap out;
  list.GetBitmap(1, &out);
  EXPECT_EQ(out.Width(), 16);
  EXPECT_EQ(out.Canvas()->Pixels(1, 1), clBlue);
  EXPECT_EQ(out.Canvas()->Pixels(0, 0), clRed);
  list.Delete(0);
  EXPECT_EQ(list.Count(), 1);
  list.SetWidth(8);  // a new size empties the list
  EXPECT_EQ(list.Count(), 0);
  list.AddMasked(strip.get(), clNone);
  EXPECT_EQ(list.Count(), 4);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(ImageList, BadImagesAndIndexesRaiseClearErrors) {
  TImageList list(nullptr);
  TBitmap empty;
  auto message = [](auto&& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.Message();
    }
    return String("no error");
  };
  EXPECT_EQ(message([&] { list.Add(nullptr, nullptr); }), "Invalid image");
  EXPECT_EQ(message([&] { list.AddMasked(&empty, clRed); }), "Invalid image size");
  EXPECT_EQ(message([&] { list.Delete(0); }), "Invalid ImageList Index");
  EXPECT_EQ(message([&] { list.GetBitmap(-1, &empty); }), "Invalid ImageList Index");
  auto target = WhiteCanvas();
  list.Draw(target->Canvas(), 0, 0, 7);  // nothing to draw, no error
  EXPECT_EQ(target->Canvas()->Pixels(0, 0), clWhite);
}

}  // namespace
