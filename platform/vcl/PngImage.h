// TPngImage: a PNG picture held as 32-bit straight-alpha pixels, drawn blended over the canvas.
#pragma once

#include "platform/vcl/Bitmap.h"

class TPngImage : public TGraphic, public IBitmapSource {
  SK_CLASS(TPngImage, TGraphic)
 public:
  TPngImage();

  void Assign(TPersistent* Source) override;
  int Width() const override { return FDib.Width; }
  int Height() const override { return FDib.Height; }
  // Resizing starts a new, fully transparent picture.
  void SetWidth(int value) override { SetSize(value, FDib.Height); }
  void SetHeight(int value) override { SetSize(FDib.Width, value); }
  void SetSize(int width, int height);
  bool Empty() const override { return FDib.Empty(); }

  // The pixels (32 bits, top row first), for reading and writing.
  TDib& Pixels() { return FDib; }

  void LoadFromStream(TStream* Stream) override;
  void SaveToStream(TStream* Stream) override;
  // Fills Dest as pf32bit with the colours and alpha.
  void CopyToBitmap(TBitmap* Dest) override;

 protected:
  void Draw(TCanvas* ACanvas, const TRect& Rect) override;

 private:
  TDib FDib;
};
