// Stream: columns pour down from the top, one row per pass, each after its own delay drawn
// from the shared generator (seed W x H) and smoothed with its neighbours.
#include <vector>

#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"
#include "platform/base/Random.h"

void FxStream(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (EmptyGrid(Width, Height)) return;
  const int W = Width, H = Height;
  std::vector<int> head(W), floor(W, H - 1);
  SetRandSeed(static_cast<std::uint32_t>(static_cast<std::int64_t>(W) * H));
  for (int x = 0; x < W; ++x) head[x] = -static_cast<int>(Random(80));
  // Each round averages a delay with its neighbours, the left one already updated.
  for (int j = 1; j <= 8; ++j) {
    if (W < 2 * j + 1) continue;
    for (int x = j; x <= W - 1 - j; ++x) head[x] = (head[x - 1] + 2 * head[x] + head[x + 1]) / 4;
  }
  const int passes = MulDiv(H + 79, Percent, 100) + 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (int x = 0; x < W; ++x) {
      if (floor[x] < head[x]) {
        head[x] = 0;
        --floor[x];
      } else {
        if (head[x] >= 0) Mask[static_cast<long>(head[x]) * W + x] = 255;
        ++head[x];
      }
    }
  }
}
