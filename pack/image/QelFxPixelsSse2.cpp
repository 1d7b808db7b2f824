// The pixel routines on 128-bit SSE2 registers (four pixels at a time); every x86-64
// processor has them.
#if defined(__x86_64__)

#include <emmintrin.h>

#include <cstring>

#include "pack/image/QelFxPixelSets.h"

namespace {

struct TSse2 {
  using R = __m128i;
  static constexpr int N = 4;
  static constexpr int FullMask = 0xFFFF;
  static R Load(const TQelFxColor* p) { return _mm_loadu_si128(reinterpret_cast<const R*>(p)); }
  static void Store(TQelFxColor* p, R v) { _mm_storeu_si128(reinterpret_cast<R*>(p), v); }
  static R Zero() { return _mm_setzero_si128(); }
  static R Set1(std::uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
  static R And(R a, R b) { return _mm_and_si128(a, b); }
  static R Or(R a, R b) { return _mm_or_si128(a, b); }
  static R AndNot(R a, R b) { return _mm_andnot_si128(a, b); }  // ~a & b
  // Lanes of Mask (all ones or all zeros per pixel) from A, the others from B.
  static R Select(R Mask, R A, R B) { return _mm_or_si128(_mm_and_si128(Mask, A), _mm_andnot_si128(Mask, B)); }
  // Each pixel's multiplier (A32: one value up to 256 per pixel) in the four 16-bit lanes of
  // that pixel, for the low and high two pixels.
  static void SpreadAlpha(R A32, R& Lo, R& Hi) {
    const R a2 = _mm_or_si128(A32, _mm_slli_epi32(A32, 16));
    Lo = _mm_unpacklo_epi32(a2, a2);
    Hi = _mm_unpackhi_epi32(a2, a2);
  }
  static R CmpEq32(R a, R b) { return _mm_cmpeq_epi32(a, b); }
  static int MoveMask8(R a) { return _mm_movemask_epi8(a); }
  template <int n> static R Srl32(R a) { return _mm_srli_epi32(a, n); }
  template <int n> static R Sll32(R a) { return _mm_slli_epi32(a, n); }
  template <int n> static R Srl16(R a) { return _mm_srli_epi16(a, n); }
  template <int n> static R Sll16(R a) { return _mm_slli_epi16(a, n); }
  static R Add16(R a, R b) { return _mm_add_epi16(a, b); }
  static R Sub16(R a, R b) { return _mm_sub_epi16(a, b); }
  static R SubSat16(R a, R b) { return _mm_subs_epu16(a, b); }
  static R Sub32(R a, R b) { return _mm_sub_epi32(a, b); }
  static R Mul16(R a, R b) { return _mm_mullo_epi16(a, b); }
  static R UnpackLo8(R a, R b) { return _mm_unpacklo_epi8(a, b); }
  static R UnpackHi8(R a, R b) { return _mm_unpackhi_epi8(a, b); }
  static R UnpackLo32(R a, R b) { return _mm_unpacklo_epi32(a, b); }
  static R UnpackHi32(R a, R b) { return _mm_unpackhi_epi32(a, b); }
  static R PackUs16(R a, R b) { return _mm_packus_epi16(a, b); }
  // Four bytes, each widened to a 32-bit lane.
  static R LoadBytes(const std::uint8_t* p) {
    int v;
    std::memcpy(&v, p, sizeof v);
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(v), Zero()), Zero());
  }
};

#include "pack/image/QelFxPixelsSimd.inc"

}  // namespace

TQelFxPixelRoutines QelFxPixelsImpl::Sse2Routines(TQelFxPixelSet Set) { return VectorRoutines<TSse2>(Set); }

#endif
