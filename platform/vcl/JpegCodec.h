// JPEG reading and writing as TDib through libjpeg-turbo, with library errors turned into
// EInvalidGraphic instead of an exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vcl/Dib.h"

bool IsJpegData(const std::uint8_t* data, std::size_t size);

// Decodes into a 24-bit raster; `scaleDenom` 1, 2, 4 or 8 shrinks the image while decoding.
// Grey, colour and CMYK files are accepted.
TDib ReadJpeg(const std::uint8_t* data, std::size_t size, int scaleDenom = 1);

// Encodes a raster of any depth (its colours, alpha ignored) at a quality of 1 to 100.
std::vector<std::uint8_t> WriteJpeg(const TDib& dib, int quality, bool grayscale);
