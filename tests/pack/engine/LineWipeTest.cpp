// The uniform fade and the line wipes in the Slide and Fade flavours: hand-worked
// examples and every geometry against its list of lines drawn here step by step.
#include "platform/base/MathUtils.h"
#include "tests/pack/engine/EffectTestSupport.h"

namespace {
using TMask = std::vector<BYTE>;

// The lines of one geometry at percent p with value v, one by one.
void RefGeometry(const std::string& g, TMask& m, int w, int h, int p, int v) {
  auto line = [&](int x0, int y0, int x1, int y1) { RefLine(m, w, h, x0, y0, x1, y1, v); };
  auto row = [&](int y) { line(0, y, w - 1, y); };
  const long double fp = p;
  if (g == "Diagonal") {
    // Both end points start in the top left corner, one moving down column 0, the other along row
    // 0. The loop follows the longer run and the shorter stops at its limit. On 13 x 9 at 50, c =
    // 6 and d = 4: j goes from 0 to 12 while k stays at 8 from j = 8 on.
    int c = MulDiv(w - 1, p, 100), d = MulDiv(h - 1, p, 100), k = 0;
    if (d < c) {
      for (int j = 0; j <= 2 * c; ++j) { line(0, k, j, 0); if (k < 2 * d) ++k; }
    } else {
      for (int i = 0; i <= 2 * d; ++i) { line(0, i, k, 0); if (k < 2 * c) ++k; }
    }
  } else if (g == "DiagonalIn" || g == "DiagonalOut") {
    // In grows from the bottom left and top right corners towards the main diagonal; Out starts on
    // that diagonal and moves out to those corners.
    int a = Rnd(fp / 100 * (w - 1)), b = Rnd(fp / 100 * (h - 1)), k = 0, k2 = 0;
    const bool in = g == "DiagonalIn";
    if (b < a) {
      for (int t = 0; t <= a; ++t) {
        in ? line(0, h - 1 - k, t, h - 1) : line(0, k, w - 1 - t, h - 1);
        if (k < b) ++k;
      }
      // k already stands at b here, so the second set needs its own counter. Its Out lines end in
      // column w, one past the grid, which gives them a different slope from lines ending at w -
      // 1.
      for (int t = 0; t <= a; ++t) {
        in ? line(w - 1 - t, 0, w - 1, k2) : line(t, 0, w, h - k2);
        if (k2 < b) ++k2;
      }
    } else {
      for (int t = 0; t <= b; ++t) {
        in ? line(0, h - 1 - t, k, h - 1) : line(k, 0, w - 1, h - 1 - t);
        if (k < a) ++k;
      }
      // In uses x and Out uses k2; each moves by at most a.
      int x = w - 1;
      for (int t = 0; t <= b; ++t) {
        in ? line(x, 0, w - 1, t) : line(0, t, w - 1 - k2, h - 1);
        if (x > w - 1 - a) --x;
        if (k2 < a) ++k2;
      }
    }
  } else if (g == "Down") {
    for (int y = 0; y <= MulDiv(p, h - 1, 100); ++y) row(y);
  } else if (g == "In") {
    // On 24 x 12 at 75, n is 4.5 rounded up to 5, so the two loops meet at rows 5 and 6 and fill
    // the grid.
    int n = MulDiv(p, h / 2, 100);
    for (int t = 0; t <= n; ++t) row(h - 1 - t);
    for (int t = 0; t <= n; ++t) row(t);
  } else if (g == "Out") {
    // With an even h the lower row can reach y = h, as on 12 rows at 99 where n = 6, so this
    // relies on RefLine dropping points off the grid.
    int mid = h / 2, n = MulDiv(p, mid, 100);
    for (int t = 0; t <= n; ++t) { row(mid - t); row(mid + t); }
  } else if (g == "CrossOut") {
    // c and d are arm lengths, a quarter of each is half a bar's thickness. On 24 x 12 at 50, c =
    // 24 and d = 12: the upright bar covers columns 6 to 18, the level one rows 3 to 9.
    int c = MulDiv(p, 2 * w, 100), d = MulDiv(p, 2 * h, 100), cx = w / 2, cy = h / 2;
    for (int e = -(c / 4); e <= c / 4; ++e) line(cx + e, cy - d, cx + e, cy + d);
    for (int hh = -(d / 4); hh <= d / 4; ++hh) line(cx - c, cy + hh, cx + c, cy + hh);
  } else if (g == "RectOut") {
    // The longer side grows one cell per step and the shorter in proportion. On 24 x 12 at 50, n =
    // 6 and the last outline runs from (6, 3) to (18, 9).
    int n = MulDiv(p, h < w ? w : h, 100) / 2;
    for (int k = 0; k <= n; ++k) {
      int hx = Rnd(k * (h < w ? 1.0L : (long double)w / h)), hy = Rnd(k * (h < w ? (long double)h / w : 1.0L));
      int l = w / 2 - hx, r = w / 2 + hx, t = h / 2 - hy, b = h / 2 + hy;
      line(l, b, l, t); line(l, t, r, t); line(r, t, r, b); line(r, b, l, b);
    }
  } else {
    // FAIL returns without a value, so it needs a void function; the mask is therefore filled
    // through a reference.
    FAIL() << g;
  }
}

TMask RefWipe(const std::string& geometry, bool fade, int w, int h, int p) {
  TMask m(w * h, 0);
  // Without this exit a wipe at 0 would still draw its first line, such as row 0 for Down.
  if (p == 0) return m;
  const int v = fade ? MulDiv(p, 255, 100) : 255;
  const bool inverted = geometry == "CrossIn" || geometry == "RectIn";
  if (!inverted) {
    RefGeometry(geometry, m, w, h, p, v);
    return m;
  }
  // The value 1 only marks cells as drawn; the loop below clears those and gives v to the rest. At
  // 100 nothing may be drawn, since the outward shape at 0 percent still marks its centre.
  if (p != 100) RefGeometry(geometry == "CrossIn" ? "CrossOut" : "RectOut", m, w, h, 100 - p, 1);
  for (BYTE& b : m) b = b ? 0 : static_cast<BYTE>(v);
  return m;
}

// Takes column 0 as the value of the whole row, so it suits only wipes that fill entire rows.
std::vector<int> Rows(const TMask& m, int w) {
  std::vector<int> rows;
  for (size_t y = 0; y * w < m.size(); ++y) rows.push_back(m[y * w]);
  return rows;
}
}  // namespace

// Exact halves go to the even neighbour: 25.5 gives 26, but 76.5 gives 76. The reference wipes use
// MulDiv instead, which rounds halves up.
TEST(Fade, EveryCellAtThePercentsOpacity) {
  for (auto [p, v] : {std::pair{50, 128}, {1, 3}, {10, 26}, {30, 76}, {99, 252}, {100, 255}})
    EXPECT_EQ(TMask(6, v), RunMask(FxFade, 3, 2, p)) << p;
}

TEST(LineWipes, WorkedExamples) {
  // SlideDown 24 x 12 at 25: rows 0 to 3; FadeDown writes 64 there.
  std::vector<int> down(12, 0);
  // The last row is 25 percent of 11, 2.75 rounded to 3; the faded value is 63.75 rounded to 64.
  for (int y = 0; y <= 3; ++y) down[y] = 255;
  EXPECT_EQ(down, Rows(RunMask(FxSlideDown, 24, 12, 25), 24));
  for (int& v : down) v = v ? 64 : 0;
  EXPECT_EQ(down, Rows(RunMask(FxFadeDown, 24, 12, 25), 24));
  // SlideIn 24 x 12 at 75 already fills every row.
  EXPECT_EQ(TMask(24 * 12, 255), RunMask(FxSlideIn, 24, 12, 75));
}

TEST(LineWipes, EveryGeometryFollowsItsLineList) {
  const char* geometries[] = {"Diagonal", "DiagonalIn", "DiagonalOut", "Down", "In",
                              "Out",      "CrossOut",   "CrossIn",     "RectOut", "RectIn"};
  const int grids[][2] = {{13, 9}, {9, 13}, {24, 12}, {5, 5}, {2, 3}, {30, 7}};
  for (const char* g : geometries) {
    for (bool fade : {false, true}) {
      const std::string name = std::string(fade ? "Fade" : "Slide") + g;
      for (auto [w, h] : grids) {
        for (int p : {1, 7, 25, 33, 50, 64, 90, 99}) {
          EXPECT_EQ(RefWipe(g, fade, w, h, p), RunMask(MaskProc(name), w, h, p))
              << name << " " << w << "x" << h << " p=" << p;
        }
      }
    }
  }
}

TEST(LineWipes, CrossesAndRectanglesOnEdgeGridsAndThePlainPath) {
  // Single rows and columns, crosses and rectangles wider than the grid, and a mask that already
  // holds values (the "In" members must treat them as drawn), each also with the fast routines
  // switched off.
  const int grids[][2] = {{1, 1}, {1, 9}, {9, 1}, {40, 3}, {3, 40}, {64, 64}};
  for (const char* plain : {"0", "1"}) {
    setenv("SHIMMER_NO_SIMD", plain, 1);
    for (const char* g : {"CrossOut", "CrossIn", "RectOut", "RectIn"}) {
      for (bool fade : {false, true}) {
        const std::string name = std::string(fade ? "Fade" : "Slide") + g;
        for (auto [w, h] : grids) {
          for (int p : {1, 13, 50, 87, 100}) {
            EXPECT_EQ(RefWipe(g, fade, w, h, p), RunMask(MaskProc(name), w, h, p))
                << name << " " << w << "x" << h << " p=" << p << " plain " << plain;
            // Every fourth cell is zero and the others stay nonzero even after wrapping to a byte,
            // as 3 * 86 = 258 becomes 2.
            TMask start(w * h);
            for (int i = 0; i < w * h; ++i) start[i] = static_cast<BYTE>(i % 4 == 0 ? 0 : 3 * i);
            TMask expected = start, got = start;
            MaskProc(name)(got.data(), w, h, static_cast<BYTE>(p));
            // RefWipe starts from an empty mask and cannot judge this case, so the plain path
            // supplies the expected result. The setting must then go back to the outer loop's
            // value, or the remaining grids would all run plain.
            setenv("SHIMMER_NO_SIMD", "1", 1);
            MaskProc(name)(expected.data(), w, h, static_cast<BYTE>(p));
            setenv("SHIMMER_NO_SIMD", plain, 1);
            EXPECT_EQ(expected, got) << name << " over a filled mask " << w << "x" << h << " p=" << p;
          }
        }
      }
    }
  }
  // The environment belongs to the whole process, so a value left behind would carry over into
  // later tests.
  unsetenv("SHIMMER_NO_SIMD");
}

TEST(LineWipes, CornerDiagonalsOnManyGridsAndThePlainPath) {
  // Every pair of line counts up to a size in both orientations and single rows and columns,
  // at every few percent, also with the fast routines switched off.
  for (const char* plain : {"0", "1"}) {
    setenv("SHIMMER_NO_SIMD", plain, 1);
    for (int w : {1, 2, 3, 8, 21, 40}) {
      for (int h : {1, 2, 5, 13, 40}) {
        // Runs over 0, 3 and so on to 99, so the empty mask at 0 is covered too.
        for (int p = 0; p <= 100; p += 3) {
          for (const char* g : {"Diagonal", "DiagonalIn", "DiagonalOut"}) {
            for (bool fade : {false, true}) {
              const std::string name = std::string(fade ? "Fade" : "Slide") + g;
              EXPECT_EQ(RefWipe(g, fade, w, h, p), RunMask(MaskProc(name), w, h, p))
                  << name << " " << w << "x" << h << " p=" << p << " plain " << plain;
            }
          }
        }
      }
    }
  }
  unsetenv("SHIMMER_NO_SIMD");
}

TEST(LineWipes, DiagonalOutRowsMatchTheLinesOnManyGrids) {
  // The second set of lines ends past the last column.
  ExpectPlainPathOnManyGrids({"SlideDiagonalOut", "FadeDiagonalOut"});
}
