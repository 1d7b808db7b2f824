// Draw onto effect bitmaps and device contexts: clipping, source checks, the scaled coordinate
// maps, the three modes, drawing onto itself, and the three kinds of device-context target.
#include <gtest/gtest.h>

#include <vector>

#include "pack/image/FxTestPictures.h"
#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxBitmapRegistry.h"
#include "pack/image/QelFxCpuFeatures.h"
#include "pack/image/QelFxTransparentBlt.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Modules.h"

namespace {

int SrcX(TQelFxColor c) { return int(c & 0xFF); }

// A DC with a real bottom-up 32-bit DIB section selected; image row y is memory row H-1-y.
struct TBottomUpDC {
  HDC DC;
  HBITMAP Bitmap;
  TQelFxColor* Bits = nullptr;
  int W, H;
  TBottomUpDC(int w, int h, int bpp = 32) : W(w), H(h) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, WORD(bpp), BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    Bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    Bits = static_cast<TQelFxColor*>(bits);
    DC = CreateCompatibleDC(nullptr);
    SelectObject(DC, Bitmap);
  }
  ~TBottomUpDC() {
    DeleteDC(DC);
    DeleteObject(Bitmap);
  }
  TQelFxColor At(int x, int y) const { return Bits[(H - 1 - y) * W + x]; }
};

TEST(QelFxDraw, ClipsTheDestinationAndRefusesSourcesOutsideTheBitmap) {
  TQelFxBitmap src, dst;
  src.SetSize(10, 10);
  FillPattern(src);
  dst.SetSize(10, 10);
  src.Draw(&dst, Rect(-5, -5, 5, 5), Rect(0, 0, 10, 10));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const TQelFxColor want = x < 5 && y < 5 ? 0xFF000000u | TQelFxColor((y + 5) << 8 | (x + 5)) : 0;
      ASSERT_EQ(want, dst.GetPixel(x, y)) << x << "," << y;
    }

  const TRect refused[] = {Rect(-1, 0, 9, 10), Rect(0, -1, 10, 9), Rect(1, 0, 11, 10),
                           Rect(0, 1, 10, 11), Rect(5, 0, 3, 10)};
  for (const TRect& r : refused) {
    dst.Clear(0x12345678);
    src.Draw(&dst, Rect(0, 0, 10, 10), r);
    src.Draw(&dst, Rect(0, 0, 4, 4), r);  // the scaled path refuses them too
    for (int i = 0; i < 100; ++i) ASSERT_EQ(0x12345678u, dst.Bits()[i]) << r.Left << "," << r.Top;
  }
  dst.Clear(0x12345678);
  src.Draw(&dst, Rect(10, 0, 20, 10), Rect(0, 0, 10, 10));  // wholly outside
  src.Draw(&dst, Rect(3, 3, 1, 1), Rect(0, 0, 10, 10));     // inverted
  for (int i = 0; i < 100; ++i) ASSERT_EQ(0x12345678u, dst.Bits()[i]);
}

struct MapCase {
  int srcW, dstW;
  std::vector<int> truncated, rounded;
};

TEST(QelFxDraw, ScaledMapsTruncateOnBitmapsAndRoundOnPixelBlocks) {
  const MapCase cases[] = {
      {2, 4, {0, 0, 0, 1}, {0, 0, 1, 1}},
      {3, 5, {0, 0, 1, 1, 2}, {0, 0, 1, 2, 2}},  // 0.5 and 1.5 round to even: 0 and 2
      {4, 2, {0, 3}, {0, 3}},
      {5, 1, {2}, {2}},
      {4, 1, {1}, {1}},
  };
  for (const MapCase& m : cases) {
    TQelFxBitmap src, dst;
    src.SetSize(m.srcW, 1);
    FillPattern(src);
    dst.SetSize(m.dstW, 1);
    src.Draw(&dst, Rect(0, 0, m.dstW, 1));
    TBottomUpDC block(m.dstW, 1);
    src.Draw(block.DC, Rect(0, 0, m.dstW, 1));
    for (int x = 0; x < m.dstW; ++x) {
      EXPECT_EQ(m.truncated[x], SrcX(dst.GetPixel(x, 0))) << m.srcW << "->" << m.dstW << " at " << x;
      EXPECT_EQ(m.rounded[x], SrcX(block.At(x, 0))) << m.srcW << "->" << m.dstW << " at " << x;
    }
  }
}

TEST(QelFxDraw, ScaledMapsEndOnTheSourcesLastColumn) {
  // Sizes whose single-precision factor rounds down (1/41, 1/47 ...) included.
  TQelFxBitmap src, dst;
  for (int sw : {2, 3, 7, 64}) {
    src.SetSize(sw, 1);
    FillPattern(src);
    for (int dw = 2; dw <= 130; ++dw) {
      dst.SetSize(dw, 1);
      src.Draw(&dst, Rect(0, 0, dw, 1));
      ASSERT_EQ(0, SrcX(dst.GetPixel(0, 0))) << sw << "->" << dw;
      ASSERT_EQ(sw - 1, SrcX(dst.GetPixel(dw - 1, 0))) << sw << "->" << dw;
      TBottomUpDC block(dw, 1);
      src.Draw(block.DC, Rect(0, 0, dw, 1));
      ASSERT_EQ(sw - 1, SrcX(block.At(dw - 1, 0))) << sw << "->" << dw;
    }
  }
}

TEST(QelFxDraw, ScaledDrawMapsBothAxesFromTheSourceRectangle) {
  TQelFxBitmap src, dst;
  src.SetSize(8, 8);
  FillPattern(src);
  dst.SetSize(9, 9);
  // Source columns 2..4 and rows 3..5 onto 5 x 5 at (-1, 2): clipped on the left.
  const TRect s = Rect(2, 3, 5, 6);
  const int map[5] = {0, 0, 1, 1, 2};
  for (TQelFxColor alpha : {0xFF000000u, 0x00000000u}) {  // copy, then blend (alpha 0 draws nothing)
    FillPattern(src, alpha);
    src.SetAlphaBlend(alpha == 0);
    dst.Clear(0x01010101);
    src.Draw(&dst, Rect(-1, 2, 4, 7), s);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 9; ++x) {
        const bool inside = x < 4 && y >= 2 && y < 7;
        const TQelFxColor want = inside && alpha ? 0xFF000000u | TQelFxColor((3 + map[y - 2]) << 8 | (2 + map[x + 1]))
                                                 : 0x01010101u;
        ASSERT_EQ(want, dst.GetPixel(x, y)) << x << "," << y;
      }
  }
}

TEST(QelFxDraw, ModesFollowTheSourceFlags) {
  TQelFxBitmap src, dst;
  src.SetSize(4, 1);
  dst.SetSize(4, 1);
  const TQelFxColor pixels[4] = {FxKeyColor, 0xFF7F007F, 0x80FFFFFF, 0x10203040};
  for (int x = 0; x < 4; ++x) src.SetPixel(x, 0, pixels[x]);
  const TQelFxColor under = 0xFF000000;
  struct { bool alpha, keyed; TQelFxColor want[4]; } cases[] = {
      {false, false, {pixels[0], pixels[1], pixels[2], pixels[3]}},
      {false, true, {under, under, 0xFFFFFFFF, 0xFF203040}},
      {true, true, {under, 0xFF7F007F, FxBlendPixel(pixels[2], under), FxBlendPixel(pixels[3], under)}},
  };
  for (auto& c : cases) {
    src.SetAlphaBlend(c.alpha);
    src.SetTransparent(c.keyed);
    for (bool scaled : {false, true}) {
      dst.Clear(under);
      if (scaled) {
        src.Draw(&dst, Rect(0, 0, 4, 2), Rect(0, 0, 4, 1));  // rows scaled, columns one to one
      } else {
        src.Draw(&dst, 0, 0);
      }
      for (int x = 0; x < 4; ++x) EXPECT_EQ(c.want[x], dst.GetPixel(x, 0)) << c.alpha << c.keyed << scaled << x;
    }
  }
}

TEST(QelFxDraw, DrawingOntoItselfReadsTheUntouchedSource) {
  struct { int dx, dy; } shifts[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -2}, {2, 3}};
  // A plain copy moves rows in place; a blend (opaque pixels give the source) reads a copy.
  for (bool blend : {false, true}) {
    for (auto s : shifts) {
      TQelFxBitmap b;
      b.SetSize(6, 5);
      FillPattern(b);
      b.SetAlphaBlend(blend);
      b.Draw(&b, s.dx, s.dy);
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
          const int ox = x - s.dx, oy = y - s.dy;
          const bool moved = ox >= 0 && ox < 6 && oy >= 0 && oy < 5;
          const TQelFxColor want = 0xFF000000u | TQelFxColor((moved ? oy : y) << 8 | (moved ? ox : x));
          ASSERT_EQ(want, b.GetPixel(x, y)) << blend << " " << s.dx << "," << s.dy << " at " << x << "," << y;
        }
    }
  }
}

TEST(QelFxDraw, EffectBitmapDCGoesToItsPixelsWithTheWindowOrigin) {
  TQelFxBitmap src, dst;
  src.SetSize(2, 2);
  FillPattern(src, 0x40000000);  // partial alpha survives a copy: the platform was not used
  dst.SetSize(4, 4);
  SetWindowOrgEx(dst.DC(), 1, 2, nullptr);
  src.Draw(dst.DC(), 2, 2);
  EXPECT_EQ(0x40000000u, dst.GetPixel(1, 0));
  EXPECT_EQ(0x40000101u, dst.GetPixel(2, 1));
  EXPECT_EQ(0u, dst.GetPixel(3, 2));
}

TEST(QelFxDraw, BottomUpDibSectionIsWrittenInPlace) {
  TQelFxBitmap src;
  src.SetSize(3, 2);
  FillPattern(src, 0x40000000);
  TBottomUpDC block(4, 3);
  SetWindowOrgEx(block.DC, -1, 0, nullptr);
  src.Draw(block.DC, 0, 1);
  EXPECT_EQ(0x40000000u, block.At(1, 1));
  EXPECT_EQ(0x40000102u, block.At(3, 2));
  EXPECT_EQ(0x40000102u, block.Bits[3]);  // the image's bottom row is memory row 0
  EXPECT_EQ(0u, block.At(0, 0));
}

// A DC whose pixels are reachable only through the platform: a device bitmap.
struct TDeviceDC {
  HDC DC;
  HBITMAP Bitmap;
  TDeviceDC(int w, int h) {
    DC = CreateCompatibleDC(nullptr);
    Bitmap = CreateBitmap(w, h, 1, 32, nullptr);
    SelectObject(DC, Bitmap);
  }
  ~TDeviceDC() {
    DeleteDC(DC);
    DeleteObject(Bitmap);
  }
  std::vector<TQelFxColor> Pixels(int count) const {
    std::vector<TQelFxColor> v(count);
    GetBitmapBits(Bitmap, count * 4, v.data());
    return v;
  }
};

TEST(QelFxDraw, OtherDCsGoThroughThePlatformInEveryMode) {
  InitFxTransparentBlt();
  TQelFxBitmap src;
  src.SetSize(2, 1);
  src.SetPixel(0, 0, FxKeyColor);
  src.SetPixel(1, 0, 0x80FFFFFF);
  struct { bool alpha, keyed; TQelFxColor want[4]; } cases[] = {
      {false, false, {FxKeyColor, FxKeyColor, 0x80FFFFFF, 0x80FFFFFF}},  // stretched copy, alpha kept
      {false, true, {0xFF000000, 0xFF000000, 0x80FFFFFF, 0x80FFFFFF}},
      // Blending goes through an effect bitmap copy of the target, whose map truncates.
      {true, false, {0xFF000000, 0xFF000000, 0xFF000000, FxBlendPixel(0x80FFFFFF, 0xFF000000)}},
  };
  for (auto& c : cases) {
    src.SetAlphaBlend(c.alpha);
    src.SetTransparent(c.keyed);
    TDeviceDC dc(4, 1);
    const TQelFxColor black[4] = {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000};
    SetBitmapBits(dc.Bitmap, sizeof black, black);
    src.Draw(dc.DC, Rect(0, 0, 4, 1));
    const auto got = dc.Pixels(4);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(c.want[x], got[x]) << c.alpha << c.keyed << x;
  }
  // A bottom-up DIB of 24 bits is not written in place either.
  TBottomUpDC dib24(2, 1, 24);
  src.SetAlphaBlend(false);
  src.SetTransparent(false);
  src.Draw(dib24.DC, 0, 0);
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dib24.DC, 1, 0));
}

TEST(QelFxTransparentBlt, FallbackGivesThePlatformsPixelsOneToOne) {
  TQelFxBitmap src;
  src.SetSize(5, 4);
  FillPattern(src, 0x80000000);
  const std::pair<int, int> keys[] = {{0, 0}, {2, 1}, {4, 3}, {1, 3}};
  for (auto [x, y] : keys) src.SetPixel(x, y, FxKeyColor | (x << 24));
  auto run = [&](bool platform) {
    SetModuleExportDisabled("msimg32.dll", "TransparentBlt", !platform);
    InitFxTransparentBlt();
    EXPECT_EQ(platform, FxHasPlatformTransparentBlt());
    TQelFxBitmap dst;
    dst.SetSize(7, 6);
    FillPattern(dst);
    SetBkColor(src.DC(), RGB(1, 2, 3));
    EXPECT_TRUE(FxTransparentBlt(dst.DC(), 1, 2, 5, 4, src.DC(), 0, 0, 5, 4, FxKeyColor));
    EXPECT_EQ(RGB(1, 2, 3), GetBkColor(src.DC()));  // the source's state is restored
    return std::vector<TQelFxColor>(dst.Bits(), dst.Bits() + 42);
  };
  const auto fallback = run(false);
  const auto platform = run(true);
  SetModuleExportDisabled("msimg32.dll", "TransparentBlt", false);
  InitFxTransparentBlt();
  // The mask pass turns white into colour with alpha 0, so a key pixel keeps the destination's
  // colour but takes the source's alpha byte; everything else matches to the byte.
  ASSERT_EQ(platform.size(), fallback.size());
  std::vector<TQelFxColor> alphaFixed = fallback;
  for (auto [x, y] : keys) {
    TQelFxColor& p = alphaFixed[(y + 2) * 7 + x + 1];
    EXPECT_EQ(TQelFxColor(x) << 24, p & 0xFF000000);
    p |= 0xFF000000;  // the destination's alpha, which FillPattern made 255
  }
  EXPECT_EQ(platform, alphaFixed);
  EXPECT_EQ(0xFF000201u, platform[2 * 7 + 1]);  // key pixel at source (0, 0): destination kept
  EXPECT_EQ(0x00000201u, fallback[2 * 7 + 1]);
  EXPECT_EQ(0x80000001u, fallback[2 * 7 + 2]);
}

TEST(QelFxTransparentBlt, GetDCPixelMemoryDescribesDibSectionsOnly) {
  TBottomUpDC dib(3, 2);
  int w, h, bpp;
  EXPECT_EQ(dib.Bits, GetDCPixelMemory(dib.DC, w, h, bpp));
  EXPECT_EQ(3, w);
  EXPECT_EQ(2, h);
  EXPECT_EQ(32, bpp);
  TQelFxBitmap fx;
  fx.SetSize(2, 5);
  EXPECT_EQ(fx.Bits(), GetDCPixelMemory(fx.DC(), w, h, bpp));
  EXPECT_EQ(-5, h);
  TDeviceDC device(2, 2);
  EXPECT_EQ(nullptr, GetDCPixelMemory(device.DC, w, h, bpp));
  EXPECT_EQ(0, w + h + bpp);
  EXPECT_EQ(nullptr, GetDCPixelMemory(HDC(), w, h, bpp));
}

TEST(QelFxImageUnit, StartUpFindsTheKeyedTransferAndInstallsTheChosenSet) {
  SetModuleExportDisabled("msimg32.dll", "TransparentBlt", false);
  InitFxImageUnit();
  EXPECT_TRUE(FxHasPlatformTransparentBlt());
  EXPECT_EQ(FxHasMMX(), FxMMXActive);
  // The installed set's blend shows which one it is: packed gives alpha 191 here.
  EXPECT_EQ(FxMMXActive ? 0xBF7F7F7Fu : 0xFF7F7F7Fu, FxBlendPixel(0x80FFFFFF, 0xFF000000));
  {
    TQelFxBitmap b;
    b.SetSize(1, 1);
    ASSERT_NE(nullptr, FxBitmapRegistry());
  }
  FinalizeFxImageUnit();
  EXPECT_FALSE(FxHasPlatformTransparentBlt());
  EXPECT_EQ(nullptr, FxBitmapRegistry());
  InstallFxPixelRoutines(FxPixelRoutines(psPlain, piReference), false);
}

}  // namespace
