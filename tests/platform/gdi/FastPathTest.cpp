// The special-case transfer routines give the same pixels as the general pipeline, over
// random sizes, positions, mirrors, orientations and clips.
#include "tests/platform/gdi/GdiFixture.h"

#include <random>

#include "platform/gdi/GdiBlit.h"

namespace {
struct TPlainPixels {
  TPlainPixels() { SetBlitFastPaths(false); }
  ~TPlainPixels() { SetBlitFastPaths(true); }
};
}  // namespace

TEST(FastPaths, MatchThePlainRoutines) {
  std::mt19937 random(11);
  auto pick = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
  for (int trial = 0; trial < 60; ++trial) {
    int sw = pick(1, 24), sh = pick(1, 24), dw = pick(1, 24), dh = pick(1, 24);
    bool srcBottomUp = trial % 2, dstBottomUp = trial % 3 == 0;
    TDibDC src(sw, sh, 32, srcBottomUp), fast(dw, dh, 32, dstBottomUp), plain(dw, dh, 32, dstBottomUp);
    for (int y = 0; y < sh; ++y)
      for (int x = 0; x < sw; ++x) src.At(x, y) = DWORD(random());
    for (int y = 0; y < dh; ++y)
      for (int x = 0; x < dw; ++x) fast.At(x, y) = plain.At(x, y) = DWORD(random());
    int x = pick(-4, dw), y = pick(-4, dh), w = pick(-20, 24), h = pick(-20, 24);
    int sx = pick(-4, sw), sy = pick(-4, sh), sWidth = trial % 4 ? pick(-20, 24) : w, sHeight = trial % 4 ? pick(-20, 24) : h;
    HRGN clip = CreateRectRgn(pick(0, dw), pick(0, dh), pick(0, dw), pick(0, dh));
    if (trial % 5 == 0) {
      SelectClipRgn(fast.DC, clip);
      SelectClipRgn(plain.DC, clip);
    }
    StretchBlt(fast.DC, x, y, w, h, src.DC, sx, sy, sWidth, sHeight, SRCCOPY);
    {
      TPlainPixels off;
      StretchBlt(plain.DC, x, y, w, h, src.DC, sx, sy, sWidth, sHeight, SRCCOPY);
    }
    DeleteObject(clip);
    for (int yy = 0; yy < dh; ++yy)
      for (int xx = 0; xx < dw; ++xx)
        ASSERT_EQ(fast.At(xx, yy), plain.At(xx, yy)) << "trial " << trial << " at " << xx << "," << yy;
  }
}
