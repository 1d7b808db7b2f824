// The colour-space routines behind the effect bitmap's brightness, hue and saturation
// adjustments: HSL conversion in single precision and clamped pixel construction.
#pragma once

#include <cstdint>

#include "pack/image/QelFxPixels.h"

struct TQelFxHSL {
  float H, S, L;  // each in 0..1
};

// Channels clamped to 0..255.
TQelFxColor MakeFxColor(std::int16_t R, std::int16_t G, std::int16_t B, std::int16_t A);
TQelFxHSL FxColorToHSL(TQelFxColor Color);
// Alpha 255.
TQelFxColor HSLToFxColor(float L, float S, float H);
