// The reveal sequences of the pixel dissolves, their grids of revealed cells, their cache and
// the plain picking loop.
#include "pack/engine/QelFxDissolveOrder.h"

#include "platform/base/FastPaths.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/base/Exceptions.h"
#include "platform/base/Random.h"

namespace {
constexpr std::uint32_t kMultiplier = 134775813u;

// The shared generator's step and draw, inlined for the long runs of misses near the end.
inline std::uint32_t Draw(std::uint32_t& seed, std::uint32_t range) {
  seed = seed * kMultiplier + 1u;
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * range) >> 32);
}
}  // namespace

TFxDissolveOrder::TFxDissolveOrder(std::uint32_t Cells) : FCells(Cells), FTaken((Cells + 63) / 64) {
  FOrder.reserve(Cells);
  FSeeds.reserve(Cells);
}

void TFxDissolveOrder::Reserve(std::uint32_t Count) {
  // A pick that found a taken cell after the last reveal is found taken again, so the loop
  // may resume from the seed of the last reveal.
  std::uint32_t seed = SeedAfter(static_cast<std::uint32_t>(FOrder.size()));
  std::uint64_t* taken = FTaken.data();
  while (FOrder.size() < Count) {
    std::uint32_t cell;
    do {
      cell = Draw(seed, FCells);
    } while (taken[cell >> 6] & (std::uint64_t{1} << (cell & 63)));
    taken[cell >> 6] |= std::uint64_t{1} << (cell & 63);
    FOrder.push_back(cell);
    FSeeds.push_back(seed);
  }
}

const BYTE* TFxDissolveOrder::Revealed(std::uint32_t Count) {
  if (FRevealed.empty()) FRevealed.assign(FCells, 0);
  // Going far back (a transition started again) clears the grid rather than every cell.
  if (Count < FShown && FShown - Count > Count) {
    std::memset(FRevealed.data(), 0, FRevealed.size());
    FShown = 0;
  }
  for (; FShown < Count; ++FShown) FRevealed[FOrder[FShown]] = 255;
  for (; FShown > Count; --FShown) FRevealed[FOrder[FShown - 1]] = 0;
  return FRevealed.data();
}

namespace {
// Read at every frame, which costs nothing beside the frame, so tests can switch it.
bool PlainRoutines() { return FastPathsDisabled(); }

// The most recently used sequences, newest first; a few grid sizes run at once at most.
TFxDissolveOrder& CachedOrder(std::uint32_t cells) {
  static std::vector<std::unique_ptr<TFxDissolveOrder>> cache;
  constexpr std::size_t kKept = 4;
  for (std::size_t i = 0; i < cache.size(); ++i) {
    if (cache[i]->CellCount() == cells) {
      std::rotate(cache.begin(), cache.begin() + i, cache.begin() + i + 1);
      return *cache.front();
    }
  }
  if (cache.size() == kKept) cache.pop_back();
  cache.insert(cache.begin(), std::make_unique<TFxDissolveOrder>(cells));
  return *cache.front();
}

std::vector<BYTE> PlainReveal(std::uint32_t cells, std::uint32_t count) {
  std::vector<BYTE> revealed(cells, 0);
  for (std::uint32_t k = 0; k < count; ++k) {
    std::uint32_t cell;
    do {
      cell = Random(cells);
    } while (revealed[cell] != 0);
    revealed[cell] = 255;
  }
  return revealed;
}
}  // namespace

TFxRevealed FxRevealCells(int W, int H, std::int64_t Count) {
  if (W <= 0 || H <= 0) return TFxRevealed(nullptr);
  const std::int64_t cells64 = static_cast<std::int64_t>(W) * H;
  if (cells64 > 0x7FFFFFFF) throw EInvalidArgument(Format("Dissolve grid %d x %d is too large.", W, H));
  const auto cells = static_cast<std::uint32_t>(cells64);
  const auto count = static_cast<std::uint32_t>(Count < 0 ? 0 : Count > cells64 ? cells64 : Count);
  SetRandSeed(cells);
  if (PlainRoutines()) return TFxRevealed(PlainReveal(cells, count));
  TFxDissolveOrder& order = CachedOrder(cells);
  order.Reserve(count);
  SetRandSeed(order.SeedAfter(count));
  return TFxRevealed(order.Revealed(count));
}
