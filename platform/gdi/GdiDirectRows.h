// Straight writes of whole 32-bit rows into what a device context draws on (a DIB section, a
// window's or the screen's surface), for callers that make a picture's rows themselves instead
// of building the picture elsewhere and copying it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi/GdiTypes.h"

struct TDirectRows {
  std::uint32_t* Origin = nullptr;  // the area's top-left pixel
  std::ptrdiff_t Stride = 0;        // pixels from one row of the area to the next (may be negative)
  int Width = 0;
  int Height = 0;
  std::uint32_t* Row(int y) const { return Origin + y * Stride; }
};

// The pixels that a same-size copy of a 32-bit picture of Width x Height pixels to logical
// (X, Y) would write, when it writes each of them with all four bytes: the DC draws on a 32-bit
// surface and the area lies wholly inside the DC's clip (surface bounds, visible region, clip
// region). The area then counts as drawn, as with any drawing call, so a window presents it at
// the next presentation. The rows stay valid until the surface is reallocated or the DC goes.
// False, with nothing reported, otherwise.
bool GetDirectRows(HDC DC, int X, int Y, int Width, int Height, TDirectRows& Rows);
