// TQelFxBitmap::Assign and AssignTo: copies between effect bitmaps and the platform's
// bitmaps, graphics and pictures.
#include "pack/image/QelFxBitmap.h"

void TQelFxBitmap::Assign(TPersistent* Source) {
  if (Source && Source->Is<TQelFxBitmap>()) {
    auto* src = static_cast<TQelFxBitmap*>(Source);
    SetSize(src->Width(), src->Height());
    if (Empty() || src->Empty()) return;
    FxMoveLine(src->Bits(), FBits, FWidth * FHeight);
    FName = src->FName;
    FTransparent = src->FTransparent;
    FAlphaBlend = src->FAlphaBlend;
    return;
  }
  inherited::Assign(Source);
}

void TQelFxBitmap::AssignTo(TPersistent* Dest) { inherited::AssignTo(Dest); }
