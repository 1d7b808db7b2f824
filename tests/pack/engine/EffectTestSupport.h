// Helpers of the effect procedure tests: finding a built-in by short name, a mask with guard
// bytes on both sides, and a reference line drawn step by step from the line rule.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pack/engine/QelFxEffectProcs.h"
#include "platform/base/MathUtils.h"

inline const TQelFxBuiltinProc& Builtin(const std::string& name) {
  for (const auto& entry : FxBuiltinProcs)
    if (name == entry.Name) return entry;
  ADD_FAILURE() << "no built-in named " << name;
  return FxBuiltinProcs[0];
}

inline TQelFxMaskProc MaskProc(const std::string& name) { return FxMaskProc(Builtin(name).Proc); }

// A W x H grid of cells of type T with guard cells before and after it.
template <class T>
class TGuarded {
 public:
  static constexpr int kGuard = 64;
  TGuarded(int w, int h) : W(w), H(h), FData(static_cast<size_t>(w) * h + 2 * kGuard) {
    std::memset(static_cast<void*>(FData.data()), 0xA5, kGuard * sizeof(T));
    std::memset(static_cast<void*>(FData.data() + kGuard + static_cast<size_t>(w) * h), 0xA5, kGuard * sizeof(T));
  }
  T* Cells() { return FData.data() + kGuard; }
  T& At(int x, int y) { return Cells()[static_cast<size_t>(y) * W + x]; }
  bool GuardsIntact() const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(FData.data());
    const size_t tail = (kGuard + static_cast<size_t>(W) * H) * sizeof(T);
    for (size_t i = 0; i < kGuard * sizeof(T); ++i)
      if (bytes[i] != 0xA5 || bytes[tail + i] != 0xA5) return false;
    return true;
  }
  std::vector<T> Grid() const {
    return std::vector<T>(FData.begin() + kGuard, FData.begin() + kGuard + static_cast<long>(W) * H);
  }
  const int W, H;

 private:
  std::vector<T> FData;
};

// A mask that already holds values, zeros among them, so that cells a routine leaves alone show.
inline std::vector<BYTE> FilledMask(int w, int h) {
  std::vector<BYTE> start(static_cast<size_t>(w) * h);
  for (int i = 0; i < w * h; ++i) start[i] = static_cast<BYTE>(i % 3 == 0 ? 0 : 5 * i);
  return start;
}

// The named effect over a filled mask with the fast routines off (the lines drawn one by one).
inline std::vector<BYTE> PlainOverFilled(const std::string& name, int w, int h, int p) {
  std::vector<BYTE> m = FilledMask(w, h);
  setenv("SHIMMER_NO_SIMD", "1", 1);
  MaskProc(name)(m.data(), w, h, static_cast<BYTE>(p));
  unsetenv("SHIMMER_NO_SIMD");
  return m;
}

// Every percent over a filled mask, the fast routines against the plain path, on grids of
// either orientation, single rows and columns, squares and odd sizes.
inline void ExpectPlainPathOnManyGrids(std::initializer_list<const char*> names) {
  const int grids[][2] = {{1, 1}, {1, 17}, {17, 1}, {2, 3}, {3, 2}, {7, 7}, {40, 13}, {13, 40},
                          {64, 63}, {63, 64}, {97, 10}, {10, 97}, {160, 90}, {90, 160}, {211, 157}};
  for (auto [w, h] : grids) {
    for (int p = 0; p <= 100; ++p) {
      for (const char* name : names) {
        std::vector<BYTE> got = FilledMask(w, h);
        MaskProc(name)(got.data(), w, h, static_cast<BYTE>(p));
        ASSERT_EQ(PlainOverFilled(name, w, h, p), got) << name << " " << w << "x" << h << " p=" << p;
      }
    }
  }
}

inline std::vector<BYTE> RunMask(TQelFxMaskProc proc, int w, int h, int p) {
  TGuarded<BYTE> mask(w, h);
  proc(mask.Cells(), w, h, static_cast<BYTE>(p));
  EXPECT_TRUE(mask.GuardsIntact()) << w << "x" << h << " at " << p;
  return mask.Grid();
}

// The line rule written out directly: two error counters, the major axis moving from the
// second round on; points off the grid are skipped.
inline void RefLine(std::vector<BYTE>& m, int w, int h, int x0, int y0, int x1, int y1, int v) {
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) m[y * w + x] = static_cast<BYTE>(v);
  };
  int ax = std::abs(x1 - x0), ay = std::abs(y1 - y0), n = std::max(ax, ay);
  int x = x0, y = y0, ex = 0, ey = 0;
  plot(x, y);
  for (int r = 0; r < n + 1; ++r) {
    ex += ax;
    ey += ay;
    bool moved = false;
    if (ex > n) { ex -= n; x += x1 > x0 ? 1 : -1; moved = true; }
    if (ey > n) { ey -= n; y += y1 > y0 ? 1 : -1; moved = true; }
    if (moved) plot(x, y);
  }
}

inline int Rnd(long double v) { return static_cast<int>(std::nearbyint(v)); }

// The Smooth value of line i of lines 0 .. n at percent p, written out from the rule.
inline int RefSmoothValue(int p, int n, int i) {
  if (p == 100) return 255;
  const long double s = n == 0 ? 2.0L * p : 2.0L * p / n;
  const int g = MulDiv(Rnd(2 * p - i * s), 255, 100);
  return g >= 256 ? 255 : g;
}
