// Anti-aliased text drawn by the GDI stand-in (white on black on a bitmap), returned as the
// coverage that TPictureRaster paints with any colour, glow or shadow.
#pragma once

#include "platform/base/Types.h"
#include "tools/demo-pictures/PictureRaster.h"

struct TTextFont {
  const char* Face;
  int Height;  // character height in pixels
  bool Bold;
};

// Coverage of a width x height picture with the text's top-left corner at (x, y).
TCoverage TextCoverage(int width, int height, const String& text, int x, int y, const TTextFont& font);
TSize TextSize(const String& text, const TTextFont& font);
