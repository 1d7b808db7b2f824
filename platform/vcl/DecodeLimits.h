// The bounds every picture decoder keeps to before it allocates: how many pixels a picture may
// declare against the size of its data, and the limits handed to libpng and libjpeg.
#pragma once

#include <cstddef>
#include <cstdint>

namespace DecodeLimits {

// Pixels a picture may have whatever its data (4096x4096, 64 MiB at 32 bits).
constexpr std::int64_t FreePixels = std::int64_t(1) << 24;
// Beyond FreePixels each byte of data may stand for at most this many pixels. Real encoders
// stay well inside: a flat 16384x16384 picture takes about 1 MiB as PNG, 4 MiB as RLE8 and
// 4 MiB as JPEG, while files that declare that size in a few kilobytes are refused.
constexpr std::int64_t PngPixelsPerByte = 256;
constexpr std::int64_t JpegPixelsPerByte = 64;
constexpr std::int64_t BmpRlePixelsPerByte = 64;
// Raw pixel streams (the effect bitmap's) may size this many pixels that their data lacks.
constexpr std::int64_t FreeRawPixels = std::int64_t(1) << 22;
// PCX runs carry at most 63 bytes in two, so its bytes of raster per byte of data.
constexpr std::int64_t PcxBytesPerByte = 32;

// libpng's own defaults: the largest side and the largest chunk it reads into memory.
constexpr std::uint32_t PngMaxSide = 1000000;
constexpr std::size_t PngMaxChunkBytes = 8000000;
// Progressive JPEG scans cost time without adding pixels beyond a few dozen.
constexpr int JpegMaxScans = 200;

}  // namespace DecodeLimits

// True when a picture of width x height (both positive) stays within the raster ceiling and
// within FreePixels plus `pixelsPerByte` pixels for each of its `dataBytes`.
bool FitsDecodeBudget(std::int64_t width, std::int64_t height, std::size_t dataBytes,
                      std::int64_t pixelsPerByte);
// Writes the refusal "image of WxH pixels is too large for its N bytes of data" into `out`.
void DescribeDecodeBudget(char* out, std::size_t size, std::int64_t width, std::int64_t height,
                          std::size_t dataBytes);
// Raises EInvalidGraphic "<what> is not valid: <refusal>" unless FitsDecodeBudget.
void CheckDecodeBudget(std::int64_t width, std::int64_t height, std::size_t dataBytes,
                       std::int64_t pixelsPerByte, const char* what);
