// The effect bitmap's pixel type and its nine pixel routine variables, chosen once at start-up
// between the packed-integer set and the plain set by the processor test.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Types.h"

// One pixel 0xAARRGGBB: in memory blue, green, red, alpha; colours not premultiplied.
using TQelFxColor = std::uint32_t;
using PQelFxColor = TQelFxColor*;
using PQelFxColorArray = TQelFxColor*;
using TArrayOfQelFxColor = std::vector<TQelFxColor>;

// See-through key colour; compared on the lower 24 bits.
inline constexpr TQelFxColor FxKeyColor = 0x007F007F;

// Runs are N consecutive pixels (N <= 0 does nothing). Blocks are rectangles of a pixel array
// with Stride pixels per row, Left/Top inclusive and Right/Bottom exclusive; callers clip them.
using TFxBlendPixel = TQelFxColor (*)(TQelFxColor F, TQelFxColor B);
using TFxBlendLine = void (*)(const TQelFxColor* S, TQelFxColor* D, int N);
using TFxKeyCopyLine = void (*)(const TQelFxColor* S, TQelFxColor* D, int N);
using TFxMoveLine = void (*)(const TQelFxColor* S, TQelFxColor* D, int N);
using TFxFillLine = void (*)(TQelFxColor* D, int N, TQelFxColor V);
using TFxFillBlock = void (*)(TQelFxColor* Bits, int Stride, const TRect& R, TQelFxColor V);
using TFxSetAlphaLine = void (*)(TQelFxColor* D, int N, std::uint8_t A);
using TFxSetAlphaBlock = void (*)(TQelFxColor* Bits, int Stride, const TRect& R, std::uint8_t A);
using TFxClearKeyAlpha = void (*)(TQelFxColor* D, int N, TQelFxColor Key);
// One row of a masked frame in one pass: D's alpha := M (0 where D's colour is the key
// colour), then O := D blended over U as the set's BlendLine blends. U and O may be one row.
using TFxMaskBlendLine = void (*)(TQelFxColor* D, const std::uint8_t* M, const TQelFxColor* U, TQelFxColor* O,
                                  int N);

// Until InitFxPixelRoutines runs, the variables hold the plain reference set.
extern TFxBlendPixel FxBlendPixel;
extern TFxBlendLine FxBlendLine;
extern TFxKeyCopyLine FxKeyCopyLine;
extern TFxMoveLine FxMoveLine;
extern TFxFillLine FxFillLine;
extern TFxFillBlock FxFillBlock;
extern TFxSetAlphaLine FxSetAlphaLine;
extern TFxSetAlphaBlock FxSetAlphaBlock;
extern TFxClearKeyAlpha FxClearKeyAlpha;

// True when the packed set is installed.
extern bool FxMMXActive;

// Leaves packed-integer mode when the packed set is installed; call it after blend loops and
// before floating-point work.
void FxEndPacked();

// The two sets differ only in BlendPixel and BlendLine.
enum TQelFxPixelSet { psPlain, psPacked };
// How a set is realised: portable reference code or the processor's vector instructions.
enum TQelFxPixelImpl { piReference, piSse2, piAvx2 };

struct TQelFxPixelRoutines {
  TFxBlendPixel BlendPixel;
  TFxBlendLine BlendLine;
  TFxKeyCopyLine KeyCopyLine;
  TFxMoveLine MoveLine;
  TFxFillLine FillLine;
  TFxFillBlock FillBlock;
  TFxSetAlphaLine SetAlphaLine;
  TFxSetAlphaBlock SetAlphaBlock;
  TFxClearKeyAlpha ClearKeyAlpha;
  TFxMaskBlendLine MaskBlendLine;  // not one of the variables: see FxMaskBlendLineFor
};

// True when this processor (and this build) can run the given realisation.
bool FxPixelImplAvailable(TQelFxPixelImpl Impl);
// The routines of one set in one realisation; EInvalidOperation when it is not available.
TQelFxPixelRoutines FxPixelRoutines(TQelFxPixelSet Set, TQelFxPixelImpl Impl);
// The fastest available realisation, or piReference when SHIMMER_NO_SIMD is set to anything
// but "" or "0".
TQelFxPixelImpl FxBestPixelImpl();

// Start-up: FxMMXActive := the processor test, then installs the packed set (or the plain set
// when the test fails) in the best realisation. Call once before any form exists.
void InitFxPixelRoutines();
// Installs the given routines and sets FxMMXActive to Packed (tests and benchmarks).
void InstallFxPixelRoutines(const TQelFxPixelRoutines& Routines, bool Packed);
// The one-pass masked row of the installed set while Blend is that set's BlendLine; null when
// FxBlendLine has since been pointed elsewhere, so the result can differ from it.
TFxMaskBlendLine FxMaskBlendLineFor(TFxBlendLine Blend);
