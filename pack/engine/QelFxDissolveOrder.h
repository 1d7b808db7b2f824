// The cells that the picking loop of the pixel dissolves reveals, in pick order. The loop
// starts from the seed W x H on an empty grid at every frame, so the cells revealed at any
// percent are a prefix of one sequence per cell count; that sequence is kept for reuse.
#pragma once

#include <cstdint>
#include <vector>

// The reveal sequence of a grid of Cells cells, grown on demand by running the picking loop
// exactly as the dissolves define it, with the generator's seed recorded after every reveal.
class TFxDissolveOrder {
 public:
  explicit TFxDissolveOrder(std::uint32_t Cells);

  std::uint32_t CellCount() const { return FCells; }
  // Runs the loop on until at least Count cells are revealed (Count <= CellCount()).
  void Reserve(std::uint32_t Count);
  // The cells revealed first, in pick order; valid for the Count last reserved.
  const std::uint32_t* Order() const { return FOrder.data(); }
  // The generator's seed right after the Count-th reveal: the seed the plain loop leaves.
  std::uint32_t SeedAfter(std::uint32_t Count) const { return Count == 0 ? FCells : FSeeds[Count - 1]; }

 private:
  std::uint32_t FCells;
  std::vector<std::uint32_t> FOrder;
  std::vector<std::uint32_t> FSeeds;
  std::vector<std::uint64_t> FTaken;  // one bit per cell
};

// Cell indices in pick order; either a prefix of a kept sequence or a list of its own.
class TFxPicks {
 public:
  TFxPicks(const std::uint32_t* Cells, std::uint32_t Count) : FData(Cells), FCount(Count) {}
  explicit TFxPicks(std::vector<std::uint32_t> Own)
      : FOwn(std::move(Own)), FData(FOwn.data()), FCount(static_cast<std::uint32_t>(FOwn.size())) {}
  TFxPicks(TFxPicks&&) = default;
  TFxPicks(const TFxPicks&) = delete;
  const std::uint32_t* begin() const { return FData; }
  const std::uint32_t* end() const { return FData + FCount; }

 private:
  std::vector<std::uint32_t> FOwn;
  const std::uint32_t* FData;
  std::uint32_t FCount;
};

// Picks Count cells of a W x H grid as the dissolves do (seed W x H, then Random(W x H) until
// an unrevealed cell comes up, Count times), returns them in pick order and leaves the shared
// generator where that loop leaves it. Count is limited to 0 .. W x H. The sequence is kept
// and reused across calls unless SHIMMER_NO_SIMD=1 asks for the plain loop.
TFxPicks FxPickCells(int W, int H, std::int64_t Count);
