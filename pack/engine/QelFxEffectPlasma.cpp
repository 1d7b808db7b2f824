// Plasma: a fixed interference pattern of sine and cosine tables read through a banded grey
// palette; a cell turns to the new picture once twice the percent passes its level.
#include <array>
#include <cmath>

#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"

namespace {
constexpr int kN = 512;

struct TPlasmaTables {
  std::array<int, kN> Sine, Cosine, Palette;
};

// Built at every call, as cheap as it is (1024 sines and cosines and 512 palette entries).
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
}  // namespace

void FxPlasma(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (EmptyGrid(Width, Height)) return;
  TPlasmaTables t;
  BuildTables(t);
  const int reach = MulDiv(2 * Percent, 255, 100);
  for (int y = 0; y < Height; ++y) {
    const int sy = t.Sine[y & 511], cy = t.Cosine[y & 511];
    BYTE* row = Mask + static_cast<long>(y) * Width;
    for (int x = 0; x < Width; ++x) {
      const int level = t.Palette[(t.Sine[(x + sy) & 511] + cy) & 511];
      const int cell = reach - level;
      row[x] = static_cast<BYTE>(cell < 0 ? 0 : cell > 255 ? 255 : cell);
    }
  }
}
