// Conversions between effect bitmaps and the platform's bitmaps, graphics and pictures.
#include <gtest/gtest.h>

#include <cstring>

#include "pack/image/FxTestPictures.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Picture.h"

namespace {

// A 32-bit DIB platform bitmap of 3 x 2 whose pixel (x, y) is alpha | 0x00yy0x.
std::unique_ptr<TBitmap> DibBitmap(TQelFxColor alpha) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf32bit);
  // The handle type is set to bmDIB because the test needs a 32-bit DIB: that pairing selects the
  // transfer that keeps alpha, and ScanLine below writes straight into its rows.
  b->SetHandleType(bmDIB);
  b->SetSize(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) static_cast<TQelFxColor*>(b->ScanLine(y))[x] = alpha | TQelFxColor(y << 8 | x);
  return b;
}

// Both runs must keep the alpha byte of the source. They differ in AlphaBlend: fully opaque pixels
// (0xFF) leave it off, while the partial alpha 0x80 turns it on.
TEST(QelFxAssign, ThirtyTwoBitDibKeepsItsAlphaAndChecksForPartialAlpha) {
  for (TQelFxColor alpha : {0xFF000000u, 0x80000000u}) {
    auto src = DibBitmap(alpha);
    TQelFxBitmap fx;
    fx.SetTransparent(true);
    fx.Assign(src.get());
    ASSERT_EQ(3, fx.Width());
    ASSERT_EQ(2, fx.Height());
    // Pixel (2, 1) holds 1 << 8 | 2 = 0x000102. If the rows arrived upside down, 0x000002 from row
    // 0 would stand here instead.
    EXPECT_EQ(alpha | 0x000102u, fx.GetPixel(2, 1));  // top row first
    EXPECT_EQ(alpha | 0x000001u, fx.GetPixel(1, 0));
    EXPECT_EQ(alpha == 0x80000000u, fx.AlphaBlend());
    EXPECT_TRUE(fx.Transparent());  // untouched
  }
}

TEST(QelFxAssign, OtherPlatformBitmapsAreBlockCopiedAndMadeOpaque) {
  TBitmap src;
  src.SetPixelFormat(pf24bit);
  src.SetSize(2, 2);
  // RGB packs red into the lowest byte, so this is 0x1E140A to GDI. Effect bitmaps keep red in
  // bits 16 to 23, which is why the same colour is expected as 0xFF0A141E.
  SetPixelV(src.Canvas()->Handle(), 1, 0, RGB(10, 20, 30));
  TQelFxBitmap fx;
  fx.Assign(&src);
  ASSERT_EQ(2, fx.Width());
  EXPECT_EQ(0xFF0A141Eu, fx.GetPixel(1, 0));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(0xFF000000u, fx.Bits()[i] & 0xFF000000u);

  TBitmap device;  // pfDevice: not the 32-bit DIB case either
  device.SetSize(1, 1);
  fx.Assign(&device);
  EXPECT_EQ(1, fx.Width());
  EXPECT_EQ(0xFF000000u, fx.GetPixel(0, 0) & 0xFF000000u);
}

TEST(QelFxAssign, PictureOfABitmapKeepsTheAlphaOfTheTransfer) {
  TPicture picture;
  auto dib = DibBitmap(0x80000000);
  // The DIB has the same content as in the first test, but it goes through a picture. Assigning it
  // directly would turn AlphaBlend on for alpha 0x80; this path must not.
  picture.SetGraphic(dib.get());
  TQelFxBitmap fx;
  fx.Assign(&picture);
  ASSERT_EQ(3, fx.Width());
  EXPECT_EQ(0x80000102u, fx.GetPixel(2, 1));  // block copy of 32-bit pixels, no SetAlpha(255)
  EXPECT_FALSE(fx.AlphaBlend());             // and no alpha check either
}

TEST(QelFxAssign, GraphicsAreDrawnThenMadeOpaque) {
  TSolidGraphic red(3, 2, clRed);
  TQelFxBitmap fx;
  fx.Assign(&red);
  ASSERT_EQ(3, fx.Width());
  ASSERT_EQ(2, fx.Height());
  // clRed has red in its low byte (0x0000FF), so a correct conversion ends with red in the high
  // colour byte and alpha 0xFF.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(0xFFFF0000u, fx.Bits()[i]);

  TPicture picture;
  TSolidGraphic blue(2, 2, clBlue);
  picture.SetGraphic(&blue);
  ASSERT_NE(nullptr, picture.Graphic());
  fx.Assign(&picture);
  ASSERT_EQ(2, fx.Width());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(0xFF0000FFu, fx.Bits()[i]);
}

TEST(QelFxAssign, EmptyPlatformBitmapChangesNoPixels) {
  TQelFxBitmap fx;
  fx.SetSize(2, 2);
  // The alpha 0x11 differs from 0xFF, so the forced opacity shows up while the colour 223344 and
  // the 2 x 2 size prove that nothing else was touched.
  fx.Clear(0x11223344);
  TBitmap empty;
  fx.Assign(&empty);
  EXPECT_EQ(2, fx.Width());
  EXPECT_EQ(0xFF223344u, fx.GetPixel(1, 1));  // only the final SetAlpha(255)
}

TEST(QelFxAssign, AssignToFillsAPlatformBitmapOrPictureInTheSourcesMode) {
  TQelFxBitmap fx;
  fx.SetSize(3, 2);
  // Each pixel carries its own index in the low bits: index 5 is (2, 1), the last pixel, and is
  // looked for below as 0x40000005.
  for (int i = 0; i < 6; ++i) fx.Bits()[i] = 0x40000000u | TQelFxColor(i);
  fx.SetPixel(0, 0, FxKeyColor);

  TBitmap dest;
  // Starting from 8 bits shows that the assignment itself switches the destination to 32 bits.
  dest.SetPixelFormat(pf8bit);
  dest.Assign(&fx);  // TBitmap asks the source's AssignTo for an unknown class
  EXPECT_EQ(pf32bit, dest.PixelFormat());
  ASSERT_EQ(3, dest.Width());
  ASSERT_EQ(2, dest.Height());
  EXPECT_EQ(0x40000005u, static_cast<TQelFxColor*>(dest.ScanLine(1))[2]);  // copy keeps alpha

  TPicture picture;
  // The first assignment ran with Transparent off and copied pixels with their alpha. With it on,
  // the bitmap is drawn keyed, so pixel (0, 0) must not arrive as the key colour.
  fx.SetTransparent(true);
  picture.Assign(&fx);
  TBitmap* held = picture.Bitmap();
  ASSERT_EQ(3, held->Width());
  const TQelFxColor* row0 = static_cast<TQelFxColor*>(held->ScanLine(0));
  EXPECT_NE(FxKeyColor, row0[0] & 0xFFFFFF);  // keyed: the key pixel was not drawn
  EXPECT_EQ(0x000001u, row0[1] & 0xFFFFFF);

  TQelFxBitmap back;
  back.Assign(&picture);
  EXPECT_EQ(3, back.Width());
  EXPECT_EQ(0x000001u, back.GetPixel(1, 0) & 0xFFFFFF);
}

TEST(QelFxAssign, AssignToAnUnknownClassRaisesTheAssignError) {
  TQelFxBitmap fx;
  fx.SetSize(1, 1);
  TPersistent other;
  try {
    // The base class cannot take the bitmap, and the bitmap's AssignTo does not know the target
    // either, so the request ends in an error naming the source class first and the target second.
    other.Assign(&fx);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ("Cannot assign a TQelFxBitmap to a TPersistent.", e.Message());
  }
}

}  // namespace
