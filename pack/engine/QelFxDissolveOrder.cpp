// The reveal sequences of the pixel dissolves, their grids of revealed cells, their cache and
// the plain picking loop.
#include "pack/engine/QelFxDissolveOrder.h"

#include "platform/base/FastPaths.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/base/Exceptions.h"
#include "platform/base/Random.h"

namespace {
constexpr std::uint32_t kMultiplier = 134775813u;
constexpr int kBlock = 256;

// The generator jumped ahead: j + 1 steps from a seed s give Jumps[j].A * s + Jumps[j].C. A
// block of draws then needs no draw to wait for the one before, which a plain loop must.
struct TJump {
  std::uint32_t A, C;
};
using TJumps = std::array<TJump, kBlock>;

const TJumps& BlockJumps() {
  static const TJumps jumps = [] {
    TJumps t;
    TJump step{kMultiplier, 1u};
    for (TJump& jump : t) {
      jump = step;
      step = {step.A * kMultiplier, step.C * kMultiplier + 1u};
    }
    return t;
  }();
  return jumps;
}

inline std::uint32_t CellOf(std::uint32_t seed, std::uint32_t range) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * range) >> 32);
}
}  // namespace

TFxDissolveOrder::TFxDissolveOrder(std::uint32_t Cells)
    : FCells(Cells), FOrder(new std::uint32_t[Cells]), FTaken((Cells + 63) / 64) {}

std::uint32_t TFxDissolveOrder::SeedAfter(std::uint32_t Count) const {
  if (Count == 0) return FCells;
  // The block of draws that holds reveal Count - 1 (0-based), run again from its seed: a
  // draw reveals exactly when it hits the next cell of the sequence, as that cell is untaken
  // until its reveal.
  const auto block = std::upper_bound(FBlocks.begin(), FBlocks.end(), Count - 1,
                                      [](std::uint32_t k, const TBlockStart& b) { return k < b.Reveals; }) - 1;
  std::uint32_t seed = block->Seed;
  for (std::uint32_t k = block->Reveals;; ) {
    seed = seed * kMultiplier + 1u;
    if (CellOf(seed, FCells) == FOrder[k] && ++k == Count) return seed;
  }
}

void TFxDissolveOrder::Reserve(std::uint32_t Count) {
  // A pick that found a taken cell after the last reveal is found taken again, so the loop
  // may resume from the seed of the last reveal.
  std::uint32_t seed = SeedAfter(FCount);
  std::uint32_t count = FCount;  // a local, which the stores below cannot alias
  std::uint32_t* order = FOrder.get();
  std::uint64_t* taken = FTaken.data();
  const TJumps& jumps = BlockJumps();
  const std::uint32_t range = FCells;
  std::uint32_t cells[kBlock];
  while (count < Count) {
    FBlocks.push_back({seed, count});
    if (count < range - range / 8) {
      // While few cells are taken, whether a draw reveals is a coin toss that a branch would
      // mispredict, so every draw is recorded and only a new cell moves the count on; the
      // draws come from the jumps, so that none waits for the one before.
      for (int j = 0; j < kBlock; ++j) cells[j] = CellOf(jumps[j].A * seed + jumps[j].C, range);
      for (int j = 0; j < kBlock && count < Count; ++j) {
        const std::uint32_t cell = cells[j];
        const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
        const std::uint64_t word = taken[cell >> 6];
        taken[cell >> 6] = word | bit;
        order[count] = cell;
        count += (word & bit) == 0 ? 1 : 0;
      }
      seed = jumps[kBlock - 1].A * seed + jumps[kBlock - 1].C;
    } else {
      // Once most are taken the branch is nearly always right and skips the recording, and
      // the test of each draw takes longer than the generator's step.
      for (int j = 0; j < kBlock && count < Count; ++j) {
        seed = seed * kMultiplier + 1u;
        const std::uint32_t cell = CellOf(seed, range);
        const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
        if (taken[cell >> 6] & bit) continue;
        taken[cell >> 6] |= bit;
        order[count++] = cell;
      }
    }
    FCount = count;  // block by block, so that running out of memory leaves a whole state
  }
}

void TFxDissolveOrder::SpreadTakenBits() {
  // Eight bits at a time into eight bytes of 0 or 255.
  static const std::array<std::uint64_t, 256> bytesOf = [] {
    std::array<std::uint64_t, 256> t{};
    for (int bits = 0; bits < 256; ++bits)
      for (int b = 0; b < 8; ++b)
        if (bits & (1 << b)) t[bits] |= std::uint64_t{0xFF} << (8 * b);
    return t;
  }();
  BYTE* out = FRevealed.data();
  for (const std::uint64_t word : FTaken) {
    for (int b = 0; b < 64; b += 8, out += 8) std::memcpy(out, &bytesOf[(word >> b) & 0xFF], 8);
  }
}

const BYTE* TFxDissolveOrder::Revealed(std::uint32_t Count) {
  // Whole words, so that the taken bits spread over it without a partial one.
  if (FRevealed.empty()) FRevealed.assign(FTaken.size() * 64, 0);
  // Three ways to the grid of Count cells, by the cells written one by one (a pass over the
  // whole grid weighs like a sixteenth of its cells): move from the prefix it holds; clear it
  // and write Count cells; or spread the taken bits, which hold the first FCount cells, and
  // clear the cells past Count.
  const std::uint32_t pass = FCells / 16;
  const std::uint32_t moving = Count > FShown ? Count - FShown : FShown - Count;
  const std::uint32_t clearing = pass + Count;
  const std::uint32_t spreading = pass + (FCount - Count);
  if (spreading < moving && spreading <= clearing) {
    SpreadTakenBits();
    FShown = FCount;
  } else if (clearing < moving) {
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
