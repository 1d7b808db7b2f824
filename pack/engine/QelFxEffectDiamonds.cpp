// The diamond family: outlines of growing diamonds in the grid's proportions around the
// centre, and their inversions that close in from the edges, in three flavours.
#include <algorithm>

#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"
#include "pack/engine/QelFxMaskDraw.h"
#include "platform/base/FastPaths.h"

namespace {
void Diamond(BYTE* m, int W, int H, const TFxAspect& aspect, int step, BYTE v) {
  const int cx = W / 2, cy = H / 2, e = aspect.HalfX(step), f = aspect.HalfY(step);
  MaskLine(m, W, H, cx, cy + f, cx - e, cy, v);
  MaskLine(m, W, H, cx - e, cy, cx, cy - f, v);
  MaskLine(m, W, H, cx, cy - f, cx + e, cy, v);
  MaskLine(m, W, H, cx + e, cy, cx, cy + f, v);
}

int DiamondCount(int W, int H, int p) { return MulDiv(p, LongerSide(W, H), 100); }

// The outlines of diamonds 0 .. n of one value fill diamond n: on each row they cover the
// columns between the leftmost and the rightmost cell of diamond n's outline there (the tests
// check this for every percent on many grids).
struct TFilledDiamond {
  int CX, CY, E, F;
  TFilledDiamond(int W, int H, int n)
      : CX(W / 2), CY(H / 2), E(TFxAspect(W, H).HalfX(n)), F(TFxAspect(W, H).HalfY(n)) {}
  TFxRowSpan Span(long y) const {
    const int sides[4][4] = {{CX, CY + F, CX - E, CY}, {CX - E, CY, CX, CY - F},
                             {CX, CY - F, CX + E, CY}, {CX + E, CY, CX, CY + F}};
    TFxRowSpan span{CX, CX - 1L};
    for (const auto& side : sides) {
      const TFxRowSpan part = MaskLineRowSpan(side[0], side[1], side[2], side[3], static_cast<int>(y));
      if (part.From > part.To) continue;
      span = span.From > span.To ? part : TFxRowSpan{std::min(span.From, part.From), std::max(span.To, part.To)};
    }
    return span;
  }
};

void DiamondsOut(BYTE* m, int W, int H, int p, BYTE v) {
  const int n = DiamondCount(W, H, p);
  if (!FastPathsDisabled()) {
    const TFilledDiamond diamond(W, H, n);
    FillRowSpans(m, W, H, v, [&](long y) { return diamond.Span(y); });
    return;
  }
  const TFxAspect aspect(W, H);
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
  if (p != 100 && !FastPathsDisabled()) {
    const TFilledDiamond diamond(W, H, DiamondCount(W, H, 100 - p));
    InvertRowSpans(m, W, H, value, [&](long y) { return diamond.Span(y); });
    return;
  }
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
