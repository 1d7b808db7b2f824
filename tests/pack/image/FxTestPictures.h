// Test pictures for the effect bitmap tests.
#pragma once

#include "pack/image/QelFxBitmap.h"

// Pixel (x, y) := Alpha | 0x00yyxx, so every pixel names the place it came from.
inline void FillPattern(TQelFxBitmap& b, TQelFxColor Alpha = 0xFF000000) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, Alpha | TQelFxColor(y << 8 | x));
}
