// The pixel routine variables, FxEndPacked, and the start-up choice of set and realisation.
#include "pack/image/QelFxPixels.h"

#include "platform/base/FastPaths.h"


#include "pack/image/QelFxCpuFeatures.h"
#include "pack/image/QelFxPixelSets.h"
#include "platform/base/Exceptions.h"

#if defined(__x86_64__)
#include <mmintrin.h>
#endif

using namespace QelFxPixelsImpl;

// Constant-initialised with the plain reference set, so they are never null, whatever the
// order in which other files' start-up code runs.
TFxBlendPixel FxBlendPixel = PlainBlendPixel;
TFxBlendLine FxBlendLine = PlainBlendLine;
TFxKeyCopyLine FxKeyCopyLine = KeyCopyLineRef;
TFxMoveLine FxMoveLine = MoveLine;
TFxFillLine FxFillLine = FillLineRef;
TFxFillBlock FxFillBlock = BlockOf<FillLineRef, TQelFxColor>;
TFxSetAlphaLine FxSetAlphaLine = SetAlphaLineRef;
TFxSetAlphaBlock FxSetAlphaBlock = BlockOf<SetAlphaLineRef, std::uint8_t>;
TFxClearKeyAlpha FxClearKeyAlpha = ClearKeyAlphaRef;
bool FxMMXActive = false;

namespace {
// The masked row of the installed set, and the BlendLine it matches.
TFxMaskBlendLine gMaskBlendLine = MaskBlendLineRef<PlainBlendLine>;
TFxBlendLine gMaskBlendLineBlend = PlainBlendLine;
}  // namespace

void FxEndPacked() {
#if defined(__x86_64__)
  // Our packed routines use SSE registers, which leave the x87 state alone; emms still clears
  // it for any MMX code a caller mixes in, and costs next to nothing.
  if (FxMMXActive) _mm_empty();
#endif
}

bool FxPixelImplAvailable(TQelFxPixelImpl Impl) {
  switch (Impl) {
    case piReference: return true;
#if defined(__x86_64__)
    case piSse2: return FxHasSse2();
    case piAvx2: return FxHasAvx2();
#endif
    default: return false;
  }
}

TQelFxPixelRoutines FxPixelRoutines(TQelFxPixelSet Set, TQelFxPixelImpl Impl) {
  if (!FxPixelImplAvailable(Impl)) {
    throw EInvalidOperation("Pixel routines of this kind are not available on this processor");
  }
  switch (Impl) {
#if defined(__x86_64__)
    case piSse2: return Sse2Routines(Set);
    case piAvx2: return Avx2Routines(Set);
#endif
    default: return ReferenceRoutines(Set);
  }
}

TQelFxPixelImpl FxBestPixelImpl() {
  if (FastPathsDisabled()) return piReference;
  if (FxPixelImplAvailable(piAvx2)) return piAvx2;
  if (FxPixelImplAvailable(piSse2)) return piSse2;
  return piReference;
}

void InstallFxPixelRoutines(const TQelFxPixelRoutines& Routines, bool Packed) {
  FxBlendPixel = Routines.BlendPixel;
  FxBlendLine = Routines.BlendLine;
  FxKeyCopyLine = Routines.KeyCopyLine;
  FxMoveLine = Routines.MoveLine;
  FxFillLine = Routines.FillLine;
  FxFillBlock = Routines.FillBlock;
  FxSetAlphaLine = Routines.SetAlphaLine;
  FxSetAlphaBlock = Routines.SetAlphaBlock;
  FxClearKeyAlpha = Routines.ClearKeyAlpha;
  FxMMXActive = Packed;
  gMaskBlendLine = Routines.MaskBlendLine;
  gMaskBlendLineBlend = Routines.BlendLine;
}

TFxMaskBlendLine FxMaskBlendLineFor(TFxBlendLine Blend) {
  return Blend == gMaskBlendLineBlend ? gMaskBlendLine : nullptr;
}

void InitFxPixelRoutines() {
  const bool packed = FxHasMMX();
  InstallFxPixelRoutines(FxPixelRoutines(packed ? psPacked : psPlain, FxBestPixelImpl()), packed);
}
