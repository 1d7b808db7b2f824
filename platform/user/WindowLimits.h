// The largest windows and borders the system makes, and the clamp that window creation and
// positioning apply: form text or a program may ask for any size, a window never gets more.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/Types.h"

// Coordinates and sides stay within the 16-bit range that messages carry, so sums of them
// cannot overflow; border widths too.
constexpr int kMaxWindowCoord = 32767;
// Each window keeps a 32-bit surface of its outer size: 2^25 pixels are 128 MiB, enough for an
// 8K screen (7680 x 4320), where 32767 x 32767 would ask for 4 GiB.
constexpr std::int64_t kMaxWindowPixels = std::int64_t{1} << 25;

// The window rectangle for a requested one: position and sides clamped, sides not negative,
// and a window over the pixel cap made shorter until it fits.
inline TRect ClampWindowBounds(int x, int y, int width, int height) {
  x = std::clamp(x, -kMaxWindowCoord, kMaxWindowCoord);
  y = std::clamp(y, -kMaxWindowCoord, kMaxWindowCoord);
  width = std::clamp(width, 0, kMaxWindowCoord);
  height = std::clamp(height, 0, kMaxWindowCoord);
  if (width > 0 && std::int64_t{width} * height > kMaxWindowPixels)
    height = static_cast<int>(kMaxWindowPixels / width);
  return Bounds(x, y, width, height);
}
