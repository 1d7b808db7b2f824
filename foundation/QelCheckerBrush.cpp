// An 8 x 8 checkerboard pattern brush of a colour and the system button-face colour.
#include "foundation/QelCheckerBrush.h"

#include <cstdint>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"

namespace {

// 0x00BBGGRR to a device pixel (blue in the lowest byte); alpha 0, as GDI drawing leaves it.
std::uint32_t DevicePixel(COLORREF c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

}  // namespace

HBRUSH CreateCheckerBrush(COLORREF Color) {
  const std::uint32_t face = DevicePixel(GetSysColor(COLOR_BTNFACE));
  const std::uint32_t colour = DevicePixel(Color);
  std::uint32_t pixels[8 * 8];
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = (x + y) % 2 == 0 ? colour : face;
  }
  const HBITMAP bitmap = CreateBitmap(8, 8, 1, 32, pixels);
  if (!bitmap) return 0;
  const HBRUSH brush = CreatePatternBrush(bitmap);  // keeps its own copy of the pattern
  DeleteObject(bitmap);
  return brush;
}
