// Brightness, hue and saturation of an effect bitmap, and the HSL conversions they use.
#include "pack/image/QelFxColorAdjust.h"

#include <algorithm>
#include <cmath>

#include "pack/image/QelFxBitmap.h"

namespace {

// Nearest, ties to even (the default rounding mode).
int RoundEven(float v) { return int(std::nearbyint(v)); }

// A rounded 0..255 value moved by Delta, wrapped by one step of 255 each way.
int Wrap255(int v) {
  // 300 becomes 45 and -10 becomes 245, while 255 itself stays. One step is enough for deltas from
  // -255 to 255.
  if (v > 255) v -= 255;
  if (v < 0) v += 255;
  return v;
}

// Runs Adjust on pixels whose alpha is not 0, partly transparent ones included, and puts the old
// alpha back over whatever Adjust returned. Pixels with alpha 0 keep their colour bits untouched.
template <class TAdjust>
void AdjustOpaquePixels(TQelFxBitmap& b, TAdjust Adjust) {
  if (b.Empty()) return;
  const PQelFxColorArray end = b.Bits() + std::ptrdiff_t(b.Width()) * b.Height();
  for (PQelFxColor p = b.Bits(); p != end; ++p) {
    const TQelFxColor alpha = *p & 0xFF000000u;
    if (alpha) *p = (Adjust(*p) & 0x00FFFFFFu) | alpha;
  }
}

}  // namespace

// The parameters are signed and wider than a byte so that sums out of range arrive intact and
// saturate: 270 gives 255, -20 gives 0.
TQelFxColor MakeFxColor(std::int16_t R, std::int16_t G, std::int16_t B, std::int16_t A) {
  auto c = [](std::int16_t v) { return TQelFxColor(std::clamp<int>(v, 0, 255)); };
  return c(A) << 24 | c(R) << 16 | c(G) << 8 | c(B);
}

TQelFxHSL FxColorToHSL(TQelFxColor Color) {
  const float r = float((Color >> 16) & 0xFF) / 255.0f;
  const float g = float((Color >> 8) & 0xFF) / 255.0f;
  const float b = float(Color & 0xFF) / 255.0f;
  const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
  TQelFxHSL hsl{0.0f, 0.0f, (mx + mn) / 2.0f};
  // Greys leave with hue and saturation 0; going on would divide by a zero difference.
  if (mx == mn) return hsl;
  const float d = mx - mn;
  hsl.S = hsl.L < 0.5f ? d / (mx + mn) : d / (2.0f - mx - mn);
  if (mx == r) {
    hsl.H = (g - b) / d;
  } else if (mx == g) {
    hsl.H = (b - r) / d + 2.0f;
  } else {
    hsl.H = (r - g) / d + 4.0f;
  }
  hsl.H /= 6.0f;
  // Reds leaning to blue come out negative: (255, 0, 128) gives about -0.084, stored as 0.916.
  if (hsl.H < 0.0f) hsl.H += 1.0f;
  return hsl;
}

// Takes L, S, H, the reverse of the field order in TQelFxHSL. For L 0.5, S 1, H 0, q is 1 and p is
// 0; red is looked up at 1/3 and gets q, green at 0 and blue at 2/3 get p, which makes 0xFFFF0000.
TQelFxColor HSLToFxColor(float L, float S, float H) {
  if (S == 0.0f) {
    const auto v = std::int16_t(RoundEven(L * 255.0f));
    return MakeFxColor(v, v, v, 255);
  }
  const float q = L <= 0.5f ? L * (1.0f + S) : L + S - L * S;
  const float p = 2.0f * L - q;
  auto channel = [p, q](float t) {
    // The shifts by a third can leave 0..1; this wraps -1/3 to 2/3 and 4/3 to 1/3.
    t -= std::floor(t);
    float v;
    if (6.0f * t < 1.0f) {
      v = p + (q - p) * 6.0f * t;
    } else if (2.0f * t < 1.0f) {
      v = q;
    } else if (3.0f * t < 2.0f) {
      v = p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    } else {
      v = p;
    }
    return std::int16_t(RoundEven(v * 255.0f));
  };
  return MakeFxColor(channel(H + 1.0f / 3.0f), channel(H), channel(H - 1.0f / 3.0f), 255);
}

void TQelFxBitmap::ChangeBitmapBrightness(int DeltaBrightness) {
  if (DeltaBrightness == 0) return;
  // The sums go to MakeFxColor as 16-bit values, as its parameters are.
  AdjustOpaquePixels(*this, [DeltaBrightness](TQelFxColor c) {
    // The mask drops the higher channels still present after the shift.
    auto add = [DeltaBrightness](TQelFxColor v) { return std::int16_t(int(v & 0xFF) + DeltaBrightness); };
    return MakeFxColor(add(c >> 16), add(c >> 8), add(c), 255);
  });
}

// Sets one absolute hue for all pixels it adjusts; 0 and 255 both mean red. Greys do not change,
// as their saturation is 0.
void TQelFxBitmap::SetBitmapHue(int Hue) {
  const float h = float(std::clamp(Hue, 0, 255)) / 255.0f;
  AdjustOpaquePixels(*this, [h](TQelFxColor c) {
    const TQelFxHSL hsl = FxColorToHSL(c);
    return HSLToFxColor(hsl.L, hsl.S, h);
  });
}

void TQelFxBitmap::ChangeBitmapSat(int DeltaSat) {
  if (DeltaSat == 0) return;
  AdjustOpaquePixels(*this, [DeltaSat](TQelFxColor c) {
    const TQelFxHSL hsl = FxColorToHSL(c);
    // Saturation wraps rather than stopping at the limit: 200 moved by 100 gives 45. Mid greys
    // enter with hue 0, so a nonzero result tints them red.
    const int s = Wrap255(RoundEven(hsl.S * 255.0f) + DeltaSat);
    return HSLToFxColor(hsl.L, float(s) / 255.0f, hsl.H);
  });
}

void TQelFxBitmap::ChangeBitmapHue(int DeltaHue) {
  if (DeltaHue == 0) return;
  AdjustOpaquePixels(*this, [DeltaHue](TQelFxColor c) {
    const TQelFxHSL hsl = FxColorToHSL(c);
    // Hue is circular, so a step of 255 is a full turn: 240 moved by 30 gives 15.
    const int h = Wrap255(RoundEven(hsl.H * 255.0f) + DeltaHue);
    return HSLToFxColor(hsl.L, hsl.S, float(h) / 255.0f);
  });
}
