// Bitmap links: creation from rectangles and texts, assignment, streams, drawing and the
// see-through classification of corners, borders and centre.
#include <gtest/gtest.h>

#include "pack/image/QelFxBitmapLink.h"
#include "platform/base/Exceptions.h"
#include "platform/base/PropertyInfo.h"
#include "platform/base/Streams.h"

namespace {

TEST(QelFxBitmapLink, GetBitmapLinkFromRectanglesAndTexts) {
  TQelFxBitmap b;
  b.SetName("sheet");
  auto link = b.GetBitmapLink(Rect(1, 2, 3, 4));
  EXPECT_EQ(&b, link->Image());
  EXPECT_EQ("sheet", link->Name());
  EXPECT_EQ(Rect(1, 2, 3, 4), link->Rect());
  // Commas or semicolons separate the numbers, and blanks after a comma are accepted. Brackets, a
  // missing fourth number or letters give the empty rectangle rather than an exception.
  const std::pair<const char*, TRect> texts[] = {
      {"10,20,110,70", Rect(10, 20, 110, 70)}, {"10, 20, 110, 70", Rect(10, 20, 110, 70)},
      {"1;2;3;4", Rect(1, 2, 3, 4)},           {"(10,20,110,70)", Rect(0, 0, 0, 0)},
      {"1,2,3", Rect(0, 0, 0, 0)},             {"a,b,c,d", Rect(0, 0, 0, 0)}};
  for (auto [text, rect] : texts) EXPECT_EQ(rect, b.GetBitmapLink(String(text))->Rect()) << text;
}

TEST(QelFxBitmapLink, AssignCopiesEverythingAndRefusesOtherClasses) {
  TQelFxBitmap b;
  TQelFxBitmapLink a, c;
  a.SetImage(&b);
  a.SetRect(Rect(1, 2, 3, 4));
  a.SetName("n");
  // Masked and MaskedAngles are set and MaskedBorder is left off, so a copy that mixed up the
  // border flag with either of the others would fail below.
  a.SetMasked(true);
  a.SetMaskedAngles(true);
  c.Assign(&a);
  EXPECT_EQ(&b, c.Image());
  EXPECT_EQ(Rect(1, 2, 3, 4), c.Rect());
  EXPECT_EQ("n", c.Name());
  EXPECT_TRUE(c.Masked());
  EXPECT_FALSE(c.MaskedBorder());
  EXPECT_TRUE(c.MaskedAngles());
  try {
    c.Assign(&b);
    ADD_FAILURE() << "a bitmap was assigned to a link";
  } catch (const EConvertError& e) {
    EXPECT_EQ("Cannot assign a TQelFxBitmap to a TQelFxBitmapLink.", e.Message());
  }
}

TEST(QelFxBitmapLink, StreamLayoutKeepsTheImage) {
  TQelFxBitmap b, other;
  TQelFxBitmapLink a;
  a.SetName("ab");
  // The values expose the encoding: -1 must become four 0xFF bytes, and 0x01020304 must come out
  // as 4, 3, 2, 1, lowest byte first.
  a.SetRect(Rect(-1, 2, 0x01020304, 4));
  a.SetImage(&b);
  TBytesStream s;
  a.SaveToStream(&s);
  // The layout is a 4-byte name length, the name's bytes, then Left, Top, Right and Bottom at 4
  // bytes each: 4 + 2 + 16 = 22 bytes. No part of it refers to the image.
  EXPECT_EQ((std::vector<BYTE>{2, 0, 0, 0, 'a', 'b', 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 4, 3, 2, 1, 4, 0, 0, 0}),
            s.Bytes());
  TQelFxBitmapLink c;
  c.SetImage(&other);
  s.SetPosition(0);
  c.LoadFromStream(&s);
  EXPECT_EQ(a.Rect(), c.Rect());
  EXPECT_EQ("ab", c.Name());
  // Since the stream holds no image, loading must leave the one already set on the link in place.
  EXPECT_EQ(&other, c.Image());
  std::vector<BYTE> bytes = s.Bytes();
  // Without its last byte the stream ends three bytes into Bottom, so the read has to fail instead
  // of accepting a partial number.
  bytes.pop_back();
  TBytesStream cut(bytes);
  EXPECT_THROW(c.LoadFromStream(&cut), EReadError);
}

TEST(QelFxBitmapLink, AssignedAndDrawNeedAnImageAndANonEmptyRectangle) {
  TQelFxBitmap image, target;
  image.SetSize(4, 4);
  image.Clear(0xFF112233);
  target.SetSize(4, 4);
  TQelFxBitmapLink link;
  link.SetRect(Rect(0, 0, 2, 2));
  EXPECT_FALSE(link.Assigned());
  // Drawing without an image must do nothing. The check of target pixel (0, 0) further down covers
  // this call and the two other draws that are expected to have no effect.
  link.Draw(&target, 0, 0);
  link.SetImage(&image);
  EXPECT_TRUE(link.Assigned());

  link.SetRect(Rect(0, 0, 0, 10));
  EXPECT_FALSE(link.Assigned());
  link.Draw(&target, 0, 0);
  link.SetRect(Rect(0, 0, 65536, 65536));  // the 32-bit product wraps to 0
  EXPECT_FALSE(link.Assigned());
  // Here -1 * -1 gives 1, so Assigned reports true although there is nothing to draw. Draw must
  // therefore cope with negative extents by itself.
  link.SetRect(Rect(0, 0, -1, -1));  // a positive product of two negative extents
  EXPECT_TRUE(link.Assigned());
  link.Draw(&target, 0, 0);
  EXPECT_EQ(0u, target.GetPixel(0, 0));

  // The source is 2 wide and 1 high, so drawing at (2, 3) fills just (2, 3) and (3, 3). The
  // neighbours above and to the left must stay 0.
  link.SetRect(Rect(1, 1, 3, 2));
  link.Draw(&target, 2, 3);
  EXPECT_EQ(0xFF112233u, target.GetPixel(2, 3));
  EXPECT_EQ(0xFF112233u, target.GetPixel(3, 3));
  EXPECT_EQ(0u, target.GetPixel(2, 2));
  EXPECT_EQ(0u, target.GetPixel(1, 3));
}

// X and Y are image coordinates, not offsets into the link. The three flags are the results
// expected when this one pixel differs from an opaque black image.
struct TMaskCase {
  int X, Y;
  TQelFxColor Color;
  bool Masked, Border, Angles;
};

TEST(QelFxBitmapLink, CheckingMaskedClassifiesSeeThroughPixels) {
  TQelFxBitmap image;
  image.SetSize(120, 120);
  TQelFxBitmapLink link;
  link.SetImage(&image);
  link.SetRect(Rect(100, 100, 110, 110));

  // Without margins the whole link counts as centre, so only Masked can be set. Alpha 0xFE is
  // already enough to set it, whereas 0x33333333 must not count despite its partial alpha.
  const TMaskCase noMargins[] = {
      {0, 0, 0xFF000000, false, false, false},  {105, 105, FxKeyColor, true, false, false},
      {105, 105, 0x33333333, false, false, false}, {100, 109, 0xFE000000, true, false, false},
      {99, 105, 0x00000000, false, false, false},  // outside the link
  };
  for (const TMaskCase& c : noMargins) {
    // Refilling with opaque black removes the pixel of the previous case, so the flags depend on
    // one pixel at a time.
    image.Clear(0xFF000000);
    image.SetPixel(c.X, c.Y, c.Color);
    link.CheckingMasked();
    EXPECT_EQ(c.Masked, link.Masked()) << c.X << "," << c.Y;
    EXPECT_FALSE(link.MaskedBorder() || link.MaskedAngles());
  }

  // Margins of 2 split the link's 100 to 109 into 100-101, 102-107 and 108-109 on both axes.
  // Middle on both is the centre, middle on one is a border, and middle on neither is a corner. So
  // (107, 107) is the last centre pixel and (108, 108) the first of a corner.
  const TMaskCase margins[] = {
      {109, 100, FxKeyColor, false, false, true}, {105, 105, FxKeyColor, true, false, false},
      {105, 101, FxKeyColor, false, true, false}, {100, 105, 0x80FFFFFF, false, true, false},
      {108, 108, FxKeyColor, false, false, true}, {107, 107, FxKeyColor, true, false, false},
      {105, 105, 0x33333333, false, false, false},
  };
  for (const TMaskCase& c : margins) {
    image.Clear(0xFF000000);
    image.SetPixel(c.X, c.Y, c.Color);
    // Masked starts out true so that the cases expecting false prove the check clears an old
    // result.
    link.SetMasked(true);
    link.CheckingMasked(Rect(2, 2, 2, 2));
    EXPECT_EQ(c.Masked, link.Masked()) << c.X << "," << c.Y;
    EXPECT_EQ(c.Border, link.MaskedBorder()) << c.X << "," << c.Y;
    EXPECT_EQ(c.Angles, link.MaskedAngles()) << c.X << "," << c.Y;
  }
}

TEST(QelFxBitmapLink, PixelsOutsideTheImageCountAsSeeThrough) {
  TQelFxBitmap image;
  image.SetSize(10, 10);
  image.Clear(0xFF000000);
  TQelFxBitmapLink link;
  link.SetImage(&image);
  link.SetRect(Rect(8, 0, 12, 4));  // the two right columns lie outside
  link.CheckingMasked();
  EXPECT_TRUE(link.Masked());
  // With margins of 1 the outside columns 10 and 11 reach all three zones: column 10 belongs to
  // the centre, and column 11 holds the right border and two corners.
  link.CheckingMasked(Rect(1, 1, 1, 1));
  EXPECT_TRUE(link.Masked() && link.MaskedBorder() && link.MaskedAngles());
  // The right margin of 2 covers exactly columns 10 and 11. With no top or bottom margin there are
  // no corners, and the centre, columns 8 and 9, is inside and opaque.
  link.CheckingMasked(Rect(0, 0, 2, 0));  // only the right strip reaches out
  EXPECT_FALSE(link.Masked());
  EXPECT_TRUE(link.MaskedBorder());
  EXPECT_FALSE(link.MaskedAngles());

  // A huge rectangle is classified without scanning its outside part.
  link.SetRect(Rect(-2000000000, -2000000000, 2000000000, 2000000000));
  // Each side is 4,000,000,000 long, more than a signed 32-bit number holds, so the classification
  // must not rest on a plain int width or height.
  link.CheckingMasked(Rect(1, 1, 1, 1));
  EXPECT_TRUE(link.Masked() && link.MaskedBorder() && link.MaskedAngles());
  // The flags are all true at this point, so this also shows that a check without an image resets
  // Masked.
  link.SetImage(nullptr);
  link.CheckingMasked();
  EXPECT_FALSE(link.Masked());
}

TEST(QelFxBitmapLink, PublishesNameAndTheFourEdges) {
  TQelFxBitmapLink link;
  // Each edge is set through its published property alone. Two names bound to the same edge would
  // leave another at 0 and fail the comparison after the loop.
  for (const char* name : {"Left", "Top", "Right", "Bottom"}) {
    const TPropInfo* p = FindPropInfo(TQelFxBitmapLink::StaticClass(), name);
    ASSERT_NE(nullptr, p) << name;
    p->SetOrd(&link, 7);
  }
  EXPECT_EQ(Rect(7, 7, 7, 7), link.Rect());
  const TPropInfo* name = FindPropInfo(TQelFxBitmapLink::StaticClass(), "Name");
  ASSERT_NE(nullptr, name);
  name->SetString(&link, "x");
  EXPECT_EQ("x", link.Name());
}

}  // namespace
