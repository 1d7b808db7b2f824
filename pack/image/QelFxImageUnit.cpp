// Start-up and shutdown of the image unit.
#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxBitmapRegistry.h"
#include "pack/image/QelFxTransparentBlt.h"

void InitFxImageUnit() {
  // The processor test and the routine set come together; the keyed transfer's lookup does not
  // depend on them.
  InitFxTransparentBlt();
  InitFxPixelRoutines();
}

void FinalizeFxImageUnit() {
  FinalizeFxTransparentBlt();
  FreeFxBitmapRegistry();
}
