// TDib storage, pixel access and conversion to BGRA.
#include "platform/vcl/Dib.h"

#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/base/OutOfMemory.h"

// Stores a raster as one byte vector with padded rows and turns it into 32-bit pixels. Allocate
// validates the size and depth and then sizes the vector, and pixel access finds a row through
// ScanLine, whose stride follows the current Width and BitCount. RowToBgra does the conversion one
// row at a time, reading palette depths through Index, and ToBgra runs it over the whole raster.
// FromBgra goes the other way by allocating at 32 bits and copying.
void CheckImageSize(std::int64_t width, std::int64_t height, const char* what) {
  if (width <= 0 || height <= 0) {
    throw EInvalidGraphic(Format("%s: invalid image size %dx%d", what, width, height));
  }
  // The sides are tested before the product, so the multiplication sees at most 2^28 * 2^28 = 2^56
  // and cannot overflow 64 bits.
  if (width > MaxImagePixels || height > MaxImagePixels || width * height > MaxImagePixels) {
    throw EInvalidGraphic(Format("%s: image of %dx%d pixels is too large", what, width, height));
  }
}

int TDib::StrideFor(int width, int bitCount) {
  std::int64_t bits = static_cast<std::int64_t>(width) * bitCount;
  // Rounds up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4 units,
  // so 16 bytes.
  std::int64_t stride = (bits + 31) / 32 * 4;
  if (width < 0 || stride > 0x7FFFFFFF) throw EInvalidGraphic("Image row is too wide");
  return static_cast<int>(stride);
}

void TDib::Allocate(int width, int height, int bitCount) {
  CheckImageSize(width, height, "Image");
  switch (bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: throw EInvalidGraphic(Format("Unsupported bit depth %d", bitCount));
  }
  // The fields are set before Bits is sized because Stride() computes from Width and BitCount.
  // Palette and Rgb565 keep their earlier values.
  Width = width;
  Height = height;
  BitCount = bitCount;
  AllocateOrRaise("Out of memory", [&] { Bits.assign(static_cast<std::size_t>(Stride()) * static_cast<std::size_t>(height), 0); });
}

std::uint8_t TDib::Index(int x, int y) const {
  const std::uint8_t* row = ScanLine(y);
  switch (BitCount) {
    // The leftmost pixel is the top bit: x = 10 reads byte 1 shifted right by 5.
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
    default: return row[x];
  }
}

void TDib::SetIndex(int x, int y, std::uint8_t index) {
  std::uint8_t* row = ScanLine(y);
  switch (BitCount) {
    case 1: {
      std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
      row[x >> 3] = (index & 1) ? (row[x >> 3] | bit) : (row[x >> 3] & ~bit);
      break;
    }
    case 4:
      if (x & 1) {
        row[x >> 1] = static_cast<std::uint8_t>((row[x >> 1] & 0xF0) | (index & 0x0F));
      } else {
        // The cast drops the index's upper four bits, and the mask keeps the odd neighbour in the
        // low nibble.
        row[x >> 1] = static_cast<std::uint8_t>((row[x >> 1] & 0x0F) | (index << 4));
      }
      break;
    default: row[x] = index;
  }
}

namespace {

// 5-bit and 6-bit channels widened to 8 bits by repeating their top bits.
std::uint32_t Expand5(std::uint32_t v) { return (v << 3) | (v >> 2); }
std::uint32_t Expand6(std::uint32_t v) { return (v << 2) | (v >> 4); }

}  // namespace

void TDib::RowToBgra(int y, std::uint32_t* out) const {
  const std::uint8_t* row = ScanLine(y);
  switch (BitCount) {
    case 32: std::memcpy(out, row, static_cast<std::size_t>(Width) * 4); break;
    case 24:
      for (int x = 0; x < Width; ++x, row += 3) {
        out[x] = row[0] | (row[1] << 8) | (static_cast<std::uint32_t>(row[2]) << 16);
      }
      break;
    case 16:
      for (int x = 0; x < Width; ++x, row += 2) {
        std::uint32_t v = row[0] | (row[1] << 8);
        std::uint32_t r, g, b;
        if (Rgb565) {
          r = Expand5(v >> 11), g = Expand6((v >> 5) & 0x3F), b = Expand5(v & 0x1F);
        } else {
          // The mask on red discards the top bit, which 5-5-5 leaves unused.
          r = Expand5((v >> 10) & 0x1F), g = Expand5((v >> 5) & 0x1F), b = Expand5(v & 0x1F);
        }
        out[x] = (r << 16) | (g << 8) | b;
      }
      break;
    default:
      for (int x = 0; x < Width; ++x) {
        std::uint8_t i = Index(x, y);
        // An index past the end of the palette becomes black instead of reading out of bounds.
        out[x] = i < Palette.size() ? (Palette[i] & 0x00FFFFFF) : 0;
      }
  }
}

std::vector<std::uint32_t> TDib::ToBgra() const {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Width) * (Height > 0 ? Height : 0));
  for (int y = 0; y < Height; ++y) RowToBgra(y, pixels.data() + static_cast<std::size_t>(y) * Width);
  return pixels;
}

TDib TDib::FromBgra(int width, int height, const std::uint32_t* pixels) {
  TDib dib;
  dib.Allocate(width, height, 32);
  // Rows at 32 bits have no padding, so one copy serves; pixels must hold width * height entries.
  std::memcpy(dib.Bits.data(), pixels, dib.Bits.size());
  return dib;
}
