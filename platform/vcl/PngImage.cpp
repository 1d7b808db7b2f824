// TPngImage: loading, saving, assignment from bitmaps and blended drawing.
#include "platform/vcl/PngImage.h"

#include "platform/vcl/AlphaDraw.h"
#include "platform/vcl/PngCodec.h"

// Keeps a PNG picture as one raster, FDib, that loading, assignment and resizing replace and that
// saving, copying and drawing read. The stream methods leave the format itself to ReadPng and
// WritePng. Each replacement is followed by Changed, and sources other than PNG images and bitmaps
// go to the inherited Assign.
SK_CLASS_IMPL(TPngImage)

TPngImage::TPngImage() { FTransparent = true; }

void TPngImage::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    FDib = TDib();
  } else {
    FDib.Allocate(width, height, 32);
  }
  Changed(this);
}

void TPngImage::LoadFromStream(TStream* Stream) {
  std::vector<std::uint8_t> data = ReadRemaining(Stream);
  // ReadPng throws before the assignment, so a bad stream leaves the old picture in place.
  FDib = ReadPng(data.data(), data.size());
  Changed(this);
}

void TPngImage::SaveToStream(TStream* Stream) {
  // An empty picture writes nothing, since WritePng would throw for it.
  if (!FDib.Empty()) WriteBytes(Stream, WritePng(FDib));
}

void TPngImage::Assign(TPersistent* Source) {
  if (!Source) {
    FDib = TDib();
    Changed(this);
  } else if (auto* png = dynamic_cast<TPngImage*>(Source)) {
    FDib = png->FDib;
    Changed(this);
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(Source)) {
    TDib dib = bitmap->ToDib();
    if (dib.Empty()) {
      FDib = TDib();
    } else {
      // A 32-bit DIB brings its alpha; any other bitmap is opaque.
      bool keepAlpha = bitmap->PixelFormat() == pf32bit && bitmap->HandleType() == bmDIB;
      std::vector<std::uint32_t> px = dib.ToBgra();
      if (!keepAlpha) {
        // Forces alpha to 255: 0x00112233 becomes 0xFF112233.
        for (auto& v : px) v |= 0xFF000000u;
      }
      FDib = TDib::FromBgra(dib.Width, dib.Height, px.data());
    }
    Changed(this);
  } else {
    inherited::Assign(Source);
  }
}

void TPngImage::CopyToBitmap(TBitmap* Dest) {
  if (FDib.Empty()) {
    Dest->Assign(nullptr);
  } else {
    Dest->LoadFromDib(FDib);
  }
}

void TPngImage::Draw(TCanvas* ACanvas, const TRect& Rect) { DrawAlphaBlended(ACanvas, Rect, FDib); }
