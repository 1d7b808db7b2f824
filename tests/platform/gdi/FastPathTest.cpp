// The special-case transfer routines give the same pixels as the general pipeline, over
// random sizes, positions, mirrors, orientations and clips.
#include "tests/platform/gdi/GdiFixture.h"

#include <random>

#include "platform/gdi/GdiBlit.h"

namespace {
// Runs the same StretchBlt twice from identical starting pixels, once with the fast paths on and
// once with them off, and compares the raw bytes. The switch is shared by all blits, so
// TPlainPixels turns it off for one scope and its destructor turns it on again before the next
// trial.
struct TPlainPixels {
  TPlainPixels() { SetBlitFastPaths(false); }
  ~TPlainPixels() { SetBlitFastPaths(true); }
};
}  // namespace

TEST(FastPaths, MatchThePlainRoutines) {
  std::mt19937 random(11);
  auto pick = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
  auto randomize = [&](TDibDC& d) {
    for (int i = 0; i < d.Stride * d.Height; ++i) d.Bits[i] = BYTE(random());
  };
  for (int trial = 0; trial < 120; ++trial) {
    int sw = pick(1, 24), sh = pick(1, 24), dw = pick(1, 24), dh = pick(1, 24);
    // The two patterns together repeat every 8 trials and cover the four pairings of 32-bit and
    // 24-bit surfaces.
    int srcBpp = trial % 4 < 2 ? 32 : 24, dstBpp = trial % 8 < 4 ? 32 : 24;
    bool srcBottomUp = trial % 3 == 0, dstBottomUp = trial % 5 == 0;
    TDibDC src(sw, sh, srcBpp, srcBottomUp), fast(dw, dh, dstBpp, dstBottomUp), plain(dw, dh, dstBpp, dstBottomUp);
    randomize(src);
    randomize(fast);
    // Pixels the blit leaves alone, and row padding, are compared too, so both targets must start
    // out equal.
    std::memcpy(plain.Bits, fast.Bits, std::size_t(fast.Stride) * std::size_t(dh));
    // Negative extents ask for a mirrored transfer, and 0 for an empty one.
    int x = pick(-4, dw), y = pick(-4, dh), w = pick(-20, 24), h = pick(-20, 24);
    bool sameSize = trial % 3 == 1;
    int sx = pick(-4, sw), sy = pick(-4, sh), sWidth = sameSize ? w : pick(-20, 24), sHeight = sameSize ? h : pick(-20, 24);
    DWORD rop = trial % 7 == 0 ? SRCINVERT : SRCCOPY;
    HRGN clip = CreateRectRgn(pick(0, dw), pick(0, dh), pick(0, dw), pick(0, dh));
    if (trial % 5 == 0) {
      SelectClipRgn(fast.DC, clip);
      SelectClipRgn(plain.DC, clip);
    }
    StretchBlt(fast.DC, x, y, w, h, src.DC, sx, sy, sWidth, sHeight, rop);
    {
      TPlainPixels off;
      StretchBlt(plain.DC, x, y, w, h, src.DC, sx, sy, sWidth, sHeight, rop);
    }
    DeleteObject(clip);
    for (int i = 0; i < fast.Stride * dh; ++i)
      ASSERT_EQ(fast.Bits[i], plain.Bits[i]) << "trial " << trial << " byte " << i;
  }
}
