// BMP files as TDib: reading 1/2/4/8/16/24/32 bits, BI_RGB, BI_RLE4, BI_RLE8, BI_BITFIELDS and
// the OS/2 24-bit RLE, bottom-up and top-down rows, OS/2 1.x and 2.x headers; writing
// uncompressed, bitfield and RLE files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/vcl/CodecBytes.h"
#include "platform/vcl/Dib.h"

// BI_RGB, BI_RLE8, BI_RLE4 and BI_BITFIELDS come with the drawing interface's types.
constexpr DWORD BI_ALPHABITFIELDS = 6;
// The reader's own name for OS/2's 24-bit run-length coding, stored as 4 like BI_JPEG.
constexpr DWORD BmpRle24 = 0x104;
constexpr bool IsBmpRle(DWORD compression) {
  return compression == BI_RLE8 || compression == BI_RLE4 || compression == BmpRle24;
}

// True when the bytes start like a BMP file ("BM").
bool IsBmpData(const std::uint8_t* data, std::size_t size);

// Reads a whole BMP file. Raises EInvalidGraphic with the reason for anything malformed.
TDib ReadBmp(const std::uint8_t* data, std::size_t size);

// Reads a bitmap that starts at its information header at `headerAt`, as icons store it: the
// header's height counts the colour rows and the AND-mask rows, the colour rows follow the
// colour table, and the mask follows them. `maskAt` receives the offset of the mask.
TDib ReadIconDib(const TByteReader& in, std::size_t headerAt, std::size_t& maskAt);

// Writes a BMP file at the raster's own depth (16 bits as 5-5-5 BI_RGB or 5-6-5 BI_BITFIELDS).
// With `rle` a 4- or 8-bit raster is written run-length encoded.
std::vector<std::uint8_t> WriteBmp(const TDib& dib, bool rle = false);

// Run-length coding of 4- and 8-bit rasters (BmpRle.cpp). The decoder, for 24-bit rasters too,
// reads from `at` to the end of `in` into a sized raster whose rows it fills bottom row first.
void DecodeBmpRle(const TByteReader& in, std::size_t at, TDib& dib);
void EncodeBmpRle(const TDib& dib, std::vector<std::uint8_t>& out);
