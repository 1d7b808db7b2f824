// MergeDraw (another bitmap put underneath this one's see-through pixels) and DrawGraphic
// (a platform graphic rendered into this bitmap as a canvas shows it, or with a magenta key).
#include <algorithm>
#include <cstring>

#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxEndPackedGuard.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/PngImage.h"

namespace {

constexpr TQelFxColor kMagenta = 0xFF00FF;

// Pictures that hold every pixel (and their alpha, if any) themselves. Only graphics that are
// drawn, such as icons through their masks, need the magenta key to tell what they left.
bool HoldsOwnPixels(TGraphic* Graphic) {
  return dynamic_cast<TBitmap*>(Graphic) || dynamic_cast<TPngImage*>(Graphic) || dynamic_cast<TJPEGImage*>(Graphic);
}

}  // namespace

void TQelFxBitmap::MergeDraw(TQelFxBitmap* Bitmap, int X, int Y, const TRect& SrcRect) {
  if (!Bitmap || Bitmap->Empty() || Empty()) return;
  TRect src = SrcRect;
  if (src.Left < 0) {
    X -= src.Left;
    src.Left = 0;
  }
  if (src.Top < 0) {
    Y -= src.Top;
    src.Top = 0;
  }
  src.Right = std::min(src.Right, Bitmap->Width());
  src.Bottom = std::min(src.Bottom, Bitmap->Height());
  // Only the source pixels whose destination lies inside this bitmap.
  const int x0 = std::max(src.Left, src.Left - X), x1 = std::min(src.Right, src.Left + FWidth - X);
  const int y0 = std::max(src.Top, src.Top - Y), y1 = std::min(src.Bottom, src.Top + FHeight - Y);
  TFxEndPackedGuard endPacked;
  for (int sy = y0; sy < y1; ++sy) {
    const TQelFxColor* s = Bitmap->GetPixelPtr(0, sy);
    TQelFxColor* d = GetPixelPtr(X - src.Left, Y + sy - src.Top);
    for (int sx = x0; sx < x1; ++sx) {
      const TQelFxColor a = d[sx] >> 24;
      // This bitmap is the foreground: its own alpha decides how much of the source shows.
      if (a == 0) {
        d[sx] = s[sx];
      } else if (a != 255) {
        d[sx] = FxBlendPixel(d[sx], s[sx]);
      }
    }
  }
}

void TQelFxBitmap::DrawGraphic(TGraphic* Graphic, const TRect& DstRect) {
  if (!Graphic || Empty()) return;
  TBitmap temp;
  temp.SetPixelFormat(pf32bit);
  temp.SetSize(FWidth, FHeight);
  TCanvas* canvas = temp.Canvas();
  if (HoldsOwnPixels(Graphic)) {
    // Drawn over a copy of this bitmap, the picture is stretched, keyed and blended exactly as
    // on any canvas, and every pixel of the result comes back, magenta ones included.
    BitBlt(canvas->Handle(), 0, 0, FWidth, FHeight, FDC, 0, 0, SRCCOPY);
    canvas->StretchDraw(DstRect, Graphic);
    for (int y = 0; y < FHeight; ++y) {
      std::memcpy(GetScanLine(y), temp.ScanLine(y), std::size_t(FWidth) * sizeof(TQelFxColor));
    }
    return;
  }
  canvas->Brush()->SetColor(clFuchsia);
  canvas->Rectangle(-1, -1, FWidth + 1, FHeight + 1);  // the pen's outline falls outside
  canvas->StretchDraw(DstRect, Graphic);
  for (int y = 0; y < FHeight; ++y) {
    const auto* row = static_cast<const TQelFxColor*>(temp.ScanLine(y));
    for (int x = 0; x < FWidth; ++x) {
      if ((row[x] & 0xFFFFFF) != kMagenta) SetPixel(x, y, row[x]);
    }
  }
}
