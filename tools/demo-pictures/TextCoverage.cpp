// Text coverage: the text drawn by the canvas onto a black 24-bit bitmap, read back per pixel.
#include "tools/demo-pictures/TextCoverage.h"

#include <cstdint>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Colors.h"

namespace {

// Draws white text on a black bitmap as large as the picture and reads it back as opacities.
// Measuring and drawing both set the font here, so their sizes agree. The height is negated
// because a negative font height means character height rather than cell height.
void UseFont(TCanvas* canvas, const TTextFont& font) {
  canvas->Font()->SetName(font.Face);
  canvas->Font()->SetHeight(-font.Height);
  canvas->Font()->SetStyle(font.Bold ? TFontStyles{fsBold} : TFontStyles{});
  canvas->Font()->SetColor(clWhite);
}

}  // namespace

TCoverage TextCoverage(int width, int height, const String& text, int x, int y, const TTextFont& font) {
  TBitmap bitmap(width, height, pf24bit);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush()->SetColor(clBlack);
  canvas->FillRect(TRect{0, 0, width, height});
  canvas->Brush()->SetStyle(bsClear);
  UseFont(canvas, font);
  canvas->TextOut(x, y, text);
  TCoverage coverage{width, height, std::vector<float>(static_cast<std::size_t>(width) * height)};
  for (int row = 0; row < height; ++row) {
    const auto* bytes = static_cast<const std::uint8_t*>(bitmap.ScanLine(row));
    for (int col = 0; col < width; ++col) {
      // White on black gives the three channels equal values, so the middle byte is enough: 255
      // becomes 1, and smoothed edges fall in between.
      coverage.Values[static_cast<std::size_t>(row) * width + col] = bytes[3 * col + 1] / 255.0f;
    }
  }
  return coverage;
}

TSize TextSize(const String& text, const TTextFont& font) {
  TBitmap bitmap(1, 1, pf24bit);
  UseFont(bitmap.Canvas(), font);
  return bitmap.Canvas()->TextExtent(text);
}
