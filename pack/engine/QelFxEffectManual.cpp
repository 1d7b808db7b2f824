// The two effects that draw whole pictures: Slide (the new picture moves in over the old)
// and Push (the new picture moves in and pushes the old one out). Rotation is the direction.
#include "pack/engine/QelFxAnimationRec.h"
#include "pack/engine/QelFxEffectProcs.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/MathUtils.h"

namespace {

// How far the pictures have travelled: a share of the width for the horizontal directions,
// of the height for the vertical ones.
int Travel(const TQelFxBitmap* Work, TQelFxRotation Rotation, BYTE Percent) {
  const bool vertical = Rotation == krRotate90 || Rotation == krRotate270;
  return MulDiv(vertical ? Work->Height() : Work->Width(), Percent, 100);
}

void DrawIncoming(TQelFxBitmap* Work, TQelFxBitmap* Image, TQelFxRotation Rotation, int A) {
  Image->SetAlphaBlend(true);
  switch (Rotation) {
    case krRotate90: Image->Draw(Work, 0, Work->Height() - A); break;
    case krRotate180: Image->Draw(Work, Work->Width() - A, 0); break;
    case krRotate270: Image->Draw(Work, 0, A - Work->Height()); break;
    default: Image->Draw(Work, A - Work->Width(), 0); break;
  }
}

}  // namespace

void FxSlide(TQelFxBitmap* Work, TQelFxBitmap* Image, TQelFxAnimationRec* Animation, BYTE Percent) {
  const TQelFxRotation rotation = Animation->Rotation();
  DrawIncoming(Work, Image, rotation, Travel(Work, rotation, Percent));
}

void FxPush(TQelFxBitmap* Work, TQelFxBitmap* Image, TQelFxAnimationRec* Animation, BYTE Percent) {
  const TQelFxRotation rotation = Animation->Rotation();
  const int a = Travel(Work, rotation, Percent);
  switch (rotation) {
    case krRotate90: Work->Draw(Work, 0, -a); break;
    case krRotate180: Work->Draw(Work, -a, 0); break;
    case krRotate270: Work->Draw(Work, 0, a); break;
    default: Work->Draw(Work, a, 0); break;
  }
  DrawIncoming(Work, Image, rotation, a);
}
