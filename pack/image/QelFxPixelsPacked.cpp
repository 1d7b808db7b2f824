// Reference code of the packed set's blends: the pixel blend has no special cases (alpha 255
// does not copy exactly); the line blend keeps the alpha 0 and 255 cases.
#include "pack/image/QelFxPixelSets.h"

namespace QelFxPixelsImpl {

TQelFxColor PackedBlendPixel(TQelFxColor F, TQelFxColor B) { return PackedMix(F, B); }

void PackedBlendLine(const TQelFxColor* S, TQelFxColor* D, int N) {
  for (int i = 0; i < N; ++i) {
    const std::uint32_t a = S[i] >> 24;
    if (a == 255) {
      D[i] = S[i];
    } else if (a != 0) {
      D[i] = PackedMix(S[i], D[i]);
    }
  }
}

}  // namespace QelFxPixelsImpl
