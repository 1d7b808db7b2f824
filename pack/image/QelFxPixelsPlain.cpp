// Reference code of the plain set's blends: alpha 0 keeps the background, 255 takes the
// foreground, anything between mixes the colours and gives alpha 255.
#include "pack/image/QelFxPixelSets.h"

namespace QelFxPixelsImpl {

TQelFxColor PlainBlendPixel(TQelFxColor F, TQelFxColor B) {
  const std::uint32_t a = F >> 24;
  if (a == 255) return F;
  if (a == 0) return B;
  return PlainMix(F, B);
}

void PlainBlendLine(const TQelFxColor* S, TQelFxColor* D, int N) {
  for (int i = 0; i < N; ++i) {
    const std::uint32_t a = S[i] >> 24;
    if (a == 255) {
      D[i] = S[i];
    } else if (a != 0) {
      D[i] = PlainMix(S[i], D[i]);
    }
  }
}

}  // namespace QelFxPixelsImpl
