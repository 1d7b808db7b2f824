// Stream: columns pour down from the top, one row per pass, each after its own delay drawn
// from the shared generator (seed W x H) and smoothed with its neighbours.
#include <algorithm>
#include <vector>

#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"
#include "platform/base/FastPaths.h"
#include "platform/base/Random.h"

namespace {
// The passes as they run: a column's head falls one row per pass from its delay; past the
// column's floor it starts again at the top and the floor rises by one.
void PourPassByPass(BYTE* Mask, int W, int H, std::vector<int>& head, int passes) {
  std::vector<int> floor(W, H - 1);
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

// The same cells row by row: every later fall only rewrites rows the first one wrote, so a
// column holds 255 from the top down to the row its first fall reached, passes - 1 + head.
void PourRowByRow(BYTE* Mask, int W, int H, const std::vector<int>& head, int passes) {
  std::vector<int> lastRow(W);
  int deepest = -1;
  for (int x = 0; x < W; ++x) {
    lastRow[x] = passes - 1 + head[x];
    deepest = std::max(deepest, lastRow[x]);
  }
  for (int y = 0; y <= deepest && y < H; ++y) {
    BYTE* row = Mask + static_cast<long>(y) * W;
    for (int x = 0; x < W; ++x) row[x] = y <= lastRow[x] ? 255 : row[x];
  }
}
}  // namespace

void FxStream(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (EmptyGrid(Width, Height)) return;
  const int W = Width, H = Height;
  std::vector<int> head(W);
  SetRandSeed(static_cast<std::uint32_t>(static_cast<std::int64_t>(W) * H));
  for (int x = 0; x < W; ++x) head[x] = -static_cast<int>(Random(80));
  // Each round averages a delay with its neighbours, the left one already updated.
  for (int j = 1; j <= 8; ++j) {
    if (W < 2 * j + 1) continue;
    for (int x = j; x <= W - 1 - j; ++x) head[x] = (head[x - 1] + 2 * head[x] + head[x + 1]) / 4;
  }
  const int passes = MulDiv(H + 79, Percent, 100) + 1;
  if (FastPathsDisabled()) {
    PourPassByPass(Mask, W, H, head, passes);
  } else {
    PourRowByRow(Mask, W, H, head, passes);
  }
}
