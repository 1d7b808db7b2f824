// Test pictures for the effect bitmap tests.
#pragma once

#include "pack/image/QelFxBitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Graphic.h"

// Pixel (x, y) := Alpha | 0x00yyxx, so every pixel names the place it came from.
inline void FillPattern(TQelFxBitmap& b, TQelFxColor Alpha = 0xFF000000) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, Alpha | TQelFxColor(y << 8 | x));
}

// A platform graphic of one colour drawn over the rectangle it is given.
class TSolidGraphic : public TGraphic {
  SK_CLASS(TSolidGraphic, TGraphic)
 public:
  explicit TSolidGraphic(int w = 0, int h = 0, TColor c = clBlack) : FW(w), FH(h), FColor(c) {}
  // Pictures hold copies made by class and Assign.
  void Assign(TPersistent* Source) override;
  int Width() const override { return FW; }
  int Height() const override { return FH; }
  void SetWidth(int v) override { FW = v; }
  void SetHeight(int v) override { FH = v; }
  bool Empty() const override { return FW == 0 || FH == 0; }
  void LoadFromStream(TStream*) override {}
  void SaveToStream(TStream*) override {}

 protected:
  void Draw(TCanvas* ACanvas, const TRect& R) override {
    ACanvas->Brush()->SetColor(FColor);
    ACanvas->FillRect(R);
  }

 private:
  int FW, FH;
  TColor FColor;
};
