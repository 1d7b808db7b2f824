// The splash window's outline and its mask: black (index 0) inside, white (index 15) outside.
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Colors.h"
#include "tools/demo-pictures/DemoPictureSet.h"

namespace {

// Defines the window outline once, as a rounded body joined with a round bulge, and samples it at
// pixel centres for a mask with hard edges.
constexpr float kBodyTop = 20, kCorner = 30;

}  // namespace

TInside SplashShape(float inset) {
  // The corner radius shrinks with the inset, so corner centres stay put and an inset outline runs
  // parallel: 1.5 turns radius 30 into 28.5.
  TInside body = RoundRectShape(inset, kBodyTop + inset, kSplashWidth - inset, kSplashHeight - inset, kCorner - inset);
  TInside bulge = Disc(kSplashBulgeX, kSplashBulgeY, kSplashBulgeRadius - inset);
  return [body, bulge](float x, float y) { return body(x, y) || bulge(x, y); };
}

std::unique_ptr<TBitmap> DrawSplashMask() {
  auto mask = std::make_unique<TBitmap>(kSplashWidth, kSplashHeight, pf4bit);
  TCanvas* canvas = mask->Canvas();
  canvas->Brush()->SetColor(clWhite);
  canvas->FillRect(TRect{0, 0, kSplashWidth, kSplashHeight});
  TInside inside = SplashShape(0);
  for (int y = 0; y < kSplashHeight; ++y) {
    for (int x = 0; x < kSplashWidth; ++x) {
      if (inside(x + 0.5f, y + 0.5f)) canvas->SetPixels(x, y, clBlack);
    }
  }
  return mask;
}
