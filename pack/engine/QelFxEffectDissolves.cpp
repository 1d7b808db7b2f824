// The random pixel dissolves: cells picked by the shared generator from the seed W x H, shown
// at full opacity (Pixel), at the percent's opacity (Pixel fade) or graded by column (Pixel line).
#include "pack/engine/QelFxDissolveOrder.h"
#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"

namespace {
void RevealWith(BYTE* Mask, int W, int H, std::int64_t count, BYTE value) {
  for (std::uint32_t cell : FxPickCells(W, H, count)) Mask[cell] = value;
}
}  // namespace

void FxPixel(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (Percent == 0 || EmptyGrid(Width, Height)) return;
  RevealWith(Mask, Width, Height, FxRound(Percent / 100.0L * Width * Height), 255);
}

void FxPixelFade(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (Percent == 0 || EmptyGrid(Width, Height)) return;
  const std::int64_t cells = static_cast<std::int64_t>(Width) * Height;
  RevealWith(Mask, Width, Height, FxRound(cells * Percent / 100.0L),
             static_cast<BYTE>(FxRound(Percent / 100.0L * 255)));
}

void FxPixelLine(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (Percent == 0 || EmptyGrid(Width, Height)) return;
  const int p = Percent;
  const std::int64_t cells = static_cast<std::int64_t>(Width) * Height;
  const TFxPicks picks = FxPickCells(Width, Height, FxRound(p * cells / 100.0L));
  // Full on the left, fainter toward the right, for the columns the reveal has reached.
  const int lastColumn = FxRound(p / 100.0L * (2 * Width - 1));
  const long double fall = 0.1L * Width / p;
  std::vector<int> columnValue(Width, -1);
  for (int x = 0; x <= lastColumn && x < Width; ++x) {
    int q = FxRound(2 * p - x * fall);
    if (q < 0) q = 0;
    const int value = FxRound(q / 100.0L * 255);
    columnValue[x] = value > 255 ? 255 : value;
  }
  for (std::uint32_t cell : picks) {
    const int value = columnValue[cell % static_cast<std::uint32_t>(Width)];
    if (value >= 0) Mask[cell] = static_cast<BYTE>(value);
  }
}
