// TPictureRaster: the floating-point RGB canvas the demo pictures are painted on: gradient
// fills, anti-aliased shapes by supersampling, light added or laid over, blur, and the result
// as a 24-bit TBitmap.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class TBitmap;

struct TRgb {
  float R = 0, G = 0, B = 0;
};

// Colour from 0..255 components.
constexpr TRgb Rgb(int r, int g, int b) { return TRgb{r / 255.0f, g / 255.0f, b / 255.0f}; }
TRgb Mix(const TRgb& a, const TRgb& b, float t);

// A shape as a test of a point in pixel coordinates (pixel centres are at x + 0.5).
using TInside = std::function<bool(float x, float y)>;

// Per-pixel opacities 0..1 of the raster's size (a shape's or a text's coverage).
struct TCoverage {
  int Width = 0, Height = 0;
  std::vector<float> Values;
  float At(int x, int y) const { return Values[static_cast<std::size_t>(y) * Width + x]; }
  // Box blur of the given radius, run three times (close to a Gaussian).
  TCoverage Blurred(int radius) const;
};

class TPictureRaster {
 public:
  TPictureRaster(int width, int height);
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TRgb& At(int x, int y) { return FPixels[static_cast<std::size_t>(y) * FWidth + x]; }

  // Every pixel from colour(x, y) of its centre.
  void Fill(const std::function<TRgb(float x, float y)>& colour);
  // Lays colour over the pixels with opacity * coverage.
  void Paint(const TCoverage& coverage, const TRgb& colour, float opacity);
  // Adds light: colour * intensity(x, y) (screen blend, so it never overshoots white).
  void AddLight(const std::function<float(float x, float y)>& intensity, const TRgb& colour);
  // Coverage of a shape within the box [left, right) x [top, bottom), 4 x 4 samples a pixel.
  TCoverage Shape(const TInside& inside, int left, int top, int right, int bottom) const;
  // Fills a shape with a colour at the given opacity.
  void FillShape(const TInside& inside, int left, int top, int right, int bottom, const TRgb& colour,
                 float opacity = 1);

  std::unique_ptr<TBitmap> ToBitmap() const;

 private:
  int FWidth, FHeight;
  std::vector<TRgb> FPixels;
};

// Shape helpers for TInside.
TInside Disc(float cx, float cy, float radius);
TInside EllipseShape(float cx, float cy, float rx, float ry);
TInside RoundRectShape(float left, float top, float right, float bottom, float radius);
// A polygon by the even-odd rule.
TInside PolygonShape(std::vector<std::pair<float, float>> points);
// A soft round light: 1 in the centre falling smoothly to 0 at the radius.
std::function<float(float, float)> Glow(float cx, float cy, float radius, float strength);
