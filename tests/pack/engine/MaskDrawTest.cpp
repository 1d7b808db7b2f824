// The drawing primitives against hand-worked points: the digital line, the midpoint ring and
// the clipped write of a map record.
#include <set>
#include <utility>

#include "pack/engine/QelFxMaskDraw.h"
#include "tests/pack/engine/EffectTestSupport.h"

namespace {
using TCells = std::set<std::pair<int, int>>;

TCells Written(const std::vector<BYTE>& m, int w) {
  TCells cells;
  for (size_t i = 0; i < m.size(); ++i)
    if (m[i] != 0) cells.insert({static_cast<int>(i % w), static_cast<int>(i / w)});
  return cells;
}
}  // namespace

TEST(MaskLine, PlotsTheRulesPoints) {
  struct Case {
    int x0, y0, x1, y1;
    TCells cells;
  };
  const Case cases[] = {
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
      {2, 2, 2, 2, {{2, 2}}},
      {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 1}, {0, 0}}},  // reversed: not the same cells
      {0, 0, 2, 2, {{0, 0}, {1, 1}, {2, 2}}},
      {1, 4, 1, 0, {{1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}}},
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},  // the minor axis moves last
  };
  for (const auto& c : cases) {
    TGuarded<BYTE> mask(6, 5);
    MaskLine(mask.Cells(), 6, 5, c.x0, c.y0, c.x1, c.y1, 9);
    EXPECT_TRUE(mask.GuardsIntact());
    EXPECT_EQ(c.cells, Written(mask.Grid(), 6)) << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
  }
}

TEST(MaskLine, SkipsPointsOffTheGridAndGoesOn) {
  TGuarded<BYTE> mask(4, 4);
  // From (-2, 1) to (5, 1): only the four cells of row 1 inside the grid.
  MaskLine(mask.Cells(), 4, 4, -2, 1, 5, 1, 200);
  // From (1, -3) to (1, 6) passes out, in and out again.
  MaskLine(mask.Cells(), 4, 4, 1, -3, 1, 6, 100);
  EXPECT_TRUE(mask.GuardsIntact());
  const std::vector<BYTE> expected = {0, 100, 0, 0, 200, 100, 200, 200, 0, 100, 0, 0, 0, 100, 0, 0};
  EXPECT_EQ(expected, mask.Grid());
}

TEST(MaskCircle, RadiusZeroAndOne) {
  TGuarded<BYTE> mask(9, 9);
  MaskCircle(mask.Cells(), 9, 9, 4, 4, 0, 255);
  EXPECT_EQ((TCells{{3, 4}, {4, 4}, {5, 4}}), Written(mask.Grid(), 9));
  TGuarded<BYTE> ring(9, 9);
  MaskCircle(ring.Cells(), 9, 9, 4, 4, 1, 255);
  EXPECT_EQ((TCells{{3, 3}, {4, 3}, {5, 3}, {2, 4}, {3, 4}, {5, 4}, {6, 4}, {3, 5}, {4, 5}, {5, 5}}),
            Written(ring.Grid(), 9));
}

TEST(MaskCircle, ClipsAtEveryEdge) {
  // A ring larger than the grid around a corner cell, on a grid of one row and one column.
  for (auto [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}, {3, 2}}) {
    TGuarded<BYTE> mask(w, h);
    for (int r = 0; r < 12; ++r) MaskCircle(mask.Cells(), w, h, 0, h - 1, r, 255);
    EXPECT_TRUE(mask.GuardsIntact()) << w << "x" << h;
  }
}

TEST(SetSlideCell, WritesOnlyCellsAndSourcesInsideTheMap) {
  TGuarded<TQelFxSlideCell> cells(3, 2);
  cells.At(1, 1).Alpha = 0x4400;  // the high byte survives a write
  SetSlideCell(cells.Cells(), 3, 2, 1, 1, 2, 0, 0x80);
  EXPECT_EQ(0x4480, cells.At(1, 1).Alpha);
  EXPECT_EQ(2, cells.At(1, 1).SourceX);
  EXPECT_EQ(0, cells.At(1, 1).SourceY);
  const int rejected[][4] = {{3, 0, 0, 0}, {-1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 2}, {0, 0, -1, 0}};
  for (const auto& r : rejected) SetSlideCell(cells.Cells(), 3, 2, r[0], r[1], r[2], r[3], 255);
  EXPECT_TRUE(cells.GuardsIntact());
  int touched = 0;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) touched += cells.At(x, y).Alpha != 0;
  EXPECT_EQ(1, touched);
}

TEST(MaskLine, ClippedRunsPlotWhatTheStepByStepRulePlots) {
  // Endpoints anywhere in a box three times the grid, so lines enter, cross and miss it.
  std::uint32_t state = 2024;
  auto next = [&](int range) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(range));
  };
  for (auto [w, h] : {std::pair{1, 1}, {7, 1}, {1, 7}, {11, 6}, {6, 11}}) {
    for (int trial = 0; trial < 3000; ++trial) {
      const int x0 = next(3 * w + 2) - w - 1, y0 = next(3 * h + 2) - h - 1;
      const int x1 = next(3 * w + 2) - w - 1, y1 = next(3 * h + 2) - h - 1;
      TGuarded<BYTE> mask(w, h);
      MaskLine(mask.Cells(), w, h, x0, y0, x1, y1, 77);
      std::vector<BYTE> expected(w * h, 0);
      RefLine(expected, w, h, x0, y0, x1, y1, 77);
      ASSERT_TRUE(mask.GuardsIntact());
      ASSERT_EQ(expected, mask.Grid()) << w << "x" << h << ": " << x0 << "," << y0 << " - " << x1 << "," << y1;
    }
  }
}

TEST(MaskCircle, RingsKeepOutsideTheRadiusLessOneUpToTheSkipLimit) {
  // The ring walk written out: its points (x, y) stay at x^2 + y^2 >= (R - 1)^2, which lets
  // MaskCircle skip rings that lie wholly beyond the grid.
  for (long R = 2; R <= FxRingBoundLimit; ++R) {
    long x = 0, y = R, d = 3 - 2 * R, least = R * R;
    while (x < y) {
      least = std::min(least, x * x + y * y);
      if (d < 0) d += 4 * x + 6;
      else { d += 4 * (x - y) + 10; --y; }
      ++x;
    }
    if (x == y) least = std::min(least, x * x + y * y);
    ASSERT_GE(least, (R - 1) * (R - 1)) << R;
  }
}

TEST(MaskCircle, RingsAroundAndBeyondTheGridMatchTheStepByStepWalk) {
  for (auto [gridW, gridH] : {std::pair{9, 9}, {13, 4}, {1, 6}}) {
    // Plain copies: lambdas cannot capture structured bindings in C++20 on every compiler.
    const int w = gridW, h = gridH;
    for (auto [centreX, centreY] : {std::pair{0, h - 1}, {w / 2, h / 2}, {-3, 20}, {w + 2, -1}}) {
      const int cx = centreX, cy = centreY;
      for (int r = 0; r < 30; ++r) {
        TGuarded<BYTE> mask(w, h);
        MaskCircle(mask.Cells(), w, h, cx, cy, r, 255);
        ASSERT_TRUE(mask.GuardsIntact());
        // Expected: every cell whose offset is one of the walk's doubled symmetric points.
        std::vector<BYTE> expected(w * h, 0);
        auto put = [&](int px, int py) {
          if (px >= 0 && py >= 0 && px < w && py < h) expected[py * w + px] = 255;
        };
        int x = 0, y = r, d = 3 - 2 * r;
        auto sym = [&](int a, int b) {
          for (int k : {a, a + 1}) { put(cx + k, cy + b); put(cx + k, cy - b); put(cx - k, cy - b); put(cx - k, cy + b); }
          for (int k : {b, b + 1}) { put(cx + k, cy + a); put(cx + k, cy - a); put(cx - k, cy - a); put(cx - k, cy + a); }
        };
        while (x < y) {
          sym(x, y);
          if (d < 0) d += 4 * x + 6;
          else { d += 4 * (x - y) + 10; --y; }
          ++x;
        }
        if (x == y) sym(x, y);
        ASSERT_EQ(expected, mask.Grid()) << w << "x" << h << " centre " << cx << "," << cy << " r=" << r;
      }
    }
  }
}
