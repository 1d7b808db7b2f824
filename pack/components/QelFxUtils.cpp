// The window region of a mask picture, built run by run.
#include "pack/components/QelFxUtils.h"

#include "pack/image/QelFxBitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Picture.h"

// Draws the picture unscaled into a 32-bit bitmap and scans it row by row, adding each unbroken
// run of belonging pixels to one region as a rectangle one pixel high.
HRGN CreateMaskRegion(TPicture* Picture, int Width, int Height, TQelFxMaskMode MaskMode, TColor MaskColor) {
  if (!Picture || !Picture->Graphic() || Picture->Width() * Picture->Height() == 0) return HRGN();
  if (Width <= 0 || Height <= 0) return HRGN();
  // As the rows hold them: blue, green, red in the low three bytes.
  const std::uint32_t key = ColorToFxColor(MaskColor, 0);
  TBitmap bitmap(Width, Height, pf32bit);
  bitmap.Canvas()->Draw(0, 0, Picture->Graphic());
  const bool include = MaskMode == mmInclude;
  HRGN result{};
  for (int y = 0; y < Height; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(bitmap.ScanLine(y));
    // One test serves both modes: a match counts when include is true, a mismatch when it is
    // false. The fourth byte is masked off because the key holds only blue, green and red.
    const auto belongs = [&](int x) { return ((row[x] & 0x00FFFFFFu) == key) == include; };
    int x = 0;
    while (x < Width) {
      if (!belongs(x)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < Width && belongs(x)) ++x;
      if (!result) {
        result = CreateRectRgn(start, y, x, y + 1);
      } else {
        // Right and bottom edges are exclusive: pixels 2 to 4 of row 3 give the rectangle (2, 3,
        // 5, 4).
        const HRGN run = CreateRectRgn(start, y, x, y + 1);
        CombineRgn(result, result, run, RGN_OR);
        DeleteObject(run);
      }
    }
  }
  return result;
}
