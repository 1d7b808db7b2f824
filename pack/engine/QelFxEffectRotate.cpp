// The rotating sweep: lines from the bottom-left cell whose far end runs up the right edge
// and then leftward along the top edge, in the Slide, Fade and Smooth flavours.
#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"
#include "pack/engine/QelFxMaskDraw.h"

namespace {
void Sweep(BYTE* m, int W, int H, int p, BYTE v) {
  const int c = MulDiv(W + H, p, 100);
  for (int i = 0; i <= c; ++i) {
    if (i < H)
      MaskLine(m, W, H, 0, H - 1, W - 1, H - i, v);
    else
      MaskLine(m, W, H, 0, H - 1, W - (c - i), 0, v);
  }
}
}  // namespace

void FxRotateSlide(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (Percent != 0 && !EmptyGrid(Width, Height)) Sweep(Mask, Width, Height, Percent, 255);
}

void FxRotateFade(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (Percent != 0 && !EmptyGrid(Width, Height)) Sweep(Mask, Width, Height, Percent, FadeValue(Percent));
}

void FxRotateSmooth(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (Percent == 0 || EmptyGrid(Width, Height)) return;
  const int W = Width, H = Height, n = MulDiv(2 * (W + H), Percent, 100);
  const TFxSmoothRamp ramp(Percent, n);
  // Lines past W + H point beyond the top-left corner and only touch the cells near the pivot.
  for (int i = 0; i <= n; ++i) {
    if (i < H)
      MaskLine(Mask, W, H, 0, H - 1, W - 1, H - i, ramp.Value(i));
    else
      MaskLine(Mask, W, H, 0, H - 1, W + H - i, 0, ramp.Value(i));
  }
}
