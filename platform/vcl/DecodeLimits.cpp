// The decoders' shared budget check and its refusal text.
#include "platform/vcl/DecodeLimits.h"

#include <cstdio>

#include "platform/base/Exceptions.h"
#include "platform/vcl/Dib.h"

// Weighs a declared picture size against the bytes backing it; CheckDecodeBudget turns a false
// answer into an exception carrying the refusal text.
bool FitsDecodeBudget(std::int64_t width, std::int64_t height, std::size_t dataBytes,
                      std::int64_t pixelsPerByte) {
  // Bounding each side first keeps huge declared sizes out of the multiplication.
  if (width <= 0 || height <= 0 || width > MaxImagePixels || height > MaxImagePixels) return false;
  const std::int64_t pixels = width * height;
  if (pixels > MaxImagePixels) return false;
  const std::int64_t unbacked = pixels - DecodeLimits::FreePixels;
  // Rounds up, so a partly used byte counts whole: 4097x4096 leaves 4096 unbacked pixels, which at
  // 256 per byte need 16 bytes. pixelsPerByte must be positive.
  return unbacked <= 0 ||
         static_cast<std::uint64_t>((unbacked + pixelsPerByte - 1) / pixelsPerByte) <= dataBytes;
}

void DescribeDecodeBudget(char* out, std::size_t size, std::int64_t width, std::int64_t height,
                          std::size_t dataBytes) {
  std::snprintf(out, size, "image of %lldx%lld pixels is too large for its %zu bytes of data",
                static_cast<long long>(width), static_cast<long long>(height), dataBytes);
}

void CheckDecodeBudget(std::int64_t width, std::int64_t height, std::size_t dataBytes,
                       std::int64_t pixelsPerByte, const char* what) {
  if (FitsDecodeBudget(width, height, dataBytes, pixelsPerByte)) return;
  // Holds the longest refusal: the fixed text with three 20-character numbers takes 113 characters
  // plus the terminator.
  char reason[128];
  DescribeDecodeBudget(reason, sizeof reason, width, height, dataBytes);
  throw EInvalidGraphic(Format("%s is not valid: %s", what, reason));
}
