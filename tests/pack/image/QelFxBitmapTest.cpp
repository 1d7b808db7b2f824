// The effect bitmap's storage, pixel access, registry entry and whole-bitmap operations.
#include <gtest/gtest.h>

#include <memory>

#include "pack/image/FxTestPictures.h"
#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxBitmapRegistry.h"
#include "pack/image/QelFxHash.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/Gdi.h"

namespace {

// Pins down how an effect bitmap behaves in memory. SetSize is the centre: a real change of size
// replaces the zeroed 32-bit storage and the DC that paints into it, and moves the registry entry
// that leads from the DC back to the bitmap. The pixel, fill, flip, alpha and key-colour
// operations then work on that storage, and Assign copies it between bitmaps. The last two tests
// cover the integer hash and the string list whose IndexOfDC the registry test also calls.
TEST(QelFxBitmap, SetSizeTakesAbsoluteValuesAndIgnoresZeroAndSameSize) {
  TQelFxBitmap b;
  EXPECT_TRUE(b.Empty());
  b.SetSize(-10, 5);
  EXPECT_EQ(10, b.Width());
  EXPECT_EQ(5, b.Height());
  EXPECT_FALSE(b.Empty());
  for (int i = 0; i < 50; ++i) ASSERT_EQ(0u, b.Bits()[i]);

  b.SetSize(3, 3);
  b.SetPixel(2, 2, 0x11223344);
  const PQelFxColorArray bits = b.Bits();
  b.SetSize(0, 5);
  b.SetSize(3, -3);  // same size after the absolute value
  EXPECT_EQ(3, b.Width());
  // An unchanged pointer shows that neither call rebuilt the storage.
  EXPECT_EQ(bits, b.Bits());
  EXPECT_EQ(0x11223344u, b.GetPixel(2, 2));

  // A real resize does not carry pixels over: (2, 2) lies inside both sizes and still reads 0
  // afterwards.
  b.SetSize(4, 3);
  EXPECT_EQ(0u, b.GetPixel(2, 2));
}

TEST(QelFxBitmap, StorageIsTopDownWithoutPaddingAndSharedWithTheDC) {
  TQelFxBitmap b;
  b.SetSize(3, 2);
  b.SetPixel(0, 0, 0xAABBCCDD);
  EXPECT_EQ(0xAABBCCDDu, b.Bits()[0]);
  EXPECT_EQ(b.Bits() + 3, b.GetScanLine(1));
  // Row 1 times width 3 plus column 2 gives index 5.
  EXPECT_EQ(b.Bits() + 5, b.GetPixelPtr(2, 1));

  // The platform paints into the same memory.
  ASSERT_TRUE(SetPixelV(b.DC(), 2, 1, RGB(10, 20, 30)));
  // A COLORREF keeps red in the low byte and the storage keeps it in bits 16 to 23, so 10, 20, 30
  // reads as 0A 14 1E; the platform leaves the alpha byte 0.
  EXPECT_EQ(0x000A141Eu, b.GetPixel(2, 1));
  DIBSECTION ds{};
  ASSERT_EQ(int(sizeof ds), GetObject(b.Handle(), sizeof ds, &ds));
  // A negative height is how a DIB header marks its rows as top-down.
  EXPECT_EQ(-2, ds.dsBmih.biHeight);
  EXPECT_EQ(32, ds.dsBmih.biBitCount);
}

TEST(QelFxBitmap, PixelAccessOutsideIsIgnored) {
  TQelFxBitmap b;
  EXPECT_EQ(0u, b.GetPixel(0, 0));
  b.SetPixel(0, 0, 1);  // empty: nothing to write
  b.SetSize(2, 2);
  b.Clear(0x01020304);
  // Each point is one step past a different edge. Without a check on x, (2, 0) would be index 2
  // and hit pixel (0, 1).
  for (auto [x, y] : {std::pair{2, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
    b.SetPixel(x, y, 0xFFFFFFFF);
    EXPECT_EQ(0u, b.GetPixel(x, y));
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(0x01020304u, b.Bits()[i]);
}

TEST(QelFxBitmap, SetSizeFailureLeavesNoStorageAndNoEntry) {
  TQelFxBitmap b;
  b.SetSize(4, 4);
  // Taken before the failing resize, because the bitmap gives up this DC and its registry entry
  // even though no new storage follows.
  const HDC oldDC = b.DC();
  try {
    b.SetSize(200000, 200000);
    FAIL() << "a 160 GB bitmap was created";
  } catch (const EOutOfMemory& e) {
    EXPECT_EQ("Can't allocate the DIB handle", e.Message());
  }
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(nullptr, b.Bits());
  EXPECT_EQ(nullptr, FindFxBitmap(oldDC));
  // INT32_MIN has no positive 32-bit counterpart, so its absolute value cannot serve as a width.
  EXPECT_THROW(b.SetSize(INT32_MIN, 1), Exception);
  b.SetSize(4, 4);
  EXPECT_FALSE(b.Empty());
}

TEST(QelFxBitmap, RegistryFollowsTheDCThroughResizeAndDestruction) {
  // Declared outside the block so that the handle values can still be looked up once both bitmaps
  // are destroyed.
  HDC first, second;
  {
    TQelFxBitmap a, b;
    a.SetSize(2, 2);
    b.SetSize(2, 2);
    first = a.DC();
    EXPECT_EQ(&a, FindFxBitmap(a.DC()));
    EXPECT_EQ(&b, FindFxBitmap(b.DC()));
    a.SetSize(3, 3);
    second = a.DC();
    EXPECT_EQ(&a, FindFxBitmap(second));
    EXPECT_NE(first, second);
    EXPECT_EQ(nullptr, FindFxBitmap(first));
  }
  EXPECT_EQ(nullptr, FindFxBitmap(second));
  // The registry itself outlives the bitmaps it listed; only their entries go.
  ASSERT_NE(nullptr, FxBitmapRegistry());
  EXPECT_EQ(-1, FxBitmapRegistry()->IndexOfDC(second.Value));
  EXPECT_EQ(nullptr, FindFxBitmap(HDC()));
}

TEST(QelFxBitmap, SetAlphaWholeAndClipped) {
  TQelFxBitmap b;
  b.SetSize(1, 1);
  b.SetAlpha(255);
  EXPECT_EQ(0xFF000000u, b.GetPixel(0, 0));

  b.SetSize(5, 4);
  b.Clear(0x00123456);
  b.SetAlpha(9);
  EXPECT_EQ(0x09123456u, b.GetPixel(4, 3));  // the last pixel too

  b.Clear(0x00123456);
  // Clipping leaves columns 0 and 1 of rows 0 and 1, as right and bottom are exclusive. The two
  // calls with alpha 8 must write nothing, which the loop below would reveal.
  b.SetAlpha(7, Rect(-5, -5, 2, 2));
  b.SetAlpha(8, Rect(5, 0, 9, 9));   // wholly outside
  b.SetAlpha(8, Rect(1, 1, 1, 3));   // no width
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ((x < 2 && y < 2 ? 0x07123456u : 0x00123456u), b.GetPixel(x, y)) << x << "," << y;
}

TEST(QelFxBitmap, FillRectCopiesOrBlendsClipped) {
  TQelFxBitmap b;
  b.SetSize(3, 3);
  b.Clear(0xFF000000);
  // Clipped to columns 0 to 1 and rows 1 to 2. With alpha blending off the colour is stored as it
  // is, its alpha of 80 included.
  b.FillRect(Rect(-2, 1, 2, 9), 0x80FFFFFF);
  EXPECT_EQ(0xFF000000u, b.GetPixel(0, 0));
  EXPECT_EQ(0x80FFFFFFu, b.GetPixel(1, 2));
  EXPECT_EQ(0xFF000000u, b.GetPixel(2, 2));

  b.Clear(0xFF000000);
  b.SetAlphaBlend(true);
  b.FillRect(Rect(0, 0, 3, 3), 0x00FFFFFF);  // alpha 0: nothing
  EXPECT_EQ(0xFF000000u, b.GetPixel(1, 1));
  b.FillRect(Rect(1, 1, 5, 5), 0xFF00FF00);  // alpha 255: replaced
  EXPECT_EQ(0xFF00FF00u, b.GetPixel(2, 2));
  EXPECT_EQ(0xFF000000u, b.GetPixel(0, 1));
  b.FillRect(Rect(0, 0, 1, 1), 0x80FFFFFF);
  // The expected value comes from FxBlendPixel because the resulting alpha depends on which set of
  // pixel routines is installed.
  EXPECT_EQ(FxBlendPixel(0x80FFFFFF, 0xFF000000), b.GetPixel(0, 0));
}

TEST(QelFxBitmap, FlipHorzSwapsRowsAndKeepsTheMiddle) {
  TQelFxBitmap b;
  b.SetSize(2, 1);
  FillPattern(b);
  b.FlipHorz();
  EXPECT_EQ(0xFF000001u, b.GetPixel(1, 0));

  // Even heights swap every row and odd ones have a middle row that stays. For h = 4 the top row
  // must end up with old row 3, so its column 1 reads 0xFF000301.
  for (int h : {2, 3, 4}) {
    b.SetSize(2, h);
    FillPattern(b);
    b.FlipHorz();
    for (int y = 0; y < h; ++y)
      EXPECT_EQ(0xFF000000u | TQelFxColor((h - 1 - y) << 8 | 1), b.GetPixel(1, y)) << h << " " << y;
  }
}

TEST(QelFxBitmap, CheckingAlphaBlendLooksForPartialAlpha) {
  TQelFxBitmap b;
  b.SetAlphaBlend(true);
  b.CheckingAlphaBlend();
  EXPECT_FALSE(b.AlphaBlend());
  b.SetSize(3, 2);
  // The alphas are now 255 and 0 only, and neither counts as partial.
  b.SetPixel(0, 0, 0xFF000000);
  b.CheckingAlphaBlend();
  EXPECT_FALSE(b.AlphaBlend());
  // The partial alpha sits in the very last pixel, so a scan that stops early would miss it.
  b.SetPixel(2, 1, 0x80000000);
  b.CheckingAlphaBlend(Rect(0, 0, 1, 1));  // the whole bitmap is scanned anyway
  EXPECT_TRUE(b.AlphaBlend());
}

TEST(QelFxBitmap, CheckingTransparentReplacesNearColours) {
  TQelFxBitmap b;
  b.SetSize(3, 1);
  // The alpha byte 12 plays no part in the comparison; a distance of 5 in a channel is still near,
  // 6 is not.
  b.SetPixel(0, 0, 0x12FA05FB);  // distances 5, 5, 4: near
  b.SetPixel(1, 0, 0xFFF900FF);  // red distance 6: not near
  b.SetPixel(2, 0, 0x00FF00FF);
  b.CheckingTransparent(0x00FF00FF);
  EXPECT_TRUE(b.Transparent());
  EXPECT_EQ(FxKeyColor, b.GetPixel(0, 0));
  EXPECT_EQ(0xFFF900FFu, b.GetPixel(1, 0));
  EXPECT_EQ(FxKeyColor, b.GetPixel(2, 0));
  // A key of 0 switches keying off.
  b.CheckingTransparent(0x00000000);
  EXPECT_FALSE(b.Transparent());
}

TEST(QelFxBitmap, AssignFromAnotherEffectBitmap) {
  TQelFxBitmap a, b;
  a.SetSize(4, 3);
  b.SetSize(4, 3);
  FillPattern(b);
  b.SetName("picture");
  b.SetAlphaBlend(true);
  b.SetTransparent(true);
  b.SetNewFormat(true);
  a.Assign(&b);
  EXPECT_EQ("picture", a.Name());
  EXPECT_TRUE(a.AlphaBlend());
  EXPECT_TRUE(a.Transparent());
  // The new-format flag is the one setting that Assign does not take over.
  EXPECT_FALSE(a.NewFormat());
  for (int i = 0; i < 12; ++i) EXPECT_EQ(b.Bits()[i], a.Bits()[i]);

  TQelFxBitmap c;
  c.Assign(&b);  // an empty target takes the source's size
  EXPECT_EQ(4, c.Width());
  EXPECT_EQ(b.GetPixel(3, 2), c.GetPixel(3, 2));

  // A source without storage: the name and flags still come over; the size and pixels stay.
  TQelFxBitmap none;
  none.SetName("none");
  none.SetAlphaBlend(false);
  none.SetTransparent(false);
  c.Assign(&none);
  EXPECT_EQ("none", c.Name());
  EXPECT_FALSE(c.AlphaBlend());
  EXPECT_FALSE(c.Transparent());
  EXPECT_EQ(4, c.Width());
  EXPECT_EQ(b.GetPixel(3, 2), c.GetPixel(3, 2));
}

TEST(QelFxBitmap, AssignOfAnUnknownPartnerRaisesTheAssignError) {
  TQelFxBitmap a;
  a.SetSize(1, 1);
  // A bare TPersistent is no source the bitmap knows, so the call ends in the conversion error and
  // the target keeps its size.
  TPersistent other;
  EXPECT_THROW(a.Assign(&other), EConvertError);
  try {
    a.Assign(nullptr);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ("Cannot assign a nil to a TQelFxBitmap.", e.Message());
  }
  EXPECT_EQ(1, a.Width());
}

TEST(QelFxBitmap, ClassReferenceCreatesAnEmptyBitmap) {
  std::unique_ptr<TObject> made(TQelFxBitmap::StaticClass()->Create());
  auto* b = dynamic_cast<TQelFxBitmap*>(made.get());
  ASSERT_NE(nullptr, b);
  EXPECT_TRUE(b->Empty());
  EXPECT_FALSE(b->AlphaBlend() || b->Transparent() || b->NewFormat());
  EXPECT_TRUE(b->Is<TPersistent>());
}

TEST(QelFxBitmap, ColorToFxColorSwapsRedAndBlueAndResolvesSystemColours) {
  // A TColor holds blue, green, red from the high byte down, so 0x332211 has red 11 and becomes
  // 112233 under the given alpha.
  EXPECT_EQ(0x80112233u, ColorToFxColor(TColor(0x332211), 0x80));
  // The face colour depends on the platform's settings, so the expected value is worked out at run
  // time.
  const COLORREF face = ColorToRGB(clBtnFace);
  EXPECT_EQ(0xFF000000u | (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face),
            ColorToFxColor(clBtnFace, 255));
}

TEST(QelFxHash, LatestAdditionWinsAndMissingKeysGiveMinusOne) {
  TIntegerHash h(256);
  h.Add(5, 1);
  h.Add(5, 2);
  EXPECT_EQ(2, h.ValueOf(5));
  EXPECT_EQ(-1, h.ValueOf(6));
  // The keys are multiples of 1024, so their low eight bits are all 0; the lookup must still tell
  // the 500 of them apart.
  for (std::uint32_t k = 0; k < 2000; k += 4) h.Add(k << 8, int(k));  // shared low bits
  EXPECT_EQ(1996, h.ValueOf(1996u << 8));
  h.Clear();
  EXPECT_EQ(-1, h.ValueOf(5));
}

TEST(QelFxHash, StringListIndexFollowsChanges) {
  TFasterHashedStringList list;
  list.Add("100");
  // The largest 32-bit value does not fit a signed int, so the lookup has to treat handles as
  // unsigned.
  list.Add("4294967295");
  list.Add("7");
  EXPECT_EQ(1, list.IndexOfDC(4294967295u));
  list.Delete(0);
  EXPECT_EQ(0, list.IndexOfDC(4294967295u));
  EXPECT_EQ(-1, list.IndexOfDC(100));
  // After the deletion the list is 4294967295, 7. Replacing the 7 must drop its old index entry
  // too, or looking up 7 would still give 1.
  list.Put(1, "8");
  EXPECT_EQ(-1, list.IndexOfDC(7));
  EXPECT_EQ(1, list.IndexOfDC(8));
}

}  // namespace
