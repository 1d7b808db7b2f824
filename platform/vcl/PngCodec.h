// PNG reading and writing as TDib through libpng, with library errors turned into
// EInvalidGraphic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vcl/Dib.h"

bool IsPngData(const std::uint8_t* data, std::size_t size);

// Decodes any PNG (all colour types and depths, interlaced or not) into a 32-bit raster with
// straight (not premultiplied) alpha; images without alpha come out opaque.
TDib ReadPng(const std::uint8_t* data, std::size_t size);

// Encodes a raster: 32 bits as RGBA, other depths as RGB.
std::vector<std::uint8_t> WritePng(const TDib& dib);
