// The Smooth flavour of the line wipes: the graded value rule and every geometry against the
// Smooth flavour's lines, drawn here step by step.
#include "platform/base/MathUtils.h"
#include "tests/pack/engine/EffectTestSupport.h"

namespace {
using TMask = std::vector<BYTE>;

// The diagonal sweeps state their own rule with m = n / 2 lines.
int SweepValue(int p, int m, int i) {
  if (p == 100) return 255;
  const long double s = m == 0 ? 2.0L * p : 2.0L * p / m;
  // Rounding to a whole percent comes before scaling to 255: p = 40, m = 10, i = 5 gives s = 8,
  // then 80 - 20 = 60 percent, which is 153.
  int g = MulDiv(Rnd(2 * p - i * s / 2), 255, 100);
  if (g < 0) g = 0;
  return g >= 256 ? 255 : g;
}

TMask RefSmooth(const std::string& g, int w, int h, int p) {
  TMask m(w * h, 0);
  if (p == 0) return m;
  const bool wide = h < w;
  // The longer side moves one cell per line and the shorter one by the side ratio, so shapes keep
  // the grid's proportions: 24 x 12 gives ex = 1 and ey = 0.5.
  const long double ex = wide ? 1.0L : (long double)w / h, ey = wide ? (long double)h / w : 1.0L;
  const int s = wide ? w : h;
  auto line = [&](int x0, int y0, int x1, int y1, int v) { RefLine(m, w, h, x0, y0, x1, y1, v); };
  auto row = [&](int y, int v) { line(0, y, w - 1, y, v); };
  const long double diag = std::sqrt((long double)w * w + (long double)h * h);
  if (g == "Diagonal") {
    int n = MulDiv(p, Rnd(diag * 2.5L), 100);
    for (int i = 0; i <= n; ++i) line(0, Rnd(i * ey), Rnd(i * ex), 0, RefSmoothValue(p, n, i));
  } else if (g == "Down") {
    int n = MulDiv(Rnd(h * 1.5L), p, 100);
    for (int i = 0; i <= n; ++i) row(i, RefSmoothValue(p, n, i));
  } else if (g == "In" || g == "Out") {
    int n = MulDiv(Rnd(h * 0.8L), p, 100), mid = h / 2;
    for (int i = 0; i <= n; ++i) {
      // Past the middle the two rows would cross into each other's half. The skipped lines still
      // count in n, so they shape the fall of the values.
      if (i > h / 2) continue;
      if (g == "In") { row(h - 1 - i, RefSmoothValue(p, n, i)); row(i, RefSmoothValue(p, n, i)); }
      else { row(mid - i, RefSmoothValue(p, n, i)); row(mid + i, RefSmoothValue(p, n, i)); }
    }
  } else if (g == "DiagonalIn" || g == "DiagonalOut") {
    int half = MulDiv(Rnd(diag), p, 100), n = Rnd(2.0L * half);
    long double ag = 0, ah = 0;
    for (int i = 0; i <= n; ++i) {
      // At i equal to the longer side the offsets amount to the whole height and width, so later
      // lines would start off the grid.
      if (i < (w < h ? h : w)) {
        int v = SweepValue(p, half, i), gg = Rnd(ag), hh = Rnd(ah);
        // In grows from the bottom-left and top-right corners, while Out starts both lines near
        // the diagonal joining those corners and moves them apart.
        if (g == "DiagonalIn") { line(0, h - 1 - gg, hh, h - 1, v); line(w - hh, 0, w - 1, gg, v); }
        else { line(0, h - 1 - gg, w - hh, 0, v); line(hh, h - 1, w - 1, gg, v); }
      }
      ag += w < h ? 1.0L : (long double)h / w;
      ah += w < h ? (long double)w / h : 1.0L;
    }
  } else if (g == "CrossOut" || g == "RectOut") {
    const bool cross = g == "CrossOut";
    // Each line widens the shape on both sides, hence the halving, which drops a remainder. For a
    // cross on 24 x 12 at 100 percent n is 30, so the arms' inner edge reaches 15 columns from the
    // centre and passes the half width of 12.
    int n = MulDiv(p, Rnd(s * (cross ? 2.5L : 1.6L)), 100) / 2;
    for (int i = 0; i <= n; ++i) {
      int v = RefSmoothValue(p, n, i), hx = Rnd(i * ex), hy = Rnd(i * ey);
      if (cross) {
        int mid = h / 2, r = w / 2, a = hx / 2, b = hy / 2;
        // The thirteenth point repeats the first, so the twelve segments close the outline.
        int pts[13][2] = {{r - a, mid + hy}, {r - a, mid + b}, {r - hx, mid + b}, {r - hx, mid - b},
                          {r - a, mid - b},  {r - a, mid - hy}, {r + a, mid - hy}, {r + a, mid - b},
                          {r + hx, mid - b}, {r + hx, mid + b}, {r + a, mid + b}, {r + a, mid + hy},
                          {r - a, mid + hy}};
        for (int k = 0; k < 12; ++k) line(pts[k][0], pts[k][1], pts[k + 1][0], pts[k + 1][1], v);
      } else {
        int l = w / 2 - hx, r = w / 2 + hx, t = h / 2 - hy, b = h / 2 + hy;
        line(l, b, l, t, v); line(l, t, r, t, v); line(r, t, r, b, v); line(r, b, l, b, v);
      }
    }
  } else if (g == "CrossIn" || g == "RectIn") {
    // In at p is the complement of Out at 100 - p, so a cell with 255 in Out at 75 percent has 0
    // in In at 25.
    m = RefSmooth(g == "CrossIn" ? "CrossOut" : "RectOut", w, h, 100 - p);
    for (BYTE& b : m) b = static_cast<BYTE>(255 - b);
  } else {
    ADD_FAILURE() << g;
  }
  return m;
}
}  // namespace

TEST(SmoothWipes, ValueRuleFallsFromTwiceThePercentToZero) {
  // SmoothDown on one column: row i has the value of line i.
  const TMask m = RunMask(MaskProc("SmoothDown"), 1, 40, 20);  // n = MulDiv(60, 20, 100) = 12
  // MulDiv(round(40 - i * 40 / 12), 255, 100): the rounding to whole percents comes first.
  const int expected[13] = {102, 94, 84, 77, 69, 59, 51, 43, 33, 26, 18, 8, 0};
  // Row 1 shows the rounding order: 40 - 3.33 rounds to 37 percent, and 37 * 255 / 100 gives 94.
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(expected[i], m[i]) << i;
  for (int i = 13; i < 40; ++i) EXPECT_EQ(0, m[i]) << i;
  // From 50 percent on the first lines are full.
  EXPECT_EQ(255, RunMask(MaskProc("SmoothDown"), 1, 40, 60)[0]);
}

TEST(SmoothWipes, EveryGeometryFollowsItsLines) {
  const char* geometries[] = {"Diagonal", "DiagonalIn", "DiagonalOut", "Down", "In",
                              "Out",      "CrossOut",   "CrossIn",     "RectOut", "RectIn"};
  const int grids[][2] = {{13, 9}, {9, 13}, {24, 12}, {5, 5}, {3, 2}, {31, 6}};
  for (const char* g : geometries) {
    for (auto [w, h] : grids) {
      // The percents lie on both sides of 50, where twice the percent reaches 100 and the first
      // line becomes full.
      for (int p : {1, 9, 25, 40, 50, 73, 99, 100}) {
        EXPECT_EQ(RefSmooth(g, w, h, p), RunMask(MaskProc(std::string("Smooth") + g), w, h, p))
            << "Smooth" << g << " " << w << "x" << h << " p=" << p;
      }
    }
  }
}

TEST(SmoothWipes, InVariantsAreFullAt100AndEmptyAt0) {
  for (const char* name : {"SmoothCrossIn", "SmoothRectIn"}) {
    EXPECT_EQ(TMask(11 * 7, 255), RunMask(MaskProc(name), 11, 7, 100)) << name;
    EXPECT_EQ(TMask(11 * 7, 0), RunMask(MaskProc(name), 11, 7, 0)) << name;
  }
}

TEST(SmoothWipes, RectanglesOnManyGridsAndThePlainPath) {
  // Wide, tall, square and single-line grids at every few percent, with the fast routines on
  // and off; over a mask that already holds values both routines agree.
  for (const char* plain : {"0", "1"}) {
    setenv("SHIMMER_NO_SIMD", plain, 1);
    for (auto [w, h] : {std::pair{40, 13}, {13, 40}, {24, 24}, {1, 9}, {9, 1}, {2, 2}, {64, 63}}) {
      // Steps of 3 end at 99; the finished frame is compared in the geometry test above.
      for (int p = 0; p <= 100; p += 3) {
        for (const char* g : {"RectOut", "RectIn"}) {
          const std::string name = std::string("Smooth") + g;
          EXPECT_EQ(RefSmooth(g, w, h, p), RunMask(MaskProc(name), w, h, p))
              << name << " " << w << "x" << h << " p=" << p << " plain " << plain;
          TMask got = FilledMask(w, h);
          MaskProc(name)(got.data(), w, h, static_cast<BYTE>(p));
          EXPECT_EQ(PlainOverFilled(name, w, h, p), got) << name << " over a filled mask " << w << "x" << h << " p=" << p;
          // Set again so that the next case runs under this pass's setting, whatever the plain run
          // left in the variable.
          setenv("SHIMMER_NO_SIMD", plain, 1);
        }
      }
    }
  }
  // The variable belongs to the whole process and would otherwise carry over into later tests.
  unsetenv("SHIMMER_NO_SIMD");
}

TEST(SmoothWipes, DiagonalRowsMatchTheLinesOnManyGrids) {
  // The lines reach past the far corner, start flat on wide grids and steep on tall ones.
  ExpectPlainPathOnManyGrids({"SmoothDiagonal"});
}
