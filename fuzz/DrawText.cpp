// Fuzz target: DrawTextW (layout and drawing) on arbitrary UTF-8 with arbitrary flags and
// rectangles. Input: 4 bytes of format, 4 x 2 bytes of signed rectangle, then the text.
#include <cstdint>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"

namespace {

struct TTarget {
  HDC DC;
  HBITMAP Bitmap;
  TTarget() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 64;
    info.bmiHeader.biHeight = -32;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    Bitmap = CreateDIBSection(0, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    DC = CreateCompatibleDC(0);
    SelectObject(DC, Bitmap);
    SelectObject(DC, GetStockObject(DEFAULT_GUI_FONT));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TTarget target;  // one DC for the whole run
  if (size < 12) return 0;
  UINT format;
  std::memcpy(&format, data, 4);
  std::int16_t coords[4];
  std::memcpy(coords, data + 4, 8);
  const String text(reinterpret_cast<const char*>(data + 12), size - 12);
  RECT r{coords[0], coords[1], coords[2], coords[3]};
  DrawTextW(target.DC, text, -1, &r, format);
  RECT calc{coords[0], coords[1], coords[2], coords[3]};
  DrawTextW(target.DC, text, -1, &calc, format | DT_CALCRECT);
  SIZE extent;
  GetTextExtentPoint32(target.DC, text, -1, &extent);
  return 0;
}
