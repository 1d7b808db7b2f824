// TQelFxBitmap's storage and life cycle, pixel access, and whole-bitmap pixel operations.
#include "pack/image/QelFxBitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "pack/image/QelFxBitmapRegistry.h"
#include "pack/image/QelFxEndPackedGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/Gdi.h"

// Keeps a 32-bit DIB section selected into its own memory DC, so the same pixels can be reached
// through FBits and through GDI. SetSize replaces the bitmap, the DC and the pixels together,
// which makes pointers taken earlier invalid. Pixel and row access rely on rows lying exactly
// FWidth pixels apart. The Checking methods derive the blend and transparency flags from the
// pixels as they are at that moment, so later pixel changes need another call.
TQelFxBitmap::TQelFxBitmap() {
  BITMAPINFOHEADER& h = FBitmapInfo.bmiHeader;
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biPlanes = 1;
  h.biBitCount = 32;
  h.biCompression = BI_RGB;
}

TQelFxBitmap::~TQelFxBitmap() { FreeStorage(); }

// The DC goes before the bitmap because GDI does not delete a bitmap that is still selected into
// one. The blend, transparency and format flags and the name stay as they were.
void TQelFxBitmap::FreeStorage() {
  if (FDC) {
    UnregisterFxBitmap(this);
    DeleteDC(FDC);
    FDC = nullptr;
  }
  if (FHandle) {
    DeleteObject(FHandle);
    FHandle = nullptr;
  }
  FBits = nullptr;
  FWidth = 0;
  FHeight = 0;
}

void TQelFxBitmap::SetSize(int AWidth, int AHeight) {
  // In 64 bits: the absolute value of the most negative int does not fit an int.
  const std::int64_t w = std::llabs(AWidth);
  const std::int64_t h = std::llabs(AHeight);
  if (w == 0 || h == 0) return;
  if (w == FWidth && h == FHeight) return;
  // The old picture is released before the new one is made, so a failure below leaves a size of 0
  // x 0 and not the previous picture.
  FreeStorage();
  // An argument of -2147483648 has become 2147483648, one more than a LONG holds, and is refused
  // here.
  if (w > std::numeric_limits<LONG>::max() || h > std::numeric_limits<LONG>::max()) {
    throw EOutOfMemory("Can't allocate the DIB handle");
  }
  FBitmapInfo.bmiHeader.biWidth = LONG(w);
  // The negative height makes the DIB top-down: row 0 comes first in memory, as GetScanLine
  // expects.
  FBitmapInfo.bmiHeader.biHeight = -LONG(h);
  void* bits = nullptr;
  FHandle = CreateDIBSection(nullptr, &FBitmapInfo, DIB_RGB_COLORS, &bits, nullptr, 0);
  FBits = static_cast<PQelFxColorArray>(bits);
  if (!FBits) {
    if (FHandle) DeleteObject(FHandle);
    FHandle = nullptr;
    throw EOutOfMemory("Can't allocate the DIB handle");
  }
  FDC = CreateCompatibleDC(nullptr);
  if (!FDC) {
    DeleteObject(FHandle);
    FHandle = nullptr;
    FBits = nullptr;
    throw Exception("Can't create compatible DC");
  }
  if (!SelectObject(FDC, FHandle)) {
    DeleteDC(FDC);
    DeleteObject(FHandle);
    FDC = nullptr;
    FHandle = nullptr;
    FBits = nullptr;
    throw Exception("Can't select an object into DC");
  }
  RegisterFxBitmap(this);
  FWidth = int(w);
  FHeight = int(h);
}

void TQelFxBitmap::Clear(TQelFxColor Color) {
  if (FBits) FxFillLine(FBits, FWidth * FHeight, Color);
}

TQelFxColor TQelFxBitmap::GetPixel(int X, int Y) const {
  if (FBits && X >= 0 && X < FWidth && Y >= 0 && Y < FHeight) return *GetPixelPtr(X, Y);
  return 0;
}

void TQelFxBitmap::SetPixel(int X, int Y, TQelFxColor Value) {
  if (FBits && X >= 0 && X < FWidth && Y >= 0 && Y < FHeight) *GetPixelPtr(X, Y) = Value;
}

PQelFxColor TQelFxBitmap::GetPixelPtr(int X, int Y) const {
  return FBits + std::ptrdiff_t(Y) * FWidth + X;
}

PQelFxColorArray TQelFxBitmap::GetScanLine(int Y) const { return FBits + std::ptrdiff_t(Y) * FWidth; }

void TQelFxBitmap::SetAlpha(BYTE Alpha) {
  if (FBits) FxSetAlphaLine(FBits, FWidth * FHeight, Alpha);
}

void TQelFxBitmap::SetAlpha(BYTE Alpha, const TRect& R) {
  if (R.Width() == 0 || R.Height() == 0) return;
  const TRect c{std::max(R.Left, 0), std::max(R.Top, 0), std::min(R.Right, FWidth),
                std::min(R.Bottom, FHeight)};
  if (c.IsEmpty() || !FBits) return;
  FxSetAlphaBlock(FBits, FWidth, c, Alpha);
}

void TQelFxBitmap::FillRect(const TRect& R, TQelFxColor Color) {
  // Clipping can turn a rectangle that lies outside inside out: with a width of 100, Left 120 and
  // Right 150 become 120 and 100, which counts as empty.
  const TRect c{std::max(R.Left, 0), std::max(R.Top, 0), std::min(R.Right, FWidth),
                std::min(R.Bottom, FHeight)};
  if (c.IsEmpty() || !FBits) return;
  if (!FAlphaBlend) {
    FxFillBlock(FBits, FWidth, c, Color);
    return;
  }
  TFxEndPackedGuard endPacked;
  // With blending on, one row of the colour is built once and blended over each clipped row, so
  // the colour's alpha matters here.
  const TArrayOfQelFxColor row(std::size_t(c.Width()), Color);
  for (int y = c.Top; y < c.Bottom; ++y) FxBlendLine(row.data(), GetPixelPtr(c.Left, y), c.Width());
}

void TQelFxBitmap::FlipHorz() {
  if (FHeight < 2 || !FBits) return;
  TArrayOfQelFxColor scratch(static_cast<std::size_t>(FWidth));
  // Rows are exchanged top to bottom: of 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays in
  // place.
  for (int y = 0; y < FHeight / 2; ++y) {
    PQelFxColorArray top = GetScanLine(y);
    PQelFxColorArray bottom = GetScanLine(FHeight - 1 - y);
    FxMoveLine(top, scratch.data(), FWidth);
    FxMoveLine(bottom, top, FWidth);
    FxMoveLine(scratch.data(), bottom, FWidth);
  }
}

void TQelFxBitmap::CheckingAlphaBlend() {
  FAlphaBlend = false;
  if (!FBits) return;
  const PQelFxColorArray end = FBits + std::ptrdiff_t(FWidth) * FHeight;
  // A picture whose alpha values are all 0 or 255 leaves the flag false; a single value between,
  // such as 128, sets it.
  FAlphaBlend = std::any_of(FBits, end, [](TQelFxColor c) {
    const TQelFxColor a = c >> 24;
    return a != 0 && a != 255;
  });
}

// The rectangle overloads scan the whole bitmap too: no caller passes a rectangle that
// should limit the scan.
void TQelFxBitmap::CheckingAlphaBlend(const TRect&) { CheckingAlphaBlend(); }

void TQelFxBitmap::CheckingTransparent(TQelFxColor Color) {
  FTransparent = false;
  if (!FBits) return;
  auto near = [](TQelFxColor a, TQelFxColor b, int shift) {
    // A channel may differ by up to 5: 250 matches 255, but 249 does not.
    return std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) < 6;
  };
  const PQelFxColorArray end = FBits + std::ptrdiff_t(FWidth) * FHeight;
  for (PQelFxColor p = FBits; p != end; ++p) {
    // All three colour channels must match. Alpha is not compared, yet it is overwritten with the
    // colour when the pixel becomes the key, so the original value is lost.
    if (near(*p, Color, 0) && near(*p, Color, 8) && near(*p, Color, 16)) {
      *p = FxKeyColor;
      FTransparent = true;
    }
  }
}

void TQelFxBitmap::CheckingTransparent(const TRect&, TQelFxColor Color) { CheckingTransparent(Color); }

TQelFxColor ColorToFxColor(TColor Color, BYTE Alpha) {
  const COLORREF rgb = ColorToRGB(Color);
  // COLORREF keeps red in the lowest byte and the pixel keeps blue there, so the channels are
  // repacked: pure red, 0x0000FF, with alpha 255 becomes 0xFFFF0000.
  return (TQelFxColor(Alpha) << 24) | (TQelFxColor(GetRValue(rgb)) << 16) |
         (TQelFxColor(GetGValue(rgb)) << 8) | GetBValue(rgb);
}
