// The image list's three scenes, 200 x 91 each: a sunset over the sea, a sailing boat on a
// bright sea, and a pine forest in the morning light.
#include <cmath>

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/vcl/Bitmap.h"
#include "tools/demo-pictures/DemoPictureSet.h"

namespace {

// Paints each scene back to front on one raster: Fill covers the canvas, then light and shapes go
// on in the order they overlap, because a later call covers or brightens what is already there.
// DrawScene owns the raster, lends it to the one painter its index selects, and converts the
// result to a bitmap. Shapes are point tests paired with a pixel box, and coverage is taken only
// within that box, so moving or enlarging a shape means changing its box too.
constexpr int W = kSceneWidth, H = kSceneHeight;

// Everything below a wavy line y = base + amp * sin(x * freq + phase).
TInside Hills(float base, float amp, float freq, float phase) {
  // The second, faster sine breaks the regular wave. The crest stays within 1.4 * amp of base, so
  // a caller's box must start above that: base 40 with amp 6 can reach up to y 31.6, and Forest
  // starts its box at 28.
  return [=](float x, float y) { return y > base + amp * std::sin(x * freq + phase) + 0.4f * amp * std::sin(x * freq * 2.7f + phase * 1.3f); };
}

// A vertical gradient through three colours, the middle one at `mid` (0..1 of [top, bottom)).
std::function<TRgb(float, float)> Vertical(float top, float bottom, TRgb a, TRgb b, TRgb c, float mid) {
  return [=](float, float y) {
    // Clamping holds the end colours outside the range. With top 0, bottom 58 and mid 0.55, y 29
    // gives t 0.5, which is 0.91 of the way from a to b. A mid of 1 would divide zero by zero at
    // the bottom.
    float t = std::fmin(1.0f, std::fmax(0.0f, (y - top) / (bottom - top)));
    return t < mid ? Mix(a, b, t / mid) : Mix(b, c, (t - mid) / (1 - mid));
  };
}

void Sunset(TPictureRaster& r) {
  const float horizon = 58;
  auto sky = Vertical(0, horizon, Rgb(52, 26, 104), Rgb(226, 84, 86), Rgb(255, 196, 104), 0.55f);
  auto sea = Vertical(horizon, H, Rgb(150, 62, 92), Rgb(70, 30, 84), Rgb(24, 14, 50), 0.4f);
  r.Fill([&](float x, float y) { return y < horizon ? sky(x, y) : sea(x, y); });
  r.AddLight(Glow(128, horizon - 6, 80, 0.45f), Rgb(255, 180, 90));
  // The disc reaches down to y 67 but its box ends at 60, which cuts the sun off just below the
  // horizon.
  r.FillShape(Disc(128, horizon - 6, 15), 110, 30, 146, 60, Rgb(255, 236, 170));
  // The sun's path on the water: broken streaks that narrow towards the horizon.
  r.AddLight([&](float x, float y) {
    if (y < horizon) return 0.0f;
    float depth = (y - horizon) / (H - horizon);
    float spread = 6 + 30 * depth;
    // A bell curve around the sun's x of 128; spread widens from 6 at the horizon to 36 at the
    // bottom edge.
    float across = std::exp(-((x - 128) / spread) * ((x - 128) / spread));
    float ripple = 0.5f + 0.5f * std::sin(y * 2.1f + std::sin(x * 0.35f) * 2);
    return 0.85f * across * ripple * (1 - 0.5f * depth);
  }, Rgb(255, 200, 120));
  // A headland sloping down into the sea on the left, an island on the right.
  r.FillShape([&](float x, float y) { return y < horizon && y > horizon - 13 + 13 * (x / 76) * (x / 76) + std::sin(x * 0.3f); },
              0, 40, 77, int(horizon) + 1, Rgb(44, 16, 52));
  r.FillShape(EllipseShape(186, horizon, 38, 9), 148, 48, W, int(horizon) + 1, Rgb(60, 22, 64));
  for (int i = 0; i < 3; ++i) {  // birds: two small strokes each
    float bx = 60 + i * 14.0f, by = 20 + (i % 2) * 6.0f;
    // The points run wing tip, lower middle, wing tip, upper middle, which leaves a flat V 1.3
    // pixels thick at its centre.
    r.FillShape(PolygonShape({{bx - 5, by}, {bx, by + 2.5f}, {bx + 5, by}, {bx, by + 1.2f}}), int(bx) - 6, int(by) - 1,
                int(bx) + 7, int(by) + 4, Rgb(40, 14, 46));
  }
}

void Sea(TPictureRaster& r) {
  const float horizon = 44;
  auto sky = Vertical(0, horizon, Rgb(52, 128, 220), Rgb(120, 186, 242), Rgb(206, 234, 252), 0.6f);
  auto sea = Vertical(horizon, H, Rgb(40, 150, 200), Rgb(12, 92, 160), Rgb(4, 48, 110), 0.5f);
  r.Fill([&](float x, float y) { return y < horizon ? sky(x, y) : sea(x, y); });
  r.AddLight(Glow(176, 10, 40, 0.55f), Rgb(255, 250, 210));
  r.FillShape(Disc(176, 10, 7), 168, 2, 185, 19, Rgb(255, 252, 226));
  const float clouds[][3] = {{36, 16, 8}, {48, 12, 10}, {60, 17, 7}, {96, 26, 6}, {106, 23, 8}, {116, 27, 5}};
  for (const auto& c : clouds) {
    // The box is the disc's bounds plus a pixel of margin: centre 36 and radius 8 give columns 27
    // up to, not including, 46.
    r.FillShape(Disc(c[0], c[1], c[2]), int(c[0] - c[2]) - 1, int(c[1] - c[2]) - 1, int(c[0] + c[2]) + 2,
                int(c[1] + c[2]) + 2, Rgb(255, 255, 255), 0.85f);
  }
  r.AddLight([&](float x, float y) {  // crests of the waves
    if (y < horizon + 2) return 0.0f;
    float depth = (y - horizon) / (H - horizon);
    // The frequency drops from 1.6 at the horizon to 0.7 at the bottom, so waves look wider apart
    // as they come nearer.
    float crest = std::sin(y * (1.6f - 0.9f * depth) + std::sin(x * 0.05f + y * 0.7f) * 1.2f);
    return crest > 0.8f ? 0.35f * (crest - 0.8f) / 0.2f : 0.0f;
  }, Rgb(200, 240, 255));
  // A sailing boat.
  r.FillShape(PolygonShape({{104, 62}, {146, 62}, {138, 70}, {110, 70}}), 103, 61, 147, 71, Rgb(120, 44, 36));
  r.FillShape(PolygonShape({{124, 24}, {125, 60}, {102, 60}}), 101, 23, 126, 61, Rgb(250, 250, 246));
  r.FillShape(PolygonShape({{127, 28}, {142, 60}, {127, 60}}), 126, 27, 143, 61, Rgb(240, 200, 70));
  // Drawn after both sails, so the mast covers the gap between them.
  r.FillShape(PolygonShape({{125, 22}, {127, 22}, {127, 62}, {125, 62}}), 124, 21, 128, 63, Rgb(70, 40, 30));
  r.FillShape(EllipseShape(125, 72, 26, 2), 98, 69, 152, 75, Rgb(4, 40, 90), 0.5f);
}

void Forest(TPictureRaster& r) {
  r.Fill(Vertical(0, H, Rgb(120, 196, 228), Rgb(236, 238, 196), Rgb(200, 220, 150), 0.45f));
  r.AddLight(Glow(60, 34, 70, 0.6f), Rgb(255, 236, 170));
  r.FillShape(Hills(40, 6, 0.04f, 1.0f), 0, 28, W, H, Rgb(132, 176, 168));
  r.FillShape(Hills(52, 5, 0.06f, 2.5f), 0, 40, W, H, Rgb(84, 146, 96));
  // A band of mist around y 56, laid between the second and third hills so that the nearest hill
  // stays clear of it.
  r.AddLight([](float, float y) { return 0.4f * std::exp(-((y - 56) / 5) * ((y - 56) / 5)); }, Rgb(230, 240, 220));
  r.FillShape(Hills(68, 3, 0.09f, 0.2f), 0, 60, W, H, Rgb(40, 104, 46));
  // Pine trees, far ones small and pale, near ones tall and dark.
  const float trees[][3] = {{14, 70, 26}, {34, 74, 34}, {52, 69, 22}, {150, 70, 24}, {166, 75, 36},
                            {186, 71, 28}, {86, 72, 16}, {100, 73, 19}, {118, 71, 14}};
  for (const auto& t : trees) {
    float x = t[0], base = t[1], height = t[2], half = height * 0.32f;
    TRgb green = height > 25 ? Rgb(16, 60, 30) : Rgb(30, 84, 44);
    r.FillShape(PolygonShape({{x - 1.2f, base}, {x + 1.2f, base}, {x + 1.2f, base + 6}, {x - 1.2f, base + 6}}),
                int(x) - 2, int(base), int(x) + 3, int(base) + 7, Rgb(70, 46, 30));
    for (int tier = 0; tier < 3; ++tier) {
      // Tiers overlap and widen downwards. For base 70 and height 26 the tops are 44, 50.5 and 57,
      // and the bottoms 63.76, 66.88 and 70, so the last tier ends on the trunk's top.
      float top = base - height + tier * height * 0.25f, bottom = base - (2 - tier) * height * 0.12f;
      float spread = half * (0.6f + 0.2f * tier);
      r.FillShape(PolygonShape({{x, top}, {x + spread, bottom}, {x - spread, bottom}}), int(x - spread) - 1,
                  int(top) - 1, int(x + spread) + 2, int(bottom) + 2, green);
    }
  }
}

}  // namespace

std::unique_ptr<TBitmap> DrawScene(int index) {
  TPictureRaster r(W, H);
  switch (index) {
    case 0: Sunset(r); break;
    case 1: Sea(r); break;
    case 2: Forest(r); break;
    // An index outside 0..2 throws before any bitmap is made.
    default: throw EInvalidOperation(Format("There is no scene %d", index));
  }
  return r.ToBitmap();
}
