// Plasma: a fixed interference pattern of sine and cosine tables read through a banded grey
// palette; a cell turns to the new picture once twice the percent passes its level.
#include <algorithm>
#include <array>
#include <cmath>

#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"

namespace {
constexpr int kN = 512;

struct TPlasmaTables {
  std::array<int, kN> Sine, Cosine, Palette;
};

void BuildTables(TPlasmaTables& t) {
  const long double pi = 3.141592653589793238462643383279502884L;
  for (int i = 0; i < kN; ++i) {
    const long double angle = 2 * pi * i / kN;
    t.Sine[i] = (static_cast<int>(std::trunc(std::sin(angle) * 256)) + 256) & 511;
    t.Cosine[i] = (static_cast<int>(std::trunc(std::cos(angle) * 256)) + 256) & 511;
  }
  // Bands between 13 key levels, 16.16 fixed point, with hard steps where a key is close.
  static const int keys[13] = {255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  const int step = (12 * 65536) / 511;
  int a = 0, hi = 0;
  for (int k = 0; k < kN - 1; ++k) {
    const int index = a >> 16;
    const int lo = keys[index];
    hi = keys[index < 12 ? index + 1 : 12];
    const int f1 = 65536 - (a & 65535), f2 = a & 65535;
    if (step - f1 > f1)
      t.Palette[k] = hi;
    else if (step - f2 > f2)
      t.Palette[k] = lo;
    else
      t.Palette[k] = (lo * f1 + hi * f2) >> 16;
    a += step;
  }
  t.Palette[kN - 1] = hi;
}

// The level of cell (x, y) depends on x and y modulo 512 only, so one 512 x 512 tile of
// levels (palette entries, 0 .. 255) serves every grid and every frame. Built on first use.
using TLevelTile = std::array<BYTE, kN * kN>;

const TLevelTile& LevelTile() {
  static const TLevelTile tile = [] {
    TPlasmaTables t;
    BuildTables(t);
    TLevelTile levels;
    for (int y = 0; y < kN; ++y) {
      for (int x = 0; x < kN; ++x)
        levels[y * kN + x] = static_cast<BYTE>(t.Palette[(t.Sine[(x + t.Sine[y]) & 511] + t.Cosine[y]) & 511]);
    }
    return levels;
  }();
  return tile;
}

// One run of tile levels into cells: reach - level clamped to 0 .. 255, written as byte
// subtractions that stop at 0, which vectorise (reach - level > 0 always when reach > 255).
void LevelsToCells(const BYTE* levels, BYTE* cells, int n, int reach) {
  if (reach <= 255) {
    const auto r = static_cast<BYTE>(reach);
    for (int i = 0; i < n; ++i) cells[i] = static_cast<BYTE>(r > levels[i] ? r - levels[i] : 0);
  } else {
    const auto over = static_cast<BYTE>(reach - 255);
    for (int i = 0; i < n; ++i) cells[i] = static_cast<BYTE>(255 - (levels[i] > over ? levels[i] - over : 0));
  }
}
}  // namespace

void FxPlasma(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (EmptyGrid(Width, Height)) return;
  const TLevelTile& tile = LevelTile();
  const int reach = MulDiv(2 * Percent, 255, 100);
  for (int y = 0; y < Height; ++y) {
    const BYTE* levels = tile.data() + (y & 511) * kN;
    BYTE* row = Mask + static_cast<long>(y) * Width;
    // A tile row at a time, so that the inner loop runs straight.
    for (int x0 = 0; x0 < Width; x0 += kN) LevelsToCells(levels, row + x0, std::min(kN, Width - x0), reach);
  }
}
