// The pixel dissolves against the picking loop run here on the mask itself, with the shared
// generator: masks, the generator's end state, the growth of the reveal and the plain path.
#include <cstdlib>

#include "platform/base/Random.h"
#include "tests/pack/engine/EffectTestSupport.h"

namespace {
using TMask = std::vector<BYTE>;

struct TFrame {
  TMask Mask;
  std::uint32_t Seed;
  friend bool operator==(const TFrame&, const TFrame&) = default;
};

// The picking loop: seed W x H, count picks, each drawing until an unchosen cell comes up.
TMask RefChosen(int cells, long count) {
  TMask chosen(cells, 0);
  for (long k = 0; k < count; ++k) {
    std::uint32_t pos;
    do pos = Random(cells); while (chosen[pos] != 0);
    chosen[pos] = 1;
  }
  return chosen;
}

// The frame drawn over the mask start (a cleared one unless given): chosen cells get their
// value, the others keep what start holds.
TFrame RefDissolve(const std::string& name, int w, int h, int p, TMask start = {}) {
  TMask m = start.empty() ? TMask(w * h, 0) : start;
  if (p == 0) return {m, RandSeed()};
  SetRandSeed(w * h);
  if (name == "Pixel" || name == "Pixel fade") {
    const long count = name == "Pixel" ? Rnd(p / 100.0L * w * h) : Rnd(w * h * p / 100.0L);
    const BYTE value = name == "Pixel" ? 255 : static_cast<BYTE>(Rnd(p / 100.0L * 255));
    const TMask chosen = RefChosen(w * h, count);
    for (int i = 0; i < w * h; ++i)
      if (chosen[i]) m[i] = value;
  } else {
    const TMask chosen = RefChosen(w * h, Rnd(p * w * h / 100.0L));
    for (int x = 0; x <= Rnd(p / 100.0L * (2 * w - 1)); ++x) {
      if (x >= w) break;
      int q = Rnd(2 * p - x * (0.1L * w / p));
      if (q < 0) q = 0;
      int v = std::min(255, Rnd(q / 100.0L * 255));
      for (int y = 0; y < h; ++y)
        if (chosen[y * w + x]) m[y * w + x] = static_cast<BYTE>(v);
    }
  }
  return {m, RandSeed()};
}

TFrame RunFrame(const std::string& name, int w, int h, int p) {
  TMask m = RunMask(MaskProc(name), w, h, p);
  return {m, RandSeed()};
}

const char* kDissolves[] = {"Pixel", "Pixel fade", "Pixel line"};

int Revealed(const TMask& m) { return static_cast<int>(std::count_if(m.begin(), m.end(), [](BYTE b) { return b; })); }
}  // namespace

TEST(Dissolves, OnePercentOfTenByTenRevealsOneCellKeptAtTwo) {
  const TMask one = RunMask(MaskProc("Pixel"), 10, 10, 1);
  const TMask two = RunMask(MaskProc("Pixel"), 10, 10, 2);
  ASSERT_EQ(1, Revealed(one));
  EXPECT_EQ(2, Revealed(two));
  for (int i = 0; i < 100; ++i)
    if (one[i]) {
      EXPECT_EQ(255, two[i]);
    }
}

TEST(Dissolves, MatchThePickingLoopAndItsEndSeed) {
  const int grids[][2] = {{1, 1}, {2, 3}, {10, 10}, {13, 9}, {64, 48}, {97, 3}};
  for (const char* name : kDissolves) {
    for (auto [w, h] : grids) {
      for (int p : {1, 2, 13, 50, 64, 99, 100}) {
        SetRandSeed(12345);
        const TFrame expected = RefDissolve(name, w, h, p);
        SetRandSeed(999);  // the previous state must not matter
        EXPECT_EQ(expected, RunFrame(name, w, h, p)) << name << " " << w << "x" << h << " p=" << p;
      }
    }
  }
}

TEST(Dissolves, RevealedCellsStayRevealedAsThePercentGrows) {
  TMask previous(13 * 9, 0);
  for (int p = 0; p <= 100; ++p) {
    const TMask m = RunMask(MaskProc("Pixel"), 13, 9, p);
    for (size_t i = 0; i < m.size(); ++i)
      if (previous[i]) {
        ASSERT_EQ(255, m[i]) << "cell " << i << " lost at p=" << p;
      }
    previous = m;
  }
  EXPECT_EQ(13 * 9, Revealed(previous));
}

TEST(Dissolves, KeptSequencesSurviveInterleavedGridsAndFallingPercents) {
  // More grid sizes than are kept, visited in turns, with the percent going down and up.
  const int grids[][2] = {{7, 5}, {5, 7}, {6, 6}, {40, 30}, {3, 11}, {9, 9}};
  for (int p : {80, 20, 100, 5, 60}) {
    for (auto [w, h] : grids) {
      for (const char* name : kDissolves) {
        const TFrame expected = RefDissolve(name, w, h, p);
        EXPECT_EQ(expected, RunFrame(name, w, h, p)) << name << " " << w << "x" << h << " p=" << p;
      }
    }
  }
}

TEST(Dissolves, KeptRevealedGridsFollowEveryOrderOfFrames) {
  // Each row is a run of frames on the grids given; the kept grid of revealed cells must move
  // to every frame's percent: growing, jumping, stepping back a little or a lot (a transition
  // started again), two transitions on one grid at once, and two grids of one cell count.
  struct TStep {
    int W, H, P;
  };
  const std::vector<std::vector<TStep>> runs = {
      {{30, 20, 2}, {30, 20, 4}, {30, 20, 50}, {30, 20, 100}},
      {{30, 20, 60}, {30, 20, 58}, {30, 20, 40}, {30, 20, 41}, {30, 20, 3}, {30, 20, 100}, {30, 20, 2},
       {30, 20, 70}},
      {{37, 23, 70}, {37, 23, 71}, {37, 23, 99}, {37, 23, 1}},  // a new grid, first seen at 70
      {{30, 20, 10}, {30, 20, 90}, {30, 20, 12}, {30, 20, 88}, {30, 20, 14}, {30, 20, 86}},
      {{20, 30, 30}, {30, 20, 70}, {20, 30, 32}, {30, 20, 72}, {24, 25, 50}, {30, 20, 74}},
  };
  for (const char* name : kDissolves) {
    for (const auto& run : runs) {
      for (const TStep& s : run) {
        // A mask that already holds values: cells the frame does not reveal keep them.
        TMask start(s.W * s.H);
        for (int i = 0; i < s.W * s.H; ++i) start[i] = static_cast<BYTE>(i % 3 == 0 ? 0 : i * 7);
        const TFrame expected = RefDissolve(name, s.W, s.H, s.P, start);
        TMask m = start;
        MaskProc(name)(m.data(), s.W, s.H, static_cast<BYTE>(s.P));
        EXPECT_EQ(expected, (TFrame{m, RandSeed()})) << name << " " << s.W << "x" << s.H << " p=" << s.P;
      }
    }
  }
}

TEST(Dissolves, PlainPathGivesTheSameFrames) {
  for (auto [w, h] : {std::pair{13, 9}, {64, 48}, {1, 7}}) {
    for (const char* name : kDissolves) {
      for (int p : {3, 50, 100}) {
        const TFrame fast = RunFrame(name, w, h, p);
        setenv("SHIMMER_NO_SIMD", "1", 1);
        const TFrame plain = RunFrame(name, w, h, p);
        unsetenv("SHIMMER_NO_SIMD");
        EXPECT_EQ(fast, plain) << name << " " << w << "x" << h << " p=" << p;
      }
    }
  }
}

TEST(Dissolves, PixelLineIsFullOnTheLeftAndFainterToTheRight) {
  // 20 x 10 at 25: columns 0 .. 10 are reached, column x holds round(50 - x * 0.08) percent.
  const TMask m = RunMask(MaskProc("Pixel line"), 20, 10, 25);
  EXPECT_GE(Revealed(m), 10);  // of the 50 chosen cells, those in the reached columns
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      const BYTE v = m[y * 20 + x];
      if (x > 10) {
        EXPECT_EQ(0, v) << x;
      } else if (v) {
        EXPECT_EQ(Rnd(Rnd(50 - x * 0.08L) / 100.0L * 255), v) << x;
      }
    }
  }
}
