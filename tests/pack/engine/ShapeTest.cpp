// Circles, diamonds and the rotating sweep against their ring and line lists drawn here
// step by step, and hand-worked examples.
#include <set>

#include "pack/engine/QelFxMaskDraw.h"
#include "platform/base/MathUtils.h"
#include "tests/pack/engine/EffectTestSupport.h"

namespace {
using TMask = std::vector<BYTE>;

void RefRing(TMask& m, int w, int h, int cx, int cy, int r, int v) {
  auto put = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) m[y * w + x] = static_cast<BYTE>(v);
  };
  auto sym = [&](int a, int b) {
    for (int k : {a, a + 1}) { put(cx + k, cy + b); put(cx + k, cy - b); put(cx - k, cy - b); put(cx - k, cy + b); }
    for (int k : {b, b + 1}) { put(cx + k, cy + a); put(cx + k, cy - a); put(cx - k, cy - a); put(cx - k, cy + a); }
  };
  int x = 0, y = r, d = 3 - 2 * r;
  while (x < y) {
    sym(x, y);
    if (d < 0) d += 4 * x + 6;
    else { d += 4 * (x - y) + 10; --y; }
    ++x;
  }
  if (x == y) sym(x, y);
}

long double Diag(int w, int h) { return std::sqrt((long double)w * w + (long double)h * h); }

TMask RefCircle(const std::string& name, int w, int h, int p) {
  TMask m(w * h, 0);
  const int D = Rnd(Diag(w, h));
  const bool fade = name.find("Fade") != std::string::npos;
  const int v = fade ? MulDiv(p, 255, 100) : 255;
  if (name == "CircleSlideOut" || name == "CircleFadeOut") {
    for (int r = 0; r <= MulDiv(D, p, 100) / 2; ++r) RefRing(m, w, h, w / 2, h / 2, r, v);
  } else if (name == "CircleSlideIn" || name == "CircleFadeIn") {
    int n = MulDiv(D, p, 100) / 2, e = D / 2;
    for (int r = e - n; r <= e; ++r) RefRing(m, w, h, w / 2, h / 2, r, v);
  } else if (name == "CircleSlide" || name == "CircleFade") {
    for (int r = 0; r <= MulDiv(D, p, 100); ++r) RefRing(m, w, h, 0, h - 1, r, v);
  } else if (p == 0) {
  } else if (name == "CircleSmoothOut" || name == "CircleSmooth") {
    const bool out = name == "CircleSmoothOut";
    int n = MulDiv(Rnd(Diag(w, h) * (out ? 0.9L : 1.5L)), p, 100);
    for (int i = 0; i <= n; ++i)
      RefRing(m, w, h, out ? w / 2 : 0, out ? h / 2 : h - 1, i, RefSmoothValue(p, n, i));
  } else if (name == "CircleSmoothIn") {
    m = RefCircle("CircleSmoothOut", w, h, 100 - p);
    for (BYTE& b : m) b = static_cast<BYTE>(255 - b);
  }
  return m;
}

void RefDiamond(TMask& m, int w, int h, int d, int v) {
  const int cx = w / 2, cy = h / 2;
  const int e = Rnd(d * (h < w ? 1.0L : (long double)w / h)), f = Rnd(d * (h < w ? (long double)h / w : 1.0L));
  RefLine(m, w, h, cx, cy + f, cx - e, cy, v);
  RefLine(m, w, h, cx - e, cy, cx, cy - f, v);
  RefLine(m, w, h, cx, cy - f, cx + e, cy, v);
  RefLine(m, w, h, cx + e, cy, cx, cy + f, v);
}

TMask RefDiamonds(const std::string& name, int w, int h, int p) {
  TMask m(w * h, 0);
  if (p == 0) return m;
  const int s = h < w ? w : h;
  if (name == "DiamondSlideOut" || name == "DiamondFadeOut") {
    const int v = name == "DiamondSlideOut" ? 255 : MulDiv(255, p, 100);
    for (int d = 0; d <= MulDiv(p, s, 100); ++d) RefDiamond(m, w, h, d, v);
  } else if (name == "DiamondSmoothOut") {
    int n = MulDiv(p, Rnd(s * 2.5L), 100) / 2;
    for (int i = 0; i <= n; ++i) RefDiamond(m, w, h, i, RefSmoothValue(p, n, i));
  } else if (name == "DiamondSmoothIn") {
    m = RefDiamonds("DiamondSmoothOut", w, h, 100 - p);
    for (BYTE& b : m) b = static_cast<BYTE>(255 - b);
  } else {
    const bool slide = name == "DiamondSlideIn";
    m = RefDiamonds(slide ? "DiamondSlideOut" : "DiamondFadeOut", w, h, 100 - p);
    for (BYTE& b : m) b = b ? 0 : static_cast<BYTE>(slide ? 255 : MulDiv(p, 255, 100));
  }
  return m;
}

TMask RefRotate(const std::string& name, int w, int h, int p) {
  TMask m(w * h, 0);
  if (p == 0) return m;
  if (name == "RotateSmooth") {
    int n = MulDiv(2 * (w + h), p, 100);
    for (int i = 0; i <= n; ++i) {
      if (i < h) RefLine(m, w, h, 0, h - 1, w - 1, h - i, RefSmoothValue(p, n, i));
      else RefLine(m, w, h, 0, h - 1, w + h - i, 0, RefSmoothValue(p, n, i));
    }
  } else {
    int c = MulDiv(w + h, p, 100), v = name == "RotateSlide" ? 255 : MulDiv(p, 255, 100);
    for (int i = 0; i <= c; ++i) {
      if (i < h) RefLine(m, w, h, 0, h - 1, w - 1, h - i, v);
      else RefLine(m, w, h, 0, h - 1, w - (c - i), 0, v);
    }
  }
  return m;
}

const int kGrids[][2] = {{9, 9}, {13, 9}, {9, 13}, {3, 2}, {40, 25}, {1, 6}};
const int kPercents[] = {0, 1, 8, 25, 50, 77, 99, 100};

template <class Ref>
void ExpectFamily(std::initializer_list<const char*> names, Ref ref) {
  for (const char* name : names)
    for (const auto& [w, h] : kGrids)
      for (int p : kPercents)
        EXPECT_EQ(ref(name, w, h, p), RunMask(MaskProc(name), w, h, p)) << name << " " << w << "x" << h << " p=" << p;
}
}  // namespace

TEST(Shapes, CirclesFollowTheirRings) {
  ExpectFamily({"CircleSlideOut", "CircleFadeOut", "CircleSmoothOut", "CircleSlideIn", "CircleFadeIn",
                "CircleSmoothIn", "CircleSlide", "CircleFade", "CircleSmooth"},
               RefCircle);
}

TEST(Shapes, CirclesOnLongGridsAndThePlainPathFollowTheirRings) {
  // Discs much wider than tall and the reverse, centred and from the corner, and the same with
  // the fast routines switched off.
  const char* names[] = {"CircleSlideOut", "CircleFadeOut", "CircleSlide", "CircleFade"};
  for (const char* plain : {"0", "1"}) {
    setenv("SHIMMER_NO_SIMD", plain, 1);
    for (const char* name : names)
      for (auto [w, h] : {std::pair{300, 7}, {7, 300}, {64, 64}})
        for (int p : {3, 30, 61, 100})
          EXPECT_EQ(RefCircle(name, w, h, p), RunMask(MaskProc(name), w, h, p)) << name << " " << w << "x" << h << " p=" << p;
  }
  unsetenv("SHIMMER_NO_SIMD");
}

TEST(Shapes, ClosingRingsMatchTheRingsOnManyGrids) {
  // Bands whose inner ring leaves rows, and at 100 percent the disc.
  ExpectPlainPathOnManyGrids({"CircleSlideIn", "CircleFadeIn"});
}

TEST(Shapes, RingsUpToEachRadiusFillEveryRowUpToTheLastRingsReach) {
  // For every R up to the limit: on each row offset b <= R the rings 0 .. R together draw the
  // column offsets 0 .. e(b) without a gap, where e(b) is the farthest offset of ring R alone.
  constexpr int kRows = FxRingBoundLimit + 2, kWords = (FxRingBoundLimit + 3) / 64 + 1;
  std::vector<std::uint64_t> drawn(static_cast<std::size_t>(kRows) * kWords, 0);  // a bit per offset
  std::vector<int> reachSoFar(kRows, -1), gapless(kRows, 0);  // offsets 0 .. gapless - 1 all drawn
  std::vector<int> last;
  for (int R = 0; R <= FxRingBoundLimit; ++R) {
    last.assign(R + 1, -1);
    auto put = [&](int row, int k) {
      last[row] = std::max(last[row], k + 1);
      std::uint64_t* bits = drawn.data() + static_cast<std::size_t>(row) * kWords;
      for (int c : {k, k + 1}) bits[c / 64] |= std::uint64_t{1} << (c % 64);
    };
    WalkRing(R, [&](int a, int b) { put(b, a); put(a, b); });
    for (int b = 0; b <= R; ++b) {
      reachSoFar[b] = std::max(reachSoFar[b], last[b]);
      const std::uint64_t* bits = drawn.data() + static_cast<std::size_t>(b) * kWords;
      while (bits[gapless[b] / 64] >> (gapless[b] % 64) & 1) ++gapless[b];
      // Checked by hand rather than by a macro at each of the many million rows.
      if (reachSoFar[b] != last[b] || gapless[b] != last[b] + 1) {
        FAIL() << "R " << R << " row " << b << ": reach " << last[b] << ", of all rings " << reachSoFar[b]
               << ", drawn without a gap to " << gapless[b] - 1;
      }
    }
  }
}

TEST(Shapes, DiamondsFollowTheirOutlines) {
  ExpectFamily({"DiamondSlideIn", "DiamondFadeIn", "DiamondSmoothIn", "DiamondSlideOut", "DiamondFadeOut",
                "DiamondSmoothOut"},
               RefDiamonds);
}

TEST(Shapes, FilledDiamondsMatchTheOutlinesOnManyGrids) {
  // The outlines of one value, and their inversions, on grids of every shape.
  ExpectPlainPathOnManyGrids({"DiamondSlideOut", "DiamondFadeOut", "DiamondSlideIn", "DiamondFadeIn"});
}

TEST(Shapes, RotationSweepsFollowTheirLines) {
  ExpectFamily({"RotateSlide", "RotateFade", "RotateSmooth"}, RefRotate);
}

TEST(Shapes, WorkedExamplesAtZeroAndOnePercent) {
  // At 0 percent CircleSlideOut on 9 x 9 writes the radius-0 cells only; the Fade member zeros.
  TMask centre(81, 0);
  for (int x : {3, 4, 5}) centre[4 * 9 + x] = 255;
  EXPECT_EQ(centre, RunMask(MaskProc("CircleSlideOut"), 9, 9, 0));
  EXPECT_EQ(TMask(81, 0), RunMask(MaskProc("CircleFadeOut"), 9, 9, 0));
  EXPECT_EQ(TMask(81, 0), RunMask(MaskProc("DiamondSlideOut"), 9, 9, 0));
  // On 3 x 2 at 1 percent the Smooth members draw one ring or line of value 5.
  for (const char* name : {"CircleSmooth", "RotateSmooth"}) {
    const TMask m = RunMask(MaskProc(name), 3, 2, 1);
    EXPECT_EQ((std::set<BYTE>{0, 5}), std::set<BYTE>(m.begin(), m.end())) << name;
  }
}
