// The pieces of a PNG file that shimmer-render writes itself for its animated PNGs: chunks
// with their checksums, and 8-bit RGBA image data filtered row by row and deflated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using TPngBytes = std::vector<std::uint8_t>;

extern const std::uint8_t PngSignature[8];

// Appends the 4-byte big-endian value.
void AppendU32(TPngBytes& Out, std::uint32_t Value);
void AppendU16(TPngBytes& Out, std::uint16_t Value);
// Appends length, type, data and the CRC of type and data.
void AppendChunk(TPngBytes& Out, const char (&Type)[5], const TPngBytes& Data);

// Rows of Width RGBA pixels (4 bytes each, Stride bytes apart), each row given the filter that
// leaves the smallest sum of differences, then deflated at the highest level.
TPngBytes DeflateRgbaRows(const std::uint8_t* Rows, int Width, int Height, std::size_t Stride);
