// TDib: a device-independent raster as the image codecs read and write it (size, bit depth,
// colour table, top-down rows padded to 4 bytes) and its conversion to 32-bit BGRA pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Types.h"

// The largest pixel count of any raster; decoders keep to the tighter DecodeLimits.h too.
constexpr std::int64_t MaxImagePixels = std::int64_t(1) << 28;

struct TDib {
  int Width = 0;
  int Height = 0;
  int BitCount = 32;                   // 1, 4, 8, 16, 24 or 32
  bool Rgb565 = false;                 // 16 bits per pixel: 5-6-5 instead of 5-5-5
  std::vector<std::uint32_t> Palette;  // colour table, entries 0x00RRGGBB
  std::vector<std::uint8_t> Bits;      // Height rows of Stride() bytes, top row first

  // Bytes per row for a width and depth; raises EInvalidGraphic when it leaves 31 bits.
  static int StrideFor(int width, int bitCount);
  int Stride() const { return StrideFor(Width, BitCount); }
  bool Empty() const { return Width <= 0 || Height <= 0; }
  std::uint8_t* ScanLine(int y) { return Bits.data() + static_cast<std::size_t>(y) * Stride(); }
  const std::uint8_t* ScanLine(int y) const {
    return Bits.data() + static_cast<std::size_t>(y) * Stride();
  }

  // Sizes the raster with zeroed rows. Raises EInvalidGraphic for a non-positive size, a pixel
  // count above MaxImagePixels or a depth other than those above.
  void Allocate(int width, int height, int bitCount);
  // Colour-table index of pixel (x, y) of a raster of 8 bits or fewer.
  std::uint8_t Index(int x, int y) const;
  void SetIndex(int x, int y, std::uint8_t index);
  // Converts row y into Width pixels 0xAARRGGBB. The alpha is the stored byte at 32 bits and
  // 0 at every other depth, as a block copy onto a 32-bit surface leaves it.
  void RowToBgra(int y, std::uint32_t* out) const;
  std::vector<std::uint32_t> ToBgra() const;
  // A 32-bit raster holding the given top-down pixels.
  static TDib FromBgra(int width, int height, const std::uint32_t* pixels);
};

// Raises EInvalidGraphic "<what>: <reason>" unless 0 < width, 0 < height and the pixel count
// stays within MaxImagePixels.
void CheckImageSize(std::int64_t width, std::int64_t height, const char* what);
