// Small rasters and byte helpers shared by the codec tests.
#pragma once

#include <cstddef>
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

// A BMP file put together field by field: an information header of any size with the fields
// of the first 40 bytes that fit in it (the 12-byte one with its own), a colour table of 3- or 4-byte entries, and pixel
// bytes as stored.
struct TBmpParts {
  std::uint32_t HeaderSize;
  int Width, Height, BitCount;
  std::uint32_t Compression;
  std::uint32_t ColorsUsed;
  std::vector<std::uint32_t> Palette;  // 0x00RRGGBB
  int EntrySize;
  std::vector<std::uint8_t> Pixels;
};

inline std::vector<std::uint8_t> BuildBmp(const TBmpParts& p) {
  const std::size_t tableAt = 14 + p.HeaderSize;
  std::vector<std::uint8_t> f(tableAt + p.Palette.size() * p.EntrySize);
  f[0] = 'B', f[1] = 'M';
  Put32(f, 10, static_cast<std::uint32_t>(f.size()));
  auto field = [&](std::size_t offset, std::uint32_t v, int bytes) {
    if (offset + bytes > p.HeaderSize) return;
    bytes == 2 ? Put16(f, 14 + offset, v) : Put32(f, 14 + offset, v);
  };
  field(0, p.HeaderSize, 4);
  if (p.HeaderSize == 12) {  // the OS/2 1.x header's 16-bit fields
    Put16(f, 18, static_cast<std::uint32_t>(p.Width)), Put16(f, 20, static_cast<std::uint32_t>(p.Height));
    Put16(f, 22, 1), Put16(f, 24, static_cast<std::uint32_t>(p.BitCount));
  } else {
    field(4, static_cast<std::uint32_t>(p.Width), 4);
    field(8, static_cast<std::uint32_t>(p.Height), 4);
    field(12, 1, 2);
    field(14, static_cast<std::uint32_t>(p.BitCount), 2);
    field(16, p.Compression, 4);
    field(32, p.ColorsUsed, 4);
  }
  for (std::size_t i = 0; i < p.Palette.size(); ++i) {
    for (int b = 0; b < 3; ++b) f[tableAt + i * p.EntrySize + b] = static_cast<std::uint8_t>(p.Palette[i] >> (8 * b));
  }
  f.insert(f.end(), p.Pixels.begin(), p.Pixels.end());
  Put32(f, 2, static_cast<std::uint32_t>(f.size()));
  return f;
}

// Rows of indices (top row first) packed at `bits` per pixel, bottom row first, each row
// padded to 4 bytes.
inline std::vector<std::uint8_t> PackRows(const std::vector<std::vector<int>>& rows, int bits) {
  std::vector<std::uint8_t> out;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    std::vector<std::uint8_t> line(static_cast<std::size_t>(TDib::StrideFor(int(row->size()), bits)));
    for (std::size_t x = 0; x < row->size(); ++x) {
      line[x * bits / 8] |= static_cast<std::uint8_t>((*row)[x] << (8 - bits - int(x * bits % 8)));
    }
    out.insert(out.end(), line.begin(), line.end());
  }
  return out;
}

inline std::vector<std::uint32_t> Colours(const std::vector<std::vector<int>>& rows, const std::vector<std::uint32_t>& palette) {
  std::vector<std::uint32_t> out;
  for (const auto& row : rows)
    for (int i : row) out.push_back(palette[std::size_t(i)]);
  return out;
}

inline std::vector<std::uint32_t> Ramp(std::size_t count) {
  std::vector<std::uint32_t> palette(count);
  for (std::size_t i = 0; i < count; ++i) palette[i] = static_cast<std::uint32_t>(0x030507u * (i + 1)) & 0xFFFFFF;
  return palette;
}

}  // namespace codec_fixtures
