// The pack's units started and stopped in order.
#include "pack/designer/QelFxPackUnits.h"

#include "foundation/QelClass.h"
#include "pack/capture/QelFxGrabClass.h"
#include "pack/components/QelFxAnimation.h"
#include "pack/engine/QelFxEffect.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/Picture.h"

// Starts the units, the animation unit last among them, then registers one JPEG class under both
// of its file extensions so that pictures can load either.
TQelFxPackUnits::TQelFxPackUnits() {
  InitQelApplication();
  InitFxImageUnit();
  InitFxEffectUnit();
  InitFxGrabClassUnit();
  InitFxAnimationUnit();
  TPicture::RegisterFileFormat("jpeg", "JPEG Image File", TJPEGImage::StaticClass());
  TPicture::RegisterFileFormat("jpg", "JPEG Image File", TJPEGImage::StaticClass());
}

// Undoes the five unit start-ups in exact reverse, so a unit added to the constructor needs its
// counterpart at the mirrored place here.
TQelFxPackUnits::~TQelFxPackUnits() {
  DoneFxAnimationUnit();
  FinalizeFxGrabUnit();
  DoneFxEffectUnit();
  FinalizeFxImageUnit();
  DoneQelApplication();
}
