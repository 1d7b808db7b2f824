// The mask inversions of the "In" effect variants and the row spans of shapes.
#include "pack/engine/QelFxEffectMath.h"

#include <algorithm>
#include <cstring>

namespace {
void InvertCells(BYTE* cells, long count, BYTE value) {
  // Any nonzero cell counts as drawn: with value 128, a cell of 7 becomes 0 and a cell of 0
  // becomes 128.
  for (long i = 0; i < count; ++i) cells[i] = cells[i] != 0 ? 0 : value;
}
}  // namespace

void InvertToValue(BYTE* Mask, int W, int H, BYTE value) { InvertCells(Mask, static_cast<long>(W) * H, value); }

void InvertComplement(BYTE* Mask, int W, int H) {
  const long count = static_cast<long>(W) * H;
  // Keeps the grades of a Smooth mask: 200 becomes 55, not 0.
  for (long i = 0; i < count; ++i) Mask[i] = static_cast<BYTE>(255 - Mask[i]);
}

void FillRowSpan(BYTE* Row, int W, TFxRowSpan Span, BYTE value) {
  const long from = std::max(0L, Span.From), to = std::min(W - 1L, Span.To);
  if (from <= to) std::memset(Row + from, value, static_cast<std::size_t>(to - from + 1));
}

void InvertRowSpan(BYTE* Row, int W, TFxRowSpan Span, BYTE value) {
  const long from = std::clamp(Span.From, 0L, static_cast<long>(W));
  // The lower bound from - 1 makes an empty span split the row without gap or overlap: W = 10 and
  // {5, 2} give to = 4, so cells 0..4 and 5..9 are each inverted once.
  const long to = std::clamp(Span.To, from - 1, W - 1L);
  InvertCells(Row, from, value);
  if (from <= to) std::memset(Row + from, 0, static_cast<std::size_t>(to - from + 1));
  InvertCells(Row + to + 1, W - 1 - to, value);
}
