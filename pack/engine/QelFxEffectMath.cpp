// The mask inversions of the "In" effect variants.
#include "pack/engine/QelFxEffectMath.h"

void InvertToValue(BYTE* Mask, int W, int H, BYTE value) {
  const long count = static_cast<long>(W) * H;
  for (long i = 0; i < count; ++i) Mask[i] = Mask[i] != 0 ? 0 : value;
}

void InvertComplement(BYTE* Mask, int W, int H) {
  const long count = static_cast<long>(W) * H;
  for (long i = 0; i < count; ++i) Mask[i] = static_cast<BYTE>(255 - Mask[i]);
}
