// TJPEGImage: decoding on load and on setting changes, compression from bitmaps, drawing.
#include "platform/vcl/JpegImage.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/vcl/JpegCodec.h"

// Keeps one picture in up to three forms: compressed bytes in FData, decoded pixels in FDib and a
// drawable bitmap in FBitmap. Decode turns the bytes into pixels and drops the bitmap, which
// Bitmap builds again on demand; Compress goes the other way, from pixels to bytes. Loading and
// the grey and scale setters go through Decode. Code that replaces FDib must also reset FBitmap,
// or drawing shows the previous picture.
SK_CLASS_IMPL(TJPEGImage)

TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::SetWidth(int) { throw EInvalidGraphicOperation("Cannot change the size of a JPEG image"); }
void TJPEGImage::SetHeight(int) { throw EInvalidGraphicOperation("Cannot change the size of a JPEG image"); }

void TJPEGImage::Decode() {
  FBitmap.reset();
  if (FData.empty()) {
    FDib = TDib();
    return;
  }
  // The enum value is the shift: jsQuarter (2) gives a denominator of 4, jsEighth (3) gives 8.
  FDib = ReadJpeg(FData.data(), FData.size(), 1 << FScale);
  if (FGrayscale) {
    for (std::size_t i = 0; i + 2 < FDib.Bits.size(); i += 3) {
      // The weights add up to 256, and 128 rounds before the shift: with only the third byte at
      // 255 the result is (255 * 77 + 128) >> 8 = 77, while white stays 255.
      auto grey = static_cast<std::uint8_t>((FDib.Bits[i] * 29 + FDib.Bits[i + 1] * 150 + FDib.Bits[i + 2] * 77 + 128) >> 8);
      FDib.Bits[i] = FDib.Bits[i + 1] = FDib.Bits[i + 2] = grey;
    }
  }
}

void TJPEGImage::SetGrayscale(bool value) {
  if (value == FGrayscale) return;
  FGrayscale = value;
  Decode();
  Changed(this);
}

void TJPEGImage::SetScale(TJPEGScale value) {
  if (value == FScale) return;
  FScale = value;
  Decode();
  Changed(this);
}

void TJPEGImage::SetCompressionQuality(TJPEGQualityRange value) { FQuality = std::clamp(value, 1, 100); }

void TJPEGImage::Compress() {
  if (FDib.Empty()) return;
  FData = WriteJpeg(FDib, FQuality, FGrayscale);
}

void TJPEGImage::LoadFromStream(TStream* Stream) {
  Progress(this, psStarting, 0, "");
  // Read in full before FData is touched, so a failing read leaves the picture alone.
  std::vector<std::uint8_t> data = ReadRemaining(Stream);
  std::swap(FData, data);
  try {
    Decode();
  } catch (...) {
    std::swap(FData, data);  // a bad file leaves the image as it was
    Decode();
    throw;
  }
  Progress(this, psEnding, 100, "");
  Changed(this);
}

void TJPEGImage::SaveToStream(TStream* Stream) {
  if (FData.empty()) Compress();
  WriteBytes(Stream, FData);
}

void TJPEGImage::Assign(TPersistent* Source) {
  if (!Source) {
    FData.clear();
    Decode();
    Changed(this);
  } else if (auto* jpeg = dynamic_cast<TJPEGImage*>(Source)) {
    FData = jpeg->FData;
    FDib = jpeg->FDib;
    FBitmap.reset();
    FGrayscale = jpeg->FGrayscale;
    FScale = jpeg->FScale;
    FQuality = jpeg->FQuality;
    Changed(this);
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(Source)) {
    TDib dib = bitmap->ToDib();
    FDib = TDib();
    if (!dib.Empty()) {
      // Kept as 24-bit pixels: what decoding the compressed data gives back.
      std::vector<std::uint32_t> px = dib.ToBgra();
      FDib.Allocate(dib.Width, dib.Height, 24);
      for (int y = 0; y < dib.Height; ++y)
        for (int x = 0; x < dib.Width; ++x)
          std::memcpy(FDib.ScanLine(y) + 3 * x, &px[std::size_t(y) * dib.Width + x], 3);
    }
    // Cleared first because Compress returns early without pixels; an empty bitmap would otherwise
    // keep the old picture's bytes.
    FData.clear();
    FBitmap.reset();
    Compress();
    Changed(this);
  } else {
    inherited::Assign(Source);
  }
}

TBitmap* TJPEGImage::Bitmap() {
  if (!FBitmap) {
    // Built once and reused; the pointer handed out is valid until Decode or Assign resets
    // FBitmap.
    FBitmap = std::make_unique<TBitmap>();
    if (!FDib.Empty()) FBitmap->LoadFromDib(FDib);
  }
  return FBitmap.get();
}

void TJPEGImage::CopyToBitmap(TBitmap* Dest) {
  if (FDib.Empty()) {
    Dest->Assign(nullptr);
  } else {
    Dest->LoadFromDib(FDib);
  }
}

void TJPEGImage::Draw(TCanvas* ACanvas, const TRect& Rect) { ACanvas->StretchDraw(Rect, Bitmap()); }
