// Alpha-blended drawing through a 32-bit copy of the covered part of the canvas.
#include "platform/vcl/AlphaDraw.h"

#include "platform/gdi/Gdi.h"
#include "platform/vcl/Bitmap.h"

namespace {

// Opaque and clear pixels return at once, the rest mix per channel. The 127 rounds to nearest: s =
// 200, a = 128, d = 100 gives 38427 / 255 = 150.
std::uint32_t Blend(std::uint32_t src, std::uint32_t dst) {
  std::uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
  }
  std::uint32_t da = dst >> 24;
  // The alpha term truncates and stays within 255, so it cannot spill out of its byte: a = 128
  // over da = 128 gives 128 + 63 = 191.
  return out | ((a + da * (255 - a) / 255) << 24);
}

}  // namespace

void DrawAlphaBlended(TCanvas* canvas, const TRect& rect, const TDib& image) {
  const int w = rect.Width(), h = rect.Height();
  if (w <= 0 || h <= 0 || image.Empty() || image.BitCount != 32) return;
  TBitmap scratch(w, h, pf32bit);
  HDC dst = canvas->Handle();
  HDC tmp = scratch.Canvas()->Handle();
  // Blend reads the destination from the scratch rows, so they must hold the canvas's pixels
  // before the loop.
  BitBlt(tmp, 0, 0, w, h, dst, rect.Left, rect.Top, SRCCOPY);
  for (int y = 0; y < h; ++y) {
    auto* out = static_cast<std::uint32_t*>(scratch.ScanLine(y));
    // The 64-bit product cannot overflow, and y < h keeps the row below Height: 10 rows drawn on 4
    // take rows 0, 2, 5 and 7.
    const auto* in = reinterpret_cast<const std::uint32_t*>(
        image.ScanLine(static_cast<int>(std::int64_t(y) * image.Height / h)));
    for (int x = 0; x < w; ++x) out[x] = Blend(in[std::int64_t(x) * image.Width / w], out[x]);
  }
  BitBlt(dst, rect.Left, rect.Top, w, h, scratch.Canvas()->Handle(), 0, 0, SRCCOPY);
}
