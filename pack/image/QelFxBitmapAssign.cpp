// TQelFxBitmap::Assign and AssignTo: copies between effect bitmaps and the platform's
// bitmaps, graphics and pictures.
#include "pack/image/QelFxBitmap.h"

#include <cstdlib>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PngImage.h"

SK_CLASS_IMPL(TQelFxBitmap)

namespace {

bool SameSize(const TQelFxBitmap& b, int w, int h) { return !b.Empty() && b.Width() == w && b.Height() == h; }

// Pictures that hold their pixels (and alpha, if any) themselves rather than being drawn: they
// hand them over exactly, so no colour of theirs is mistaken for the magenta key. Icons stay
// drawn through their masks, as metafile-like graphics are.
IBitmapSource* PixelPicture(TGraphic* g) {
  if (auto* png = dynamic_cast<TPngImage*>(g)) return png;
  if (auto* jpeg = dynamic_cast<TJPEGImage*>(g)) return jpeg;
  return nullptr;
}

}  // namespace

void TQelFxBitmap::Assign(TPersistent* Source) {
  // Each source kind sizes this bitmap first; a size that SetSize ignores (a zero dimension)
  // leaves nothing that matches the source, so no pixels are copied then.
  auto sizeTo = [this](int w, int h) {
    SetSize(w, h);
    return SameSize(*this, std::abs(w), std::abs(h));
  };
  auto blockCopy = [&](TBitmap* b) {
    if (sizeTo(b->Width(), b->Height())) {
      BitBlt(FDC, 0, 0, FWidth, FHeight, b->Canvas()->Handle(), 0, 0, SRCCOPY);
    }
  };
  auto drawGraphic = [&](TGraphic* g) {
    if (IBitmapSource* pixels = PixelPicture(g)) {
      TBitmap copy;  // 32 bits with alpha for a picture that has it, else an opaque depth
      pixels->CopyToBitmap(&copy);
      Assign(&copy);
      return;
    }
    if (sizeTo(g->Width(), g->Height())) DrawGraphic(g, Rect(0, 0, FWidth, FHeight));
    SetAlpha(255);
  };

  if (Source && Source->Is<TQelFxBitmap>()) {
    auto* src = static_cast<TQelFxBitmap*>(Source);
    // A source without storage has no pixels to give, but its name and flags still count.
    if (sizeTo(src->Width(), src->Height()) && !src->Empty()) FxMoveLine(src->Bits(), FBits, FWidth * FHeight);
    FName = src->FName;
    FTransparent = src->FTransparent;
    FAlphaBlend = src->FAlphaBlend;
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(Source)) {
    if (bitmap->PixelFormat() == pf32bit && bitmap->HandleType() == bmDIB) {
      if (sizeTo(bitmap->Width(), bitmap->Height())) {
        for (int y = 0; y < FHeight; ++y) {
          std::memcpy(GetScanLine(y), bitmap->ScanLine(y), std::size_t(FWidth) * sizeof(TQelFxColor));
        }
      }
      CheckingAlphaBlend();
    } else {
      blockCopy(bitmap);
      SetAlpha(255);
    }
  } else if (auto* graphic = dynamic_cast<TGraphic*>(Source)) {
    drawGraphic(graphic);
  } else if (auto* picture = dynamic_cast<TPicture*>(Source); picture && picture->Graphic()) {
    if (auto* pictureBitmap = dynamic_cast<TBitmap*>(picture->Graphic())) {
      blockCopy(pictureBitmap);  // alpha stays as the transfer left it
    } else {
      drawGraphic(picture->Graphic());
    }
  } else {
    inherited::Assign(Source);
  }
}

void TQelFxBitmap::AssignTo(TPersistent* Dest) {
  TBitmap* target = nullptr;
  if (auto* picture = dynamic_cast<TPicture*>(Dest)) {
    target = picture->Bitmap();
  } else {
    target = dynamic_cast<TBitmap*>(Dest);
  }
  if (!target) {
    inherited::AssignTo(Dest);
    return;
  }
  target->SetPixelFormat(pf32bit);
  target->SetWidth(FWidth);
  target->SetHeight(FHeight);
  Draw(target->Canvas(), 0, 0);
}
