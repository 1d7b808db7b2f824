// The diamond family: outlines of growing diamonds in the grid's proportions around the
// centre, and their inversions that close in from the edges, in three flavours.
#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"
#include "pack/engine/QelFxMaskDraw.h"

namespace {
void Diamond(BYTE* m, int W, int H, const TFxAspect& aspect, int step, BYTE v) {
  const int cx = W / 2, cy = H / 2, e = aspect.HalfX(step), f = aspect.HalfY(step);
  MaskLine(m, W, H, cx, cy + f, cx - e, cy, v);
  MaskLine(m, W, H, cx - e, cy, cx, cy - f, v);
  MaskLine(m, W, H, cx, cy - f, cx + e, cy, v);
  MaskLine(m, W, H, cx + e, cy, cx, cy + f, v);
}

void DiamondsOut(BYTE* m, int W, int H, int p, BYTE v) {
  const TFxAspect aspect(W, H);
  const int n = MulDiv(p, LongerSide(W, H), 100);
  for (int d = 0; d <= n; ++d) Diamond(m, W, H, aspect, d, v);
}

void SmoothDiamondsOut(BYTE* m, int W, int H, int p) {
  const TFxAspect aspect(W, H);
  const int n = MulDiv(p, FxRound(LongerSide(W, H) * 2.5L), 100) / 2;
  const TFxSmoothRamp ramp(p, n);
  for (int i = 0; i <= n; ++i) Diamond(m, W, H, aspect, i, ramp.Value(i));
}

bool Skip(int W, int H, BYTE p) { return p == 0 || EmptyGrid(W, H); }

// The "Out" diamonds of 100 - p (none when that is 0); undrawn cells then show value.
void DiamondsIn(BYTE* m, int W, int H, int p, BYTE value) {
  if (p != 100) DiamondsOut(m, W, H, 100 - p, 255);
  InvertToValue(m, W, H, value);
}
}  // namespace

void FxDiamondSlideOut(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (!Skip(Width, Height, Percent)) DiamondsOut(Mask, Width, Height, Percent, 255);
}
void FxDiamondFadeOut(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (!Skip(Width, Height, Percent)) DiamondsOut(Mask, Width, Height, Percent, FadeValue(Percent));
}
void FxDiamondSmoothOut(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (!Skip(Width, Height, Percent)) SmoothDiamondsOut(Mask, Width, Height, Percent);
}
void FxDiamondSlideIn(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (!Skip(Width, Height, Percent)) DiamondsIn(Mask, Width, Height, Percent, 255);
}
void FxDiamondFadeIn(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (!Skip(Width, Height, Percent)) DiamondsIn(Mask, Width, Height, Percent, FadeValue(Percent));
}
void FxDiamondSmoothIn(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (Skip(Width, Height, Percent)) return;
  if (Percent != 100) SmoothDiamondsOut(Mask, Width, Height, 100 - Percent);
  InvertComplement(Mask, Width, Height);
}
