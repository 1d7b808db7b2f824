// The contract every built-in procedure keeps: its place in the table, writes only inside
// its grid, nothing written at 0 percent where no shape starts there, the full picture at 100.
#include <set>

#include "tests/pack/engine/EffectTestSupport.h"

namespace {
// Single cells, rows and columns come first, where divisions by a size or by size minus one are
// most delicate.
const int kGrids[][2] = {{1, 1}, {1, 7}, {7, 1}, {2, 3}, {13, 9}, {64, 48}};
// Both ends, their nearest neighbours and the middle.
const int kPercents[] = {0, 1, 50, 99, 100};

// The members with no test for 0 percent: they draw their starting shape (Stream: its first pass).
const std::set<std::string> kDrawAtZero = {"CircleSlideOut", "CircleSlideIn", "CircleSlide",
                                           "CircleFadeOut", "CircleFadeIn", "CircleFade",
                                           "Stream"};
// Shapes and patterns are promised full at 100 percent only from 2 x 2 cells up.
bool IsShapeOrPattern(int index) { return index >= 34; }
}  // namespace

// Other tests here select entries by index, so the order of the table matters: masks at 0 to 53,
// slides at 54 and 55, manual procedures at 56 and 57.
TEST(EffectTable, OrderKindsAndNames) {
  EXPECT_STREQ("SmoothDiagonal", FxBuiltinProcs[0].Name);
  EXPECT_STREQ("FadeRectIn", FxBuiltinProcs[30].Name);
  EXPECT_STREQ("Pixel fade", FxBuiltinProcs[32].Name);
  EXPECT_STREQ("Plasma", FxBuiltinProcs[53].Name);
  EXPECT_STREQ("Push", FxBuiltinProcs[57].Name);
  std::set<std::string> names;
  std::set<TQelFxProc> procs;
  for (int i = 0; i < FxBuiltinProcCount; ++i) {
    const auto& e = FxBuiltinProcs[i];
    names.insert(e.Name);
    // The kind tells which signature the stored procedure has, and so which cast is valid before
    // calling it.
    const TQelFxProcKind kind = i < 54 ? pkFade : i < 56 ? pkSlide : pkManual;
    EXPECT_EQ(kind, e.Kind) << e.Name;
    EXPECT_NE(nullptr, e.Proc) << e.Name;
    procs.insert(e.Proc);
  }
  // Sets drop duplicates, so 58 in each means that no name is used twice and no procedure serves
  // two names.
  EXPECT_EQ(58u, names.size());
  EXPECT_EQ(58u, procs.size());
}

TEST(EffectContract, MasksStayInsideTheirGrid) {
  // Stops before 54 because the later entries do not take a byte mask.
  for (int i = 0; i < 54; ++i) {
    const auto& e = FxBuiltinProcs[i];
    for (auto [w, h] : kGrids) {
      for (int p : kPercents) {
        SCOPED_TRACE(testing::Message() << e.Name << " " << w << "x" << h << " p=" << p);
        // RunMask also checks the guard bytes around the grid. Its cells start at zero, so a
        // non-zero one was written by the procedure.
        const std::vector<BYTE> m = RunMask(FxMaskProc(e.Proc), w, h, p);
        const bool anyNonZero = std::any_of(m.begin(), m.end(), [](BYTE b) { return b != 0; });
        if (p == 0 && !kDrawAtZero.count(e.Name)) {
          EXPECT_FALSE(anyNonZero);
        }
        // Entries below 34 must fill even a single cell. For the others a 1 x 7 grid is exempt and
        // 2 x 3 is not.
        if (p == 100 && (!IsShapeOrPattern(i) || (w >= 2 && h >= 2))) {
          EXPECT_TRUE(std::all_of(m.begin(), m.end(), [](BYTE b) { return b == 255; }));
        }
      }
    }
  }
}

TEST(EffectContract, MapsStayInsideTheirGridAndShowThemselvesAt100) {
  for (const char* name : {"Interlace", "Corner"}) {
    for (auto [w, h] : kGrids) {
      for (int p : kPercents) {
        SCOPED_TRACE(testing::Message() << name << " " << w << "x" << h << " p=" << p);
        // Cells start zeroed, so at 0 percent a map may leave them untouched.
        TGuarded<TQelFxSlideCell> cells(w, h);
        FxSlideProc(Builtin(name).Proc)(cells.Cells(), w, h, static_cast<BYTE>(p));
        EXPECT_TRUE(cells.GuardsIntact());
        for (int y = 0; y < h; ++y) {
          for (int x = 0; x < w; ++x) {
            const TQelFxSlideCell& c = cells.At(x, y);
            if (p == 0) {
              EXPECT_TRUE(c.Alpha == 0 && c.SourceX == 0 && c.SourceY == 0);
            }
            if (p == 100) {
              // Each cell is opaque and names itself as its source, so the picture appears whole
              // and in place.
              EXPECT_TRUE(c.Alpha == 255 && c.SourceX == x && c.SourceY == y) << x << "," << y;
            }
          }
        }
      }
    }
  }
}

TEST(EffectContract, EmptyGridsWriteNothing) {
  BYTE guard[4] = {7, 7, 7, 7};
  for (int i = 0; i < 54; ++i) {
    // Zero width, zero height, both, and a negative width, for which w * h is -12.
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {0, 0}}) {
      FxMaskProc(FxBuiltinProcs[i].Proc)(guard, w, h, 50);
      EXPECT_EQ(7, guard[0] & guard[1] & guard[2] & guard[3]) << FxBuiltinProcs[i].Name;
    }
  }
}
