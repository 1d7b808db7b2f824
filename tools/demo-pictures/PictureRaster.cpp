// TPictureRaster: fills, blends, supersampled shapes, blur and conversion to a 24-bit bitmap.
#include "tools/demo-pictures/PictureRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/vcl/Bitmap.h"

// Draws pictures in floating-point colour and turns them into bytes only at the end. A TInside
// function says whether a point belongs to a shape; Shape samples it into a coverage map, which
// can be blurred and which Paint then uses to mix a colour into the pixels. Fill and AddLight
// instead ask a function for the colour or light at each pixel's centre. Later calls work on what
// earlier ones left, so their order matters, and ToBitmap comes last.
TRgb Mix(const TRgb& a, const TRgb& b, float t) {
  return TRgb{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

namespace {

// One pass of a horizontal or vertical box blur with edges clamped.
std::vector<float> BoxPass(const std::vector<float>& in, int width, int height, int radius, bool vertical) {
  // The result needs its own buffer, since each average reads neighbours that must still hold
  // their unblurred values.
  std::vector<float> out(in.size());
  const int length = vertical ? height : width;
  const int lines = vertical ? width : height;
  const float scale = 1.0f / float(2 * radius + 1);
  auto index = [&](int line, int i) {
    return vertical ? static_cast<std::size_t>(i) * width + line : static_cast<std::size_t>(line) * width + i;
  };
  for (int line = 0; line < lines; ++line) {
    for (int i = 0; i < length; ++i) {
      float sum = 0;
      // Positions beyond an end repeat the edge value, so the window always has 2 * radius + 1
      // samples and the scale fits. With radius 2 at i = 0 it reads 0, 0, 0, 1, 2.
      for (int k = -radius; k <= radius; ++k) sum += in[index(line, std::clamp(i + k, 0, length - 1))];
      out[index(line, i)] = sum * scale;
    }
  }
  return out;
}

}  // namespace

// Three box blurs in a row come close to a Gaussian. The blur reaches up to 3 * radius pixels
// beyond the shape.
TCoverage TCoverage::Blurred(int radius) const {
  TCoverage result = *this;
  for (int pass = 0; pass < 3; ++pass) {
    result.Values = BoxPass(result.Values, Width, Height, radius, false);
    result.Values = BoxPass(result.Values, Width, Height, radius, true);
  }
  return result;
}

TPictureRaster::TPictureRaster(int width, int height)
    : FWidth(width), FHeight(height), FPixels(static_cast<std::size_t>(width) * height) {}

void TPictureRaster::Fill(const std::function<TRgb(float x, float y)>& colour) {
  for (int y = 0; y < FHeight; ++y) {
    for (int x = 0; x < FWidth; ++x) At(x, y) = colour(x + 0.5f, y + 0.5f);
  }
}

// The coverage is read at the raster's own coordinates, so it must have the raster's size. An
// opacity above 1 strengthens soft edges, and the product is capped at 1.
void TPictureRaster::Paint(const TCoverage& coverage, const TRgb& colour, float opacity) {
  for (int y = 0; y < FHeight; ++y) {
    for (int x = 0; x < FWidth; ++x) {
      float a = coverage.At(x, y) * opacity;
      if (a > 0) At(x, y) = Mix(At(x, y), colour, std::min(a, 1.0f));
    }
  }
}

void TPictureRaster::AddLight(const std::function<float(float x, float y)>& intensity, const TRgb& colour) {
  for (int y = 0; y < FHeight; ++y) {
    for (int x = 0; x < FWidth; ++x) {
      float k = intensity(x + 0.5f, y + 0.5f);
      if (k <= 0) continue;
      TRgb& p = At(x, y);
      // A screen blend: light brightens without passing 1. A channel at 0.5 lit with 0.5 becomes 1
      // - 0.5 * 0.5 = 0.75.
      p.R = 1 - (1 - p.R) * (1 - std::min(1.0f, colour.R * k));
      p.G = 1 - (1 - p.G) * (1 - std::min(1.0f, colour.G * k));
      p.B = 1 - (1 - p.B) * (1 - std::min(1.0f, colour.B * k));
    }
  }
}

// The box bounds the work and also clips: pixels outside it stay 0 even where the shape continues.
// right and bottom are exclusive, and the box may extend past the raster.
TCoverage TPictureRaster::Shape(const TInside& inside, int left, int top, int right, int bottom) const {
  TCoverage c{FWidth, FHeight, std::vector<float>(static_cast<std::size_t>(FWidth) * FHeight, 0.0f)};
  constexpr int kSamples = 4;
  for (int y = std::max(top, 0); y < std::min(bottom, FHeight); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, FWidth); ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples lie at 0.125, 0.375, 0.625 and 0.875 of the pixel each way, so coverage moves
          // in steps of 1/16.
          if (inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
        }
      }
      c.Values[static_cast<std::size_t>(y) * FWidth + x] = float(hits) / (kSamples * kSamples);
    }
  }
  return c;
}

void TPictureRaster::FillShape(const TInside& inside, int left, int top, int right, int bottom, const TRgb& colour,
                               float opacity) {
  Paint(Shape(inside, left, top, right, bottom), colour, opacity);
}

std::unique_ptr<TBitmap> TPictureRaster::ToBitmap() const {
  auto bitmap = std::make_unique<TBitmap>(FWidth, FHeight, pf24bit);
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (int y = 0; y < FHeight; ++y) {
    auto* row = static_cast<std::uint8_t*>(bitmap->ScanLine(y));
    for (int x = 0; x < FWidth; ++x) {
      const TRgb& p = FPixels[static_cast<std::size_t>(y) * FWidth + x];
      // A 24-bit row stores blue first.
      row[3 * x] = byte(p.B);
      row[3 * x + 1] = byte(p.G);
      row[3 * x + 2] = byte(p.R);
    }
  }
  return bitmap;
}

TInside Disc(float cx, float cy, float radius) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < radius * radius; };
}

TInside EllipseShape(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy < 1;
  };
}

TInside RoundRectShape(float left, float top, float right, float bottom, float radius) {
  return [=](float x, float y) {
    if (x < left || x >= right || y < top || y >= bottom) return false;
    // The nearest point of the rectangle shrunk by the radius; only near the corners do both
    // coordinates differ from it. For 0..10 with radius 3, the point 1,1 is measured from 3,3: 8
    // <= 9, inside. The radius must not exceed half of either side, or the clamp bounds cross.
    float cx = std::clamp(x, left + radius, right - radius);
    float cy = std::clamp(y, top + radius, bottom - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
}

TInside PolygonShape(std::vector<std::pair<float, float>> points) {
  return [points = std::move(points)](float x, float y) {
    bool in = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      auto [xi, yi] = points[i];
      auto [xj, yj] = points[j];
      // Each edge crossed to the right of the point flips the answer, so overlapping parts of an
      // outline cancel out. The first condition rejects horizontal edges, which would divide by
      // zero.
      if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi)) in = !in;
    }
    return in;
  };
}

std::function<float(float, float)> Glow(float cx, float cy, float radius, float strength) {
  return [=](float x, float y) {
    float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
    // Nothing beyond the radius, and AddLight skips such pixels. Halfway out t is 0.5, which gives
    // half the strength.
    if (d >= 1) return 0.0f;
    float t = 1 - d;
    return strength * t * t * (3 - 2 * t);  // smoothstep: no visible rim
  };
}
