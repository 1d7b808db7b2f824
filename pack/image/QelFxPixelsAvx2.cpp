// The pixel routines on 256-bit AVX2 registers (eight pixels at a time). This file alone is
// built with -mavx2 and is installed only when the processor test finds AVX2. It calls only
// out-of-line scalar code, so no inline function built for AVX2 can stand in for other files'.
#if defined(__x86_64__)

#include <immintrin.h>

#include "pack/image/QelFxPixelSets.h"

namespace {

// Unpacking and packing work within each 128-bit half, so unpack followed by pack keeps the
// pixel order.
struct TAvx2 {
  using R = __m256i;
  static constexpr int N = 8;
  static constexpr int FullMask = -1;
  static R Load(const TQelFxColor* p) { return _mm256_loadu_si256(reinterpret_cast<const R*>(p)); }
  static void Store(TQelFxColor* p, R v) { _mm256_storeu_si256(reinterpret_cast<R*>(p), v); }
  static R Zero() { return _mm256_setzero_si256(); }
  static R Set1(std::uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
  static R And(R a, R b) { return _mm256_and_si256(a, b); }
  static R Or(R a, R b) { return _mm256_or_si256(a, b); }
  static R AndNot(R a, R b) { return _mm256_andnot_si256(a, b); }  // ~a & b
  // Lanes of Mask (all ones or all zeros per pixel) from A, the others from B.
  static R Select(R Mask, R A, R B) { return _mm256_blendv_epi8(B, A, Mask); }
  // Each pixel's multiplier (A32: one value up to 256 per pixel) in the four 16-bit lanes of
  // that pixel, for the low and high pixels of each 128-bit half: one byte shuffle each.
  static void SpreadAlpha(R A32, R& Lo, R& Hi) {
    const R lo = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5,
                                  0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
    const R hi = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13,
                                  8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    Lo = _mm256_shuffle_epi8(A32, lo);
    Hi = _mm256_shuffle_epi8(A32, hi);
  }
  static R CmpEq32(R a, R b) { return _mm256_cmpeq_epi32(a, b); }
  static int MoveMask8(R a) { return _mm256_movemask_epi8(a); }
  template <int n> static R Srl32(R a) { return _mm256_srli_epi32(a, n); }
  template <int n> static R Sll32(R a) { return _mm256_slli_epi32(a, n); }
  template <int n> static R Srl16(R a) { return _mm256_srli_epi16(a, n); }
  template <int n> static R Sll16(R a) { return _mm256_slli_epi16(a, n); }
  static R Add16(R a, R b) { return _mm256_add_epi16(a, b); }
  static R Sub16(R a, R b) { return _mm256_sub_epi16(a, b); }
  static R SubSat16(R a, R b) { return _mm256_subs_epu16(a, b); }
  static R Sub32(R a, R b) { return _mm256_sub_epi32(a, b); }
  static R Mul16(R a, R b) { return _mm256_mullo_epi16(a, b); }
  static R UnpackLo8(R a, R b) { return _mm256_unpacklo_epi8(a, b); }
  static R UnpackHi8(R a, R b) { return _mm256_unpackhi_epi8(a, b); }
  static R UnpackLo32(R a, R b) { return _mm256_unpacklo_epi32(a, b); }
  static R UnpackHi32(R a, R b) { return _mm256_unpackhi_epi32(a, b); }
  static R PackUs16(R a, R b) { return _mm256_packus_epi16(a, b); }
  // Eight bytes, each widened to a 32-bit lane.
  static R LoadBytes(const std::uint8_t* p) {
    return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
  }
};

#include "pack/image/QelFxPixelsSimd.inc"

}  // namespace

TQelFxPixelRoutines QelFxPixelsImpl::Avx2Routines(TQelFxPixelSet Set) { return VectorRoutines<TAvx2>(Set); }

#endif
