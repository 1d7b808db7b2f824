// Small rasters and byte helpers shared by the codec tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/vcl/Dib.h"

namespace codec_fixtures {

// A raster of the given depth whose bytes follow a fixed pseudo-random pattern; paletted
// rasters get a full colour table of distinct colours.
inline TDib Pattern(int width, int height, int bitCount, bool rgb565 = false) {
  TDib dib;
  dib.Allocate(width, height, bitCount);
  dib.Rgb565 = rgb565;
  std::uint32_t state = 0x12345678u + static_cast<std::uint32_t>(bitCount);
  for (auto& b : dib.Bits) {
    state = state * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(state >> 24);
  }
  // Bits past the last pixel of a row are padding that no reader keeps: clear them.
  int usedBits = width * bitCount;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = dib.ScanLine(y);
    for (int bit = usedBits; bit < dib.Stride() * 8; ++bit) row[bit / 8] &= ~(0x80 >> (bit % 8));
  }
  if (bitCount <= 8) {
    dib.Palette.resize(std::size_t(1) << bitCount);
    for (std::size_t i = 0; i < dib.Palette.size(); ++i) {
      dib.Palette[i] = static_cast<std::uint32_t>(i * 0x010305u + 0x102030u) & 0xFFFFFF;
    }
  }
  return dib;
}

inline void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
  bytes[at] = static_cast<std::uint8_t>(v);
  bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A smooth colour gradient: what lossy codecs keep well.
inline TDib Gradient(int width, int height) {
  TDib dib;
  dib.Allocate(width, height, 24);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = dib.ScanLine(y);
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<std::uint8_t>(x * 255 / width);
      row[3 * x + 1] = static_cast<std::uint8_t>(y * 255 / height);
      row[3 * x + 2] = static_cast<std::uint8_t>(128);
    }
  }
  return dib;
}

}  // namespace codec_fixtures
