// The splash picture: a dark-blue to violet backdrop with soft light waves, sparkles and an orb
// in the window's bulge, the product name, and light panels where the form lays its labels.
#include <cmath>
#include <cstdint>

#include "platform/vcl/Bitmap.h"
#include "tools/demo-pictures/DemoPictureSet.h"
#include "tools/demo-pictures/TextCoverage.h"

namespace {

constexpr int W = kSplashWidth, H = kSplashHeight;

TRgb Backdrop(float x, float y) {
  const TRgb navy = Rgb(8, 12, 48), indigo = Rgb(34, 24, 100), violet = Rgb(104, 38, 146);
  float t = std::fmin(1.0f, std::fmax(0.0f, 0.62f * x / W + 0.38f * y / H));
  return t < 0.5f ? Mix(navy, indigo, t * 2) : Mix(indigo, violet, (t - 0.5f) * 2);
}

// A luminous wave across the picture: bright on its centre line y0 + amp * sin(...).
std::function<float(float, float)> Wave(float y0, float amp, float freq, float phase, float width, float strength) {
  return [=](float x, float y) {
    float centre = y0 + amp * std::sin(x * freq + phase);
    float d = (y - centre) / width;
    float along = std::sin(3.14159265f * x / W);  // fades out at both ends
    return strength * along * std::exp(-d * d);
  };
}

// Small deterministic generator for the sparkles.
struct TLcg {
  std::uint32_t State;
  float Next() {
    State = State * 1664525u + 1013904223u;
    return float(State >> 8) / float(1u << 24);
  }
};

void Lights(TPictureRaster& r) {
  r.AddLight(Glow(340, 30, 230, 0.32f), Rgb(200, 120, 255));
  r.AddLight(Glow(40, 200, 190, 0.30f), Rgb(60, 130, 255));
  r.AddLight(Wave(118, 22, 0.018f, 0.4f, 9, 0.30f), Rgb(140, 190, 255));
  r.AddLight(Wave(132, 30, 0.013f, 2.1f, 5, 0.35f), Rgb(220, 170, 255));
  r.AddLight(Wave(104, 16, 0.024f, 4.0f, 3, 0.30f), Rgb(255, 255, 255));
  TLcg random{20240611u};
  for (int i = 0; i < 46; ++i) {
    float x = random.Next() * W, y = 22 + random.Next() * (H - 30);
    float size = 1.5f + random.Next() * 3.5f;
    r.AddLight(Glow(x, y, size, 0.55f + 0.4f * random.Next()), Rgb(230, 220, 255));
  }
  // The orb that fills the window's bulge.
  const float ox = kSplashBulgeX, oy = kSplashBulgeY;
  r.AddLight(Glow(ox, oy, kSplashBulgeRadius + 9, 0.55f), Rgb(255, 190, 255));
  r.FillShape(Disc(ox, oy, 15), int(ox) - 16, int(oy) - 16, int(ox) + 17, int(oy) + 17, Rgb(250, 236, 255), 0.9f);
  r.AddLight(Glow(ox - 6, oy - 6, 8, 0.8f), Rgb(255, 255, 255));
}

void Title(TPictureRaster& r) {
  const TTextFont big{"DejaVu Sans", 30, true};
  const int x = 24, y = 22;
  int qelWidth = TextSize("Qel ", big).cx;
  TCoverage qel = TextCoverage(W, H, "Qel ", x, y, big);
  TCoverage name = TextCoverage(W, H, "Shimmerkit", x + qelWidth, y, big);
  TCoverage both = qel;
  for (std::size_t i = 0; i < both.Values.size(); ++i) both.Values[i] = std::fmax(qel.Values[i], name.Values[i]);
  r.Paint(both.Blurred(4), Rgb(170, 80, 255), 1.6f);  // glow behind the letters
  r.Paint(both.Blurred(1), Rgb(10, 6, 40), 0.6f);     // a dark edge keeps them crisp on the glow
  r.Paint(qel, Rgb(196, 178, 255), 1);
  r.Paint(name, Rgb(255, 255, 255), 1);
  const TTextFont small{"DejaVu Sans", 11, false};
  r.Paint(TextCoverage(W, H, "animated transitions for your forms", x + 2, 60, small), Rgb(208, 200, 255), 0.95f);
}

// Frosted panels under the form's text block and its two small labels: a soft shadow, the
// pane, and a bright edge.
void Panel(TPictureRaster& r, float left, float top, float right, float bottom) {
  const int l = int(left), t = int(top), rr = int(right) + 1, b = int(bottom) + 1;
  TCoverage pane = r.Shape(RoundRectShape(left, top, right, bottom, 10), l, t, rr, b);
  TCoverage inner = r.Shape(RoundRectShape(left + 1, top + 1, right - 1, bottom - 1, 9), l, t, rr, b);
  r.Paint(pane.Blurred(2), Rgb(20, 10, 60), 0.35f);
  r.Paint(pane, Rgb(238, 234, 252), 0.86f);
  for (std::size_t i = 0; i < pane.Values.size(); ++i) pane.Values[i] -= inner.Values[i];
  r.Paint(pane, Rgb(255, 255, 255), 0.8f);
}

void Panels(TPictureRaster& r) {
  Panel(r, 268, 55, W - 5, H - 5);
  Panel(r, 56, 129, 146, 168);
}

// A thin light rim just inside the window's outline.
void Rim(TPictureRaster& r) {
  TCoverage outer = r.Shape(SplashShape(0), 0, 0, W, H);
  TCoverage inner = r.Shape(SplashShape(1.5f), 0, 0, W, H);
  for (std::size_t i = 0; i < outer.Values.size(); ++i) outer.Values[i] -= inner.Values[i];
  r.Paint(outer, Rgb(200, 180, 255), 0.7f);
}

}  // namespace

std::unique_ptr<TBitmap> DrawSplash() {
  TPictureRaster r(W, H);
  r.Fill(Backdrop);
  Lights(r);
  Title(r);
  Panels(r);
  Rim(r);
  return r.ToBitmap();
}
