// Stream, Plasma and the two offset maps against their steps written out here, with the
// generator's end state after Stream and the worked examples of the maps.
#include "platform/base/MathUtils.h"
#include "platform/base/Random.h"
#include "tests/pack/engine/EffectTestSupport.h"

namespace {
using TMask = std::vector<BYTE>;

TMask RefStream(int w, int h, int p, std::uint32_t& seed) {
  TMask m(w * h, 0);
  std::vector<int> head(w), floor(w, h - 1);
  SetRandSeed(w * h);
  for (int x = 0; x < w; ++x) head[x] = -static_cast<int>(Random(80));
  for (int j = 1; j <= 8; ++j)
    if (w >= 2 * j + 1)
      for (int x = j; x <= w - 1 - j; ++x) head[x] = (head[x - 1] + 2 * head[x] + head[x + 1]) / 4;
  for (int pass = MulDiv(h + 79, p, 100) + 1; pass > 0; --pass) {
    for (int x = 0; x < w; ++x) {
      if (floor[x] < head[x]) { head[x] = 0; floor[x]--; }
      else { if (head[x] >= 0) m[head[x] * w + x] = 255; head[x]++; }
    }
  }
  seed = RandSeed();
  return m;
}

std::vector<int> PlasmaLevels(int w, int h) {
  int S[512], T[512], pal[512];
  const long double pi = 3.141592653589793238462643383279502884L;
  for (int i = 0; i < 512; ++i) {
    S[i] = (static_cast<int>(std::trunc(std::sin(2 * pi * i / 512) * 256)) + 256) & 511;
    T[i] = (static_cast<int>(std::trunc(std::cos(2 * pi * i / 512) * 256)) + 256) & 511;
  }
  const int key[13] = {255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  const int step = (12 * 65536) / 511;
  int a = 0, hi = 0;
  for (int k = 0; k <= 510; ++k, a += step) {
    int lo = key[a >> 16];
    hi = (a >> 16) == 12 ? lo : key[(a >> 16) + 1];
    int f1 = 65536 - (a & 65535), f2 = a & 65535;
    pal[k] = step - f1 > f1 ? hi : step - f2 > f2 ? lo : (lo * f1 + hi * f2) >> 16;
  }
  pal[511] = hi;
  std::vector<int> levels(w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) levels[y * w + x] = pal[(S[(x + S[y & 511]) & 511] + T[y & 511]) & 511];
  return levels;
}
}  // namespace

TEST(Stream, FollowsItsPassesAndLeavesTheGeneratorAtTheSeedsEnd) {
  // Grids whose columns fall several times (short ones) or not to the bottom (tall ones).
  for (auto [w, h] : {std::pair{40, 30}, {17, 5}, {3, 9}, {1, 1}, {120, 4}, {200, 1}, {30, 300}}) {
    for (int p = 0; p <= 100; p += p < 10 ? 1 : 7) {
      std::uint32_t expectedSeed = 0;
      const TMask expected = RefStream(w, h, p, expectedSeed);
      SetRandSeed(4711);
      EXPECT_EQ(expected, RunMask(FxStream, w, h, p)) << w << "x" << h << " p=" << p;
      EXPECT_EQ(expectedSeed, RandSeed());
    }
  }
}

TEST(Stream, RowByRowAndPassByPassAgreeOverAFilledMask) {
  for (auto [w, h] : {std::pair{40, 30}, {9, 120}}) {
    for (int p : {0, 5, 40, 77, 100}) {
      TMask start(w * h);
      for (int i = 0; i < w * h; ++i) start[i] = static_cast<BYTE>(i % 5 == 0 ? 0 : i);
      TMask fast = start, plain = start;
      FxStream(fast.data(), w, h, static_cast<BYTE>(p));
      setenv("SHIMMER_NO_SIMD", "1", 1);
      FxStream(plain.data(), w, h, static_cast<BYTE>(p));
      unsetenv("SHIMMER_NO_SIMD");
      EXPECT_EQ(plain, fast) << w << "x" << h << " p=" << p;
    }
  }
}

TEST(Plasma, CellsPassTheirLevelAtTwiceThePercent) {
  // 600 columns and 1030 rows reach past the 512-entry tables, so the wrap of both indices is
  // covered; grids of other sizes in between must not disturb the next frame.
  for (auto [w, h] : {std::pair{600, 3}, {7, 1030}, {1, 1}, {600, 3}}) {
    const std::vector<int> levels = PlasmaLevels(w, h);
    for (int p = 0; p <= 100; ++p) {
      const TMask m = RunMask(FxPlasma, w, h, p);
      for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(std::clamp(MulDiv(2 * p, 255, 100) - levels[i], 0, 255), m[i])
            << w << "x" << h << " cell " << i << " p=" << p;
    }
  }
  // The palette spans both extremes, so 50 percent shows fully new and fully old cells.
  const TMask half = RunMask(FxPlasma, 600, 3, 50);
  EXPECT_NE(half.end(), std::find(half.begin(), half.end(), 255));
  EXPECT_NE(half.end(), std::find(half.begin(), half.end(), 0));
}

TEST(OffsetMaps, InterlaceShiftsAlternateRowsTowardEachOther) {
  TGuarded<TQelFxSlideCell> cells(10, 4);
  FxInterlace(cells.Cells(), 10, 4, 50);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 10; ++x) {
      const TQelFxSlideCell& c = cells.At(x, y);
      EXPECT_EQ(255, c.Alpha);
      EXPECT_EQ(y % 2 ? x - 5 : x + 5, c.SourceX) << x << "," << y;
      EXPECT_EQ(y, c.SourceY);
    }
  }
}

TEST(OffsetMaps, CornerSlidesInTheBottomRightPartFirst) {
  // 9 x 5 at 50: c = MulDiv(8, 50, 100) = 4, d = 2; cells (0..4, 0..2) show (4.., 2..).
  TGuarded<TQelFxSlideCell> cells(9, 5);
  FxCorner(cells.Cells(), 9, 5, 50);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 9; ++x) {
      const TQelFxSlideCell& c = cells.At(x, y);
      if (x <= 4 && y <= 2) {
        EXPECT_EQ(255, c.Alpha);
        EXPECT_EQ(4 + x, c.SourceX);
        EXPECT_EQ(2 + y, c.SourceY);
      } else {
        EXPECT_EQ(0, c.Alpha) << x << "," << y;
      }
    }
  }
}
