// TJPEGImage: a JPEG picture kept as its compressed data and drawn through a 24-bit bitmap
// decoded from it (in grey and at a reduced scale on request).
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/Bitmap.h"

enum TJPEGScale { jsFullSize, jsHalf, jsQuarter, jsEighth };
using TJPEGQualityRange = int;  // 1 to 100

class TJPEGImage : public TGraphic, public IBitmapSource {
  SK_CLASS(TJPEGImage, TGraphic)
 public:
  TJPEGImage() = default;
  ~TJPEGImage() override;

  void Assign(TPersistent* Source) override;
  int Width() const override { return FDib.Width; }
  int Height() const override { return FDib.Height; }
  // EInvalidGraphicOperation: a JPEG image takes its size from its data.
  void SetWidth(int value) override;
  void SetHeight(int value) override;
  bool Empty() const override { return FDib.Empty(); }

  bool Grayscale() const { return FGrayscale; }
  void SetGrayscale(bool value);
  TJPEGScale Scale() const { return FScale; }
  void SetScale(TJPEGScale value);
  // Used when the image is compressed from pixels (after assigning a bitmap).
  TJPEGQualityRange CompressionQuality() const { return FQuality; }
  void SetCompressionQuality(TJPEGQualityRange value);
  // Compresses the pixels again with the current settings.
  void Compress();

  void LoadFromStream(TStream* Stream) override;
  void SaveToStream(TStream* Stream) override;
  // The decoded picture (pf24bit), owned by the image.
  TBitmap* Bitmap();
  void CopyToBitmap(TBitmap* Dest) override;

 protected:
  void Draw(TCanvas* ACanvas, const TRect& Rect) override;

 private:
  void Decode();

  std::vector<std::uint8_t> FData;
  TDib FDib;
  std::unique_ptr<TBitmap> FBitmap;
  bool FGrayscale = false;
  TJPEGScale FScale = jsFullSize;
  TJPEGQualityRange FQuality = 90;
};
