// The cells that the picking loop of the pixel dissolves reveals. The loop starts from the seed
// W x H on an empty grid at every frame, so the cells revealed at any percent are a prefix of
// one sequence per cell count; that sequence is kept, with a grid of the cells it has revealed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Types.h"

// The reveal sequence of a grid of Cells cells, grown on demand by running the picking loop
// exactly as the dissolves define it, with the generator's seed at the start of every block
// of draws, and the grid of the last prefix asked for, moved to the next one cell by cell.
class TFxDissolveOrder {
 public:
  explicit TFxDissolveOrder(std::uint32_t Cells);

  std::uint32_t CellCount() const { return FCells; }
  // Runs the loop on until at least Count cells are revealed (Count <= CellCount()).
  void Reserve(std::uint32_t Count);
  // The cells revealed first, in pick order; valid for the Count last reserved.
  const std::uint32_t* Order() const { return FOrder.get(); }
  // The generator's seed right after the Count-th reveal (Count reserved): the seed the plain
  // loop leaves.
  std::uint32_t SeedAfter(std::uint32_t Count) const;
  // One byte per cell: 255 for the first Count cells of the sequence, 0 for the others
  // (Count reserved). Valid until the next call.
  const BYTE* Revealed(std::uint32_t Count);

 private:
  std::uint32_t FCells;
  std::uint32_t FCount = 0;                  // cells revealed so far
  std::unique_ptr<std::uint32_t[]> FOrder;  // the first FCount hold the sequence
  // Where each block of draws began: its seed and the reveals before it. A seed for every
  // reveal would double what the loop stores.
  struct TBlockStart {
    std::uint32_t Seed, Reveals;
  };
  std::vector<TBlockStart> FBlocks;
  std::vector<std::uint64_t> FTaken;  // one bit per cell
  std::vector<BYTE> FRevealed;        // made on first use, whole words of FTaken long
  std::uint32_t FShown = 0;           // the prefix that FRevealed holds
  void SpreadTakenBits();             // FRevealed := the first FCount cells
};

// The cells that a frame reveals, one byte per cell of the grid (255 revealed, 0 not): a
// kept grid or one of its own.
class TFxRevealed {
 public:
  explicit TFxRevealed(const BYTE* Cells) : FData(Cells) {}
  explicit TFxRevealed(std::vector<BYTE> Own) : FOwn(std::move(Own)), FData(FOwn.data()) {}
  TFxRevealed(TFxRevealed&&) = default;
  TFxRevealed(const TFxRevealed&) = delete;
  const BYTE* Cells() const { return FData; }

 private:
  std::vector<BYTE> FOwn;
  const BYTE* FData;
};

// Picks Count cells of a W x H grid as the dissolves do (seed W x H, then Random(W x H) until
// an unrevealed cell comes up, Count times), returns the cells picked and leaves the shared
// generator where that loop leaves it. Count is limited to 0 .. W x H; an empty grid gives no cells.
// The sequence is kept and reused across calls unless SHIMMER_NO_SIMD=1 asks for the plain
// loop, which marks its picks in a grid of its own.
TFxRevealed FxRevealCells(int W, int H, std::int64_t Count);
