// HSL conversions and the brightness, hue and saturation adjustments.
#include <gtest/gtest.h>

#include <cmath>

#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxColorAdjust.h"

namespace {

// Tests the conversion between packed colours and HSL, with H, S and L as fractions of 1, and the
// bitmap operations built on it. The adjustments take whole steps on a scale of 255: brightness
// clamps, while hue and saturation changes wrap. Pixels with alpha 0 are left alone by these
// changes, and other pixels keep their alpha.
TEST(QelFxColorAdjust, HslOfKnownColours) {
  struct { TQelFxColor c; float h, s, l; } cases[] = {
      {0xFFFF0000, 0.0f, 1.0f, 0.5f},
      {0xFF00FF00, 1.0f / 3.0f, 1.0f, 0.5f},
      {0xFF0000FF, 2.0f / 3.0f, 1.0f, 0.5f},
      {0xFFFF0080, 1.0f - 128.0f / 255.0f / 6.0f, 1.0f, 0.5f},  // negative hue wraps
      {0x00808080, 0.0f, 0.0f, 128.0f / 255.0f},
      {0xFF402020, 0.0f, 1.0f / 3.0f, 48.0f / 255.0f},
      {0xFFFFC0C0, 0.0f, 1.0f, 223.5f / 255.0f},                 // L >= 0.5 branch
  };
  for (auto& t : cases) {
    const TQelFxHSL hsl = FxColorToHSL(t.c);
    EXPECT_NEAR(t.h, hsl.H, 1e-6) << std::hex << t.c;
    EXPECT_NEAR(t.s, hsl.S, 1e-6) << std::hex << t.c;
    EXPECT_NEAR(t.l, hsl.L, 1e-6) << std::hex << t.c;
  }
}

TEST(QelFxColorAdjust, HslRoundTripsAndClamps) {
  for (TQelFxColor c : {0xFFFF0000u, 0xFF123456u, 0xFF402020u, 0xFFFFC0C0u, 0xFF808080u, 0xFF00FFFFu}) {
    const TQelFxHSL hsl = FxColorToHSL(c);
    EXPECT_EQ(c, HSLToFxColor(hsl.L, hsl.S, hsl.H)) << std::hex << c;
  }
  // The arguments are red, green, blue, alpha, each clamped to 0..255: 300 becomes FF and -5
  // becomes 00.
  EXPECT_EQ(0x00FF0000u, MakeFxColor(300, -5, 0, 0));
  EXPECT_EQ(0xFF0000FFu, MakeFxColor(0, 0, 1000, 256));
}

TEST(QelFxColorAdjust, BrightnessClampsAndSkipsSeeThroughPixels) {
  TQelFxBitmap b;
  b.SetSize(3, 1);
  b.SetPixel(0, 0, 0x80F01005);
  b.SetPixel(1, 0, 0x00F01005);
  b.SetPixel(2, 0, 0xFF102030);
  b.ChangeBitmapBrightness(20);
  // F0 + 20 passes 255 and stays at FF; 10 and 05 become 24 and 19.
  EXPECT_EQ(0x80FF2419u, b.GetPixel(0, 0));
  EXPECT_EQ(0x00F01005u, b.GetPixel(1, 0));
  b.ChangeBitmapBrightness(-40);
  EXPECT_EQ(0xFF000C1Cu, b.GetPixel(2, 0));  // 0x24 - 40 clamps to 0
}

// A pixel whose saturation rounds to the given value (found by search, so the test does not
// depend on a hand-picked colour).
TQelFxColor PixelWithSaturation(int s255) {
  for (TQelFxColor g = 0; g < 256; ++g)
    for (TQelFxColor b = 0; b < 256; b += 5) {
      const TQelFxColor c = 0xFFC00000u | g << 8 | b;
      if (int(std::nearbyint(FxColorToHSL(c).S * 255.0f)) == s255) return c;
    }
  // FAIL cannot be used in a function that returns a value, so the failure is recorded and 0
  // handed back.
  ADD_FAILURE() << "no colour of saturation " << s255;
  return 0;
}

TEST(QelFxColorAdjust, SaturationAndHueWrapByOneStepOf255) {
  const TQelFxColor c = PixelWithSaturation(250);
  const TQelFxHSL hsl = FxColorToHSL(c);
  TQelFxBitmap b;
  b.SetSize(2, 1);
  b.SetPixel(0, 0, (c & 0xFFFFFF) | 0x40000000);
  b.SetPixel(1, 0, c & 0xFFFFFF);  // alpha 0: untouched
  // 250 + 10 is 260, which wraps by 255 to 5.
  b.ChangeBitmapSat(10);
  EXPECT_EQ((HSLToFxColor(hsl.L, 5.0f / 255.0f, hsl.H) & 0xFFFFFF) | 0x40000000, b.GetPixel(0, 0));
  EXPECT_EQ(c & 0xFFFFFF, b.GetPixel(1, 0));

  // Hue 250/255 + 10 wraps to 5/255; a hue of 3 - 10 wraps to 248.
  b.SetPixel(0, 0, 0xFF000000u | (HSLToFxColor(0.5f, 1.0f, 3.0f / 255.0f) & 0xFFFFFF));
  const TQelFxHSL before = FxColorToHSL(b.GetPixel(0, 0));
  b.ChangeBitmapHue(-10);
  // The hue is rounded to its 255-step first and then shifted: 3 - 10 + 255 = 248.
  EXPECT_EQ(HSLToFxColor(before.L, before.S, float(int(std::nearbyint(before.H * 255.0f)) - 10 + 255) / 255.0f),
            b.GetPixel(0, 0));
  // The tolerance is wide because storing the colour in 8-bit channels shifts the hue slightly.
  EXPECT_NEAR(248.0f / 255.0f, FxColorToHSL(b.GetPixel(0, 0)).H, 0.01f);
  EXPECT_EQ(c & 0xFFFFFF, b.GetPixel(1, 0));
}

TEST(QelFxColorAdjust, SetBitmapHueClampsAndZeroDeltasChangeNothing) {
  TQelFxBitmap b;
  b.SetSize(1, 1);
  b.SetPixel(0, 0, 0x7F00FF00);
  b.SetBitmapHue(400);  // 255: back to red
  EXPECT_EQ(0x7FFF0000u, b.GetPixel(0, 0));
  b.SetBitmapHue(-3);   // 0: red as well
  EXPECT_EQ(0x7FFF0000u, b.GetPixel(0, 0));
  b.SetPixel(0, 0, 0x7F123456);
  b.ChangeBitmapSat(0);
  b.ChangeBitmapHue(0);
  b.ChangeBitmapBrightness(0);
  EXPECT_EQ(0x7F123456u, b.GetPixel(0, 0));
  TQelFxBitmap empty;
  // An empty bitmap has no pixels to visit, so the call must return without creating storage.
  empty.SetBitmapHue(10);
  EXPECT_TRUE(empty.Empty());
}

}  // namespace
