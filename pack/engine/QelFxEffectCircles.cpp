// The circle family: filled discs and closing rings built from rings of consecutive radii,
// around the grid's centre or its bottom-left cell, in the Slide, Fade and Smooth flavours.
#include <algorithm>
#include <cstring>
#include <vector>

#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"
#include "pack/engine/QelFxMaskDraw.h"
#include "platform/base/FastPaths.h"

namespace {
void Rings(BYTE* m, int W, int H, int cx, int cy, int from, int to, BYTE v) {
  for (int r = from; r <= to; ++r) MaskCircle(m, W, H, cx, cy, r, v);
}

// Rings from .. R of one value fill a band: on the rows cy +- b (b <= R) exactly the column
// offsets from the nearest one ring `from` draws on that row (0 on the rows it does not reach)
// out to e, the farthest offset that ring R itself draws there (the tests check the disc,
// from = 0, for every R up to FxRingBoundLimit, and the bands of every percent on many grids).
// So two writes per row replace R - from + 1 rings.
void Band(BYTE* m, int W, int H, int cx, int cy, int from, int R, BYTE v) {
  if (R > FxRingBoundLimit || FastPathsDisabled()) {
    Rings(m, W, H, cx, cy, from, R, v);
    return;
  }
  std::vector<int> reach(static_cast<std::size_t>(R) + 1, 0), nearest(static_cast<std::size_t>(R) + 1, 0);
  WalkRing(R, [&](int a, int b) {
    reach[b] = std::max(reach[b], a + 1);
    reach[a] = std::max(reach[a], b + 1);
  });
  if (from > 0) {
    std::fill(nearest.begin(), nearest.begin() + from + 1, R + 1);
    WalkRing(from, [&](int a, int b) {
      nearest[b] = std::min(nearest[b], a);
      nearest[a] = std::min(nearest[a], b);
    });
  }
  auto fillRow = [&](long row, int near, int far) {
    if (row < 0 || row >= H) return;
    BYTE* line = m + row * W;
    FillRowSpan(line, W, {static_cast<long>(cx) + near, static_cast<long>(cx) + far}, v);
    FillRowSpan(line, W, {static_cast<long>(cx) - far, static_cast<long>(cx) - near}, v);
  };
  for (int b = 0; b <= R; ++b) {
    fillRow(static_cast<long>(cy) + b, nearest[b], reach[b]);
    if (b != 0) fillRow(static_cast<long>(cy) - b, nearest[b], reach[b]);
  }
}

void Disc(BYTE* m, int W, int H, int cx, int cy, int R, BYTE v) { Band(m, W, H, cx, cy, 0, R, v); }

// A disc from the centre; unlike the Smooth members it draws its radius-0 cells at 0 percent.
void DiscOut(BYTE* m, int W, int H, int p, BYTE v) {
  Disc(m, W, H, W / 2, H / 2, MulDiv(GridDiagonal(W, H), p, 100) / 2, v);
}

// A band that closes in from the corners toward the centre.
void RingIn(BYTE* m, int W, int H, int p, BYTE v) {
  const int d = GridDiagonal(W, H), n = MulDiv(d, p, 100) / 2, e = d / 2;
  Band(m, W, H, W / 2, H / 2, e - n, e, v);
}

void DiscFromCorner(BYTE* m, int W, int H, int p, BYTE v) {
  Disc(m, W, H, 0, H - 1, MulDiv(GridDiagonal(W, H), p, 100), v);
}

// Smooth rings around (cx, cy) reaching factor x the diagonal at 100 percent.
void SmoothRings(BYTE* m, int W, int H, int p, int cx, int cy, long double factor) {
  const int n = MulDiv(GridDiagonal(W, H, factor), p, 100);
  const TFxSmoothRamp ramp(p, n);
  for (int i = 0; i <= n; ++i) MaskCircle(m, W, H, cx, cy, i, ramp.Value(i));
}

void SmoothDiscOut(BYTE* m, int W, int H, int p) { SmoothRings(m, W, H, p, W / 2, H / 2, 0.9L); }
}  // namespace

void FxCircleSlideOut(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (!EmptyGrid(Width, Height)) DiscOut(Mask, Width, Height, Percent, 255);
}
void FxCircleFadeOut(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (!EmptyGrid(Width, Height)) DiscOut(Mask, Width, Height, Percent, FadeValue(Percent));
}
void FxCircleSmoothOut(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (Percent != 0 && !EmptyGrid(Width, Height)) SmoothDiscOut(Mask, Width, Height, Percent);
}
void FxCircleSlideIn(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (!EmptyGrid(Width, Height)) RingIn(Mask, Width, Height, Percent, 255);
}
void FxCircleFadeIn(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (!EmptyGrid(Width, Height)) RingIn(Mask, Width, Height, Percent, FadeValue(Percent));
}
void FxCircleSmoothIn(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (Percent == 0 || EmptyGrid(Width, Height)) return;
  if (Percent != 100) SmoothDiscOut(Mask, Width, Height, 100 - Percent);
  InvertComplement(Mask, Width, Height);
}
void FxCircleSlide(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (!EmptyGrid(Width, Height)) DiscFromCorner(Mask, Width, Height, Percent, 255);
}
void FxCircleFade(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (!EmptyGrid(Width, Height)) DiscFromCorner(Mask, Width, Height, Percent, FadeValue(Percent));
}
void FxCircleSmooth(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (Percent != 0 && !EmptyGrid(Width, Height)) SmoothRings(Mask, Width, Height, Percent, 0, Height - 1, 1.5L);
}
