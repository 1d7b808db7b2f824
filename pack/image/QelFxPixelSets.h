// Inside of the pixel routines: the scalar blend formulas shared by every realisation, the
// block-from-line helper, and the routine tables of each realisation.
#pragma once

#include <cstddef>

#include "pack/image/QelFxPixels.h"

namespace QelFxPixelsImpl {

// Plain set, 0 < a < 255: each colour channel (F*a + B*(255-a)) div 256, alpha 255. Red and
// blue go through one multiply: no lane can carry into the next (255*255 < 65536).
inline TQelFxColor PlainMix(TQelFxColor F, TQelFxColor B) {
  const std::uint32_t a = F >> 24;
  const std::uint32_t na = 255 - a;
  const std::uint32_t rb = (((F & 0xFF00FFu) * a + (B & 0xFF00FFu) * na) >> 8) & 0xFF00FFu;
  const std::uint32_t g = (((F & 0xFF00u) * a + (B & 0xFF00u) * na) >> 8) & 0xFF00u;
  return 0xFF000000u | rb | g;
}

// Packed set, every a: each of the four bytes (F*a + B*(256-a)) div 256; a lane sum stays at or
// below 65280, so two bytes share one 32-bit multiply.
inline TQelFxColor PackedMix(TQelFxColor F, TQelFxColor B) {
  const std::uint32_t a = F >> 24;
  const std::uint32_t na = 256 - a;
  const std::uint32_t rb = (((F & 0xFF00FFu) * a + (B & 0xFF00FFu) * na) >> 8) & 0xFF00FFu;
  const std::uint32_t ag = (((F >> 8) & 0xFF00FFu) * a + ((B >> 8) & 0xFF00FFu) * na) & 0xFF00FF00u;
  return ag | rb;
}

// Reference of the masked row, made of the set's line blend one pixel at a time.
template <auto Blend>
void MaskBlendLineRef(TQelFxColor* D, const std::uint8_t* M, const TQelFxColor* U, TQelFxColor* O, int N) {
  for (int i = 0; i < N; ++i) {
    const TQelFxColor c = D[i] & 0x00FFFFFFu;
    D[i] = c | (c == FxKeyColor ? 0u : static_cast<TQelFxColor>(M[i]) << 24);
    TQelFxColor o = U[i];
    Blend(&D[i], &o, 1);
    O[i] = o;
  }
}

// A block routine made of its line routine, row by row.
template <auto Line, typename TValue>
void BlockOf(TQelFxColor* Bits, int Stride, const TRect& R, TValue V) {
  const int w = R.Right - R.Left;
  if (w <= 0) return;
  for (int y = R.Top; y < R.Bottom; ++y) {
    Line(Bits + static_cast<std::ptrdiff_t>(y) * Stride + R.Left, w, V);
  }
}

// Reference code of both sets (also the tails of the vector loops).
TQelFxColor PlainBlendPixel(TQelFxColor F, TQelFxColor B);
void PlainBlendLine(const TQelFxColor* S, TQelFxColor* D, int N);
TQelFxColor PackedBlendPixel(TQelFxColor F, TQelFxColor B);
void PackedBlendLine(const TQelFxColor* S, TQelFxColor* D, int N);
void KeyCopyLineRef(const TQelFxColor* S, TQelFxColor* D, int N);
void MoveLine(const TQelFxColor* S, TQelFxColor* D, int N);
void FillLineRef(TQelFxColor* D, int N, TQelFxColor V);
void SetAlphaLineRef(TQelFxColor* D, int N, std::uint8_t A);
void ClearKeyAlphaRef(TQelFxColor* D, int N, TQelFxColor Key);

TQelFxPixelRoutines ReferenceRoutines(TQelFxPixelSet Set);
#if defined(__x86_64__)
TQelFxPixelRoutines Sse2Routines(TQelFxPixelSet Set);
TQelFxPixelRoutines Avx2Routines(TQelFxPixelSet Set);
#endif

}  // namespace QelFxPixelsImpl
