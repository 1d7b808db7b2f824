// The grey-level picture behind the bitmap-driven transition, whose bright parts show the new
// picture first: a four-armed swirl, brightest in the centre, that grows outwards, stretched
// over the full 0..255 range so the transition spends its whole time revealing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/vcl/Bitmap.h"
#include "tools/demo-pictures/DemoPictureSet.h"

std::unique_ptr<TBitmap> DrawAnimationMap() {
  const int w = kAnimationWidth, h = kAnimationHeight;
  const float cx = w / 2.0f, cy = h / 2.0f;
  const float reach = std::sqrt(cx * cx + cy * cy);
  std::vector<float> level(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float r = std::sqrt(dx * dx + dy * dy) / reach;
      float angle = std::atan2(dy, dx);
      float spiral = 0.5f + 0.5f * std::sin(4 * angle + 9 * r);
      level[static_cast<std::size_t>(y) * w + x] = r * (0.5f + 0.5f * spiral);
    }
  }
  auto [lo, hi] = std::minmax_element(level.begin(), level.end());
  const float span = *hi - *lo;
  auto bitmap = std::make_unique<TBitmap>(w, h, pf24bit);
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<std::uint8_t*>(bitmap->ScanLine(y));
    for (int x = 0; x < w; ++x) {
      auto grey = static_cast<std::uint8_t>(std::lround((*hi - level[static_cast<std::size_t>(y) * w + x]) / span * 255));
      row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = grey;
    }
  }
  return bitmap;
}
