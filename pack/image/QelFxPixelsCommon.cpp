// Reference code of the seven routines both sets share (copy, fill, alpha and key handling),
// and the reference routine tables.
#include <cstring>

#include "pack/image/QelFxPixelSets.h"

namespace QelFxPixelsImpl {

namespace {
constexpr TQelFxColor kColourMask = 0x00FFFFFFu;
}

void KeyCopyLineRef(const TQelFxColor* S, TQelFxColor* D, int N) {
  for (int i = 0; i < N; ++i) {
    if ((S[i] & kColourMask) != FxKeyColor) D[i] = S[i] | 0xFF000000u;
  }
}

// Overlapping runs are allowed: drawing a bitmap onto itself shifts rows this way.
void MoveLine(const TQelFxColor* S, TQelFxColor* D, int N) {
  if (N <= 0 || S == D) return;
  std::memmove(D, S, static_cast<std::size_t>(N) * sizeof(TQelFxColor));
}

void FillLineRef(TQelFxColor* D, int N, TQelFxColor V) {
  for (int i = 0; i < N; ++i) D[i] = V;
}

void SetAlphaLineRef(TQelFxColor* D, int N, std::uint8_t A) {
  const TQelFxColor alpha = static_cast<TQelFxColor>(A) << 24;
  for (int i = 0; i < N; ++i) D[i] = (D[i] & kColourMask) | alpha;
}

void ClearKeyAlphaRef(TQelFxColor* D, int N, TQelFxColor Key) {
  const TQelFxColor key = Key & kColourMask;
  for (int i = 0; i < N; ++i) {
    if ((D[i] & kColourMask) == key) D[i] &= kColourMask;
  }
}

TQelFxPixelRoutines ReferenceRoutines(TQelFxPixelSet Set) {
  const bool packed = Set == psPacked;
  return {packed ? PackedBlendPixel : PlainBlendPixel,
          packed ? PackedBlendLine : PlainBlendLine,
          KeyCopyLineRef,
          MoveLine,
          FillLineRef,
          BlockOf<FillLineRef, TQelFxColor>,
          SetAlphaLineRef,
          BlockOf<SetAlphaLineRef, std::uint8_t>,
          ClearKeyAlphaRef,
          packed ? MaskBlendLineRef<PackedBlendLine> : MaskBlendLineRef<PlainBlendLine>};
}

}  // namespace QelFxPixelsImpl
