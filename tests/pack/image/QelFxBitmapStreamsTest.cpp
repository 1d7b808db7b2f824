// The effect bitmap's binary stream layout, the cases a damaged stream brings, and BMP files.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>

#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/vcl/Bitmap.h"
#include "tests/platform/base/TempDir.h"

namespace {

// Checks the stream form of TQelFxBitmap and its BMP files against bytes assembled by hand. A
// stream holds a name count, the name, width and height, then 32-bit pixels, all numbers
// little-endian. Header takes the count apart from the text, so a test can make the two disagree;
// AppendPixels adds pixels, and Load runs the bytes through LoadFromStream. The failure cases load
// into a bitmap that already has contents, then check what survived.
std::vector<BYTE> Header(std::int32_t nameLength, const char* name, std::int32_t w, std::int32_t h) {
  const std::size_t length = std::strlen(name);
  std::vector<BYTE> out(12 + length);
  auto put = [&out](std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = BYTE(std::uint32_t(v) >> (8 * i));
  };
  put(0, nameLength);
  std::copy(name, name + length, out.begin() + 4);
  put(4 + length, w);
  put(8 + length, h);
  return out;
}

void AppendPixels(std::vector<BYTE>& out, std::initializer_list<TQelFxColor> pixels) {
  for (TQelFxColor p : pixels)
    for (int i = 0; i < 4; ++i) out.push_back(BYTE(p >> (8 * i)));
}

// With keep, the bytes are copied into the caller's stream and rewound, so the test can ask
// afterwards how far the loader read.
void Load(TQelFxBitmap& b, const std::vector<BYTE>& bytes, TBytesStream* keep = nullptr) {
  TBytesStream local(bytes);
  TBytesStream& s = keep ? *keep : local;
  if (keep) {
    s.LoadFromStream(&local);
    s.SetPosition(0);
  }
  b.LoadFromStream(&s);
}

TEST(QelFxBitmapStream, TwoByOneUnnamedIsTwentyBytes) {
  TQelFxBitmap b;
  b.SetSize(2, 1);
  b.SetPixel(0, 0, 0x80112233);
  b.SetPixel(1, 0, 0xFF445566);
  b.SetAlphaBlend(true);
  TBytesStream s;
  b.SaveToStream(&s);
  // A 12-byte header and two 4-byte pixels make 20; 0x80112233 is stored as 33 22 11 80.
  std::vector<BYTE> expected = Header(0, "", 2, 1);
  AppendPixels(expected, {0x80112233, 0xFF445566});
  EXPECT_EQ(expected, s.Bytes());

  TQelFxBitmap c;
  s.SetPosition(0);
  c.LoadFromStream(&s);
  EXPECT_EQ(2, c.Width());
  EXPECT_EQ(0xFF445566u, c.GetPixel(1, 0));
  EXPECT_FALSE(c.AlphaBlend());  // flags are not stored
}

TEST(QelFxBitmapStream, NamesAreOneByteACharacter) {
  TQelFxBitmap b;
  b.SetName("Bl\xc3\xa4tter");  // 7 characters, 8 bytes of UTF-8
  TBytesStream s;
  b.SaveToStream(&s);
  // The two UTF-8 bytes C3 A4 become the single byte E4, so the count is 7 and the stream 19 bytes
  // long.
  EXPECT_EQ(Header(7, "Bl\xe4tter", 0, 0), s.Bytes());
  TQelFxBitmap c;
  s.SetPosition(0);
  c.LoadFromStream(&s);
  EXPECT_EQ("Bl\xc3\xa4tter", c.Name());
  EXPECT_TRUE(c.Empty());
}

TEST(QelFxBitmapStream, NegativeHeightMeansBottomRowFirst) {
  std::vector<BYTE> bytes = Header(1, "x", 1, -2);
  AppendPixels(bytes, {0xFF000001, 0xFF000002});
  TQelFxBitmap b;
  Load(b, bytes);
  EXPECT_EQ(2, b.Height());
  EXPECT_EQ(0xFF000002u, b.GetPixel(0, 0));
  EXPECT_EQ(0xFF000001u, b.GetPixel(0, 1));
  EXPECT_EQ("x", b.Name());
}

TEST(QelFxBitmapStream, IgnoredSizesLeaveThePixelDataUnread) {
  TQelFxBitmap b;
  b.SetSize(3, 3);
  b.SetPixel(1, 1, 0x12345678);
  for (auto [w, h] : {std::pair{0, 3}, std::pair{0, -3}, std::pair{5, 0}}) {
    std::vector<BYTE> bytes = Header(0, "", w, h);
    // With a pixel waiting after the header, position 12 proves the loader stopped there by choice
    // and not at the end of the data.
    AppendPixels(bytes, {0xFFFFFFFF});
    TBytesStream s;
    Load(b, bytes, &s);
    EXPECT_EQ(12, s.Position()) << w << " x " << h;
    EXPECT_EQ(3, b.Width());
    EXPECT_EQ(3, b.Height());
    EXPECT_EQ(0x12345678u, b.GetPixel(1, 1));  // a flip of 3 rows keeps the middle one
  }
  // A negative width sizes the bitmap but reads no pixels.
  std::vector<BYTE> bytes = Header(0, "", -2, 1);
  AppendPixels(bytes, {0xFFFFFFFF, 0xFFFFFFFF});
  TBytesStream s;
  Load(b, bytes, &s);
  EXPECT_EQ(12, s.Position());
  EXPECT_EQ(2, b.Width());
  EXPECT_EQ(0u, b.GetPixel(0, 0));
}

TEST(QelFxBitmapStream, ShortPixelDataFillsWhatItHas) {
  TQelFxBitmap b;
  b.SetSize(2, 2);
  // The load keeps the size, so this fill stays in place and untouched bytes can be told from
  // loaded ones.
  b.Clear(0xAAAAAAAA);
  std::vector<BYTE> bytes = Header(0, "", 2, 2);
  AppendPixels(bytes, {0xFF000001});
  bytes.push_back(0x42);  // half a pixel more
  Load(b, bytes);
  EXPECT_EQ(0xFF000001u, b.GetPixel(0, 0));
  // Byte 42 is the low byte of the second pixel; the other three keep the fill.
  EXPECT_EQ(0xAAAAAA42u, b.GetPixel(1, 0));
  EXPECT_EQ(0xAAAAAAAAu, b.GetPixel(1, 1));
}

TEST(QelFxBitmapStream, SizesTheStreamCannotHoldAreRefusedBeforeAnythingChanges) {
  TQelFxBitmap b;
  b.SetSize(1, 1);
  b.SetPixel(0, 0, 7);
  b.SetName("kept");
  // 100000 x 100000 pixels would take 40 GB, INT_MIN has no positive int counterpart, and 30000 x
  // 30000 x 4 is 3.6 billion bytes, past INT_MAX.
  for (auto [w, h] : {std::pair{100000, 100000}, std::pair{INT_MAX, -INT_MAX}, std::pair{INT_MIN, 1},
                      std::pair{1, INT_MIN}, std::pair{-30000, 30000}}) {
    try {
      Load(b, Header(3, "new", w, h));
      ADD_FAILURE() << w << " x " << h << " loaded";
    } catch (const EReadError& e) {
      EXPECT_NE(std::string::npos, e.Message().find("Invalid effect bitmap size")) << e.Message();
    }
    EXPECT_EQ(1, b.Width());
    EXPECT_EQ(7u, b.GetPixel(0, 0));
    EXPECT_EQ("kept", b.Name());
  }
}

TEST(QelFxBitmapStream, TruncatedHeadersAndLongNamesRaiseReadErrors) {
  TQelFxBitmap b;
  b.SetName("kept");
  std::vector<BYTE> whole = Header(3, "abc", 1, 1);
  // At cut 7 the name is complete and the width missing, so the loader must hold the new name back
  // until both sizes are read.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    EXPECT_THROW(Load(b, std::vector<BYTE>(whole.begin(), whole.begin() + std::ptrdiff_t(cut))), EReadError) << cut;
    EXPECT_EQ("kept", b.Name()) << cut;
  }
  // A name count beyond the stream takes the rest of it as the name.
  EXPECT_THROW(Load(b, Header(0x7FFFFFFF, "abc", 1, 1)), EReadError);
  // The eight size bytes were swallowed by the name, so the width could not be read and no size
  // was applied.
  EXPECT_TRUE(b.Empty());
}

class QelFxBitmapFile : public TempDirTest {};

TEST_F(QelFxBitmapFile, SavesABmpOfItsPixels) {
  TQelFxBitmap b;
  b.SetSize(3, 2);
  // Column, row and a constant land in the blue, green and red bytes, so (2, 1) is 0xFF051020 and
  // a swapped row, column or channel shows.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) b.SetPixel(x, y, 0xFF000000u | TQelFxColor(0x10 * x + 0x1000 * y + 0x50000));
  b.SaveToBitmapFile(PathOf("out.bmp"));

  TBitmap read;
  read.LoadFromFile(PathOf("out.bmp"));
  ASSERT_EQ(3, read.Width());
  ASSERT_EQ(2, read.Height());
  for (int y = 0; y < 2; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(read.ScanLine(y));
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b.GetPixel(x, y) & 0xFFFFFF, row[x] & 0xFFFFFF) << x << "," << y;
  }
  EXPECT_THROW(b.SaveToBitmapFile(PathOf("no/such/dir.bmp")), EFCreateError);
}

// The refusal has to come before the file is opened for writing, or the old file would be
// truncated and new.bmp would exist.
TEST_F(QelFxBitmapFile, AnEmptyBitmapIsRefusedAndLeavesAnOldFileAlone) {
  TQelFxBitmap saved, empty;
  saved.SetSize(2, 1);
  saved.SaveToBitmapFile(PathOf("old.bmp"));
  TBitmap before;
  before.LoadFromFile(PathOf("old.bmp"));
  try {
    empty.SaveToBitmapFile(PathOf("old.bmp"));
    ADD_FAILURE() << "an empty bitmap was saved";
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_EQ("Cannot save an empty bitmap to " + PathOf("old.bmp"), e.Message());
  }
  EXPECT_THROW(empty.SaveToBitmapFile(PathOf("new.bmp")), EInvalidGraphicOperation);
  EXPECT_FALSE(std::ifstream(PathOf("new.bmp")).good());
  TBitmap after;
  after.LoadFromFile(PathOf("old.bmp"));
  EXPECT_EQ(2, after.Width());
}

}  // namespace
