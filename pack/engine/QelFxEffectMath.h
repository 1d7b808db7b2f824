// Arithmetic shared by the effect families: extended-precision rounding, the grid's aspect
// factors, the flavour values, the graded value rule of the Smooth flavour, mask inversions
// and shapes written as one span per row.
#pragma once

#include <cmath>

#include "platform/base/MathUtils.h"
#include "platform/base/Types.h"

// Nearest integer, halves to even, of a value computed in extended precision.
inline int FxRound(long double value) { return static_cast<int>(std::nearbyint(value)); }

// The factors that turn a step into half-axes of the grid's proportions: the longer side
// advances by one per step, the shorter by its ratio to the longer.
struct TFxAspect {
  long double X, Y;
  TFxAspect(int W, int H)
      : X(H < W ? 1.0L : static_cast<long double>(W) / H),
        Y(H < W ? static_cast<long double>(H) / W : 1.0L) {}
  int HalfX(int step) const { return FxRound(step * X); }
  int HalfY(int step) const { return FxRound(step * Y); }
};

inline int LongerSide(int W, int H) { return H < W ? W : H; }
inline int GridDiagonal(int W, int H, long double factor = 1.0L) {
  return FxRound(std::sqrt(static_cast<long double>(W) * W + static_cast<long double>(H) * H) *
                 factor);
}

// Value of the Fade flavour: the revealed area at p percent opacity.
inline BYTE FadeValue(int p) { return static_cast<BYTE>(MulDiv(p, 255, 100)); }

// The Smooth flavour's value of line i of the lines 0 .. n: falls linearly from
// MulDiv(2p, 255, 100) to 0, capped at 255, and 255 throughout at 100 percent.
class TFxSmoothRamp {
 public:
  TFxSmoothRamp(int p, int n) : FPercent(p), FStep(n == 0 ? 2.0L * p : 2.0L * p / n) {}
  BYTE Value(int i) const {
    if (FPercent == 100) return 255;
    int g = MulDiv(FxRound(2 * FPercent - i * FStep), 255, 100);
    return static_cast<BYTE>(g < 0 ? 0 : g > 255 ? 255 : g);
  }

 private:
  int FPercent;
  long double FStep;
};

// The "In" variants draw the "Out" shape of 100 - p and swap drawn and undrawn cells.
void InvertToValue(BYTE* Mask, int W, int H, BYTE value);  // drawn -> 0, undrawn -> value
void InvertComplement(BYTE* Mask, int W, int H);            // every cell -> 255 - cell

inline bool EmptyGrid(int W, int H) { return W <= 0 || H <= 0; }

// The columns From .. To of one row (none when From > To), not yet clipped to the grid.
struct TFxRowSpan {
  long From, To;
};

// Shapes with one span per row, written a row at a time: SpanOf(y) gives row y's span.
// Fill: the span's cells -> value. Invert: as drawing the shape with 255 and then
// InvertToValue, the span's cells -> 0 and the others -> 0 where drawn before, else value.
void FillRowSpan(BYTE* Row, int W, TFxRowSpan Span, BYTE value);
void InvertRowSpan(BYTE* Row, int W, TFxRowSpan Span, BYTE value);
template <class SpanOf>
void FillRowSpans(BYTE* Mask, int W, int H, BYTE value, SpanOf spanOf) {
  for (int y = 0; y < H; ++y) FillRowSpan(Mask + static_cast<long>(y) * W, W, spanOf(y), value);
}
template <class SpanOf>
void InvertRowSpans(BYTE* Mask, int W, int H, BYTE value, SpanOf spanOf) {
  for (int y = 0; y < H; ++y) InvertRowSpan(Mask + static_cast<long>(y) * W, W, spanOf(y), value);
}
