// The random pixel dissolves: cells picked by the shared generator from the seed W x H, shown
// at full opacity (Pixel), at the percent's opacity (Pixel fade) or graded by column (Pixel line).
#include <algorithm>
#include <vector>

#include "pack/engine/QelFxDissolveOrder.h"
#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"

namespace {
// A revealed cell (255) takes value, the others keep what the mask holds: branch-free, so
// that one straight pass over the grid replaces writing the revealed cells one by one.
inline BYTE Merge(BYTE mask, BYTE revealed, BYTE value) {
  return static_cast<BYTE>((revealed & value) | (~revealed & mask));
}

void RevealWith(BYTE* Mask, int W, int H, std::int64_t count, BYTE value) {
  const TFxRevealed revealed = FxRevealCells(W, H, count);
  const BYTE* r = revealed.Cells();
  const long cells = static_cast<long>(W) * H;
  for (long i = 0; i < cells; ++i) Mask[i] = Merge(Mask[i], r[i], value);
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
  const TFxRevealed revealed = FxRevealCells(Width, Height, FxRound(p * cells / 100.0L));
  // Full on the left, fainter toward the right, for the columns the reveal has reached.
  const int reached = std::min(Width, FxRound(p / 100.0L * (2 * Width - 1)) + 1);
  const long double fall = 0.1L * Width / p;
  std::vector<BYTE> columnValue(reached);
  for (int x = 0; x < reached; ++x) {
    int q = FxRound(2 * p - x * fall);
    if (q < 0) q = 0;
    const int value = FxRound(q / 100.0L * 255);
    columnValue[x] = static_cast<BYTE>(value > 255 ? 255 : value);
  }
  for (int y = 0; y < Height; ++y) {
    const long start = static_cast<long>(y) * Width;
    const BYTE* r = revealed.Cells() + start;
    BYTE* row = Mask + start;
    for (int x = 0; x < reached; ++x) row[x] = Merge(row[x], r[x], columnValue[x]);
  }
}
