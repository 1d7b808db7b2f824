// Loading effect bitmaps from bitmap resources of module files built in the test.
#include <gtest/gtest.h>

#include <fstream>

#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/kernel/ResourceImage.h"
#include "platform/vcl/BmpCodec.h"
#include "tests/platform/base/TempDir.h"
#include "tests/platform/kernel/ModuleFixtures.h"
#include "tests/platform/vcl/CodecFixtures.h"

using namespace fixture;

namespace {

// A bitmap resource is a BMP file without its 14-byte file header.
Bytes ResourceOf(const TDib& dib) {
  Bytes file = WriteBmp(dib);
  return Bytes(file.begin() + 14, file.end());
}

class QelFxBitmapResource : public TempDirTest {
 protected:
  std::string Write(const std::string& name, const Bytes& bytes) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before the caller gets its path.
    std::ofstream(PathOf(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return PathOf(name);
  }
  static void ExpectPixels(const TQelFxBitmap& b, const std::vector<std::uint32_t>& expected) {
    // The size is checked first because the loop below indexes expected by the bitmap's own width
    // and height.
    ASSERT_EQ(expected.size(), std::size_t(b.Width()) * b.Height());
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        ASSERT_EQ(expected[std::size_t(y) * b.Width() + x], b.GetPixel(x, y)) << x << "," << y;
  }
};

TEST_F(QelFxBitmapResource, PalettedAndTrueColourBitmapsGetOpaqueColours) {
  for (int bits : {4, 8, 24}) {
    TDib dib = codec_fixtures::Pattern(5, 3, bits);
    // Type 2 is the bitmap resource type. The first entry, Other, has a one-byte body, so taking
    // the first bitmap instead of searching by name would fail. Picture is asked for as PICTURE,
    // so the case of names must not matter.
    std::string path = Write("p.dll", MakePe({{Ord(2), Str(u"Other"), 0, {1}},
                                              {Ord(2), Str(u"Picture"), 0, ResourceOf(dib)}}));
    TQelFxBitmap b;
    b.LoadFromResource(path, "PICTURE");
    std::vector<std::uint32_t> expected = dib.ToBgra();
    // These depths carry no alpha of their own, so the loaded pixels are expected with 0xFF in the
    // alpha byte whatever ToBgra leaves there.
    for (auto& p : expected) p |= 0xFF000000u;
    ExpectPixels(b, expected);
    EXPECT_FALSE(b.AlphaBlend()) << bits;
  }
}

TEST_F(QelFxBitmapResource, ThirtyTwoBitsKeepTheirAlphaFromResFilesAndOrdinals) {
  // The alphas range from 0 through 0x10 and 0x80 to 0xFF. They must survive unchanged, and the
  // partial ones must switch AlphaBlend on.
  const std::uint32_t pixels[] = {0x80112233, 0xFF445566, 0x00778899, 0x10AABBCC};
  TDib dib = TDib::FromBgra(2, 2, pixels);
  std::string path = Write("p.res", MakeRes({{Ord(2), Ord(3), 0, ResourceOf(dib)}}));
  TQelFxBitmap b;
  // The # prefix asks for the resource by number, here the entry written as Ord(3), and not for
  // one named 3.
  b.LoadFromResource(path, "#3");
  ExpectPixels(b, std::vector<std::uint32_t>(pixels, pixels + 4));
  EXPECT_TRUE(b.AlphaBlend());
}

// The 12-byte core header: 16-bit sizes, then the depth, a colour table of 3-byte entries and
// the rows bottom row first.
Bytes CoreResourceOf(const TDib& dib) {
  Bytes out(12);
  codec_fixtures::Put32(out, 0, 12);
  codec_fixtures::Put16(out, 4, std::uint32_t(dib.Width));
  codec_fixtures::Put16(out, 6, std::uint32_t(dib.Height));
  codec_fixtures::Put16(out, 8, 1);
  codec_fixtures::Put16(out, 10, std::uint32_t(dib.BitCount));
  // Colour entries go out as blue, green, red without the fourth byte that tables after the longer
  // info header have. A loader stepping by 4 would shift each colour after the first.
  for (std::uint32_t c : dib.Palette) out.insert(out.end(), {BYTE(c), BYTE(c >> 8), BYTE(c >> 16)});
  for (int y = dib.Height - 1; y >= 0; --y) out.insert(out.end(), dib.ScanLine(y), dib.ScanLine(y) + dib.Stride());
  return out;
}

TEST_F(QelFxBitmapResource, CoreHeadersAreReadAsThePlatformsLoaderReadsThem) {
  for (int bits : {1, 8, 24}) {
    TDib dib = codec_fixtures::Pattern(5, 3, bits);
    std::string path = Write("core.dll", MakePe({{Ord(2), Str(u"CORE"), 0, CoreResourceOf(dib)}}));
    TQelFxBitmap b;
    b.LoadFromResource(path, "CORE");
    std::vector<std::uint32_t> expected = dib.ToBgra();
    for (auto& p : expected) p |= 0xFF000000u;
    ExpectPixels(b, expected);
  }
}

TEST_F(QelFxBitmapResource, MissingFilesAndResourcesAndBrokenHeaders) {
  TQelFxBitmap b;
  b.SetSize(1, 1);
  Bytes broken = ResourceOf(codec_fixtures::Pattern(2, 2, 8));
  codec_fixtures::Put32(broken, 0, 8);  // header size below the bit count's offset
  Bytes lying = ResourceOf(codec_fixtures::Pattern(2, 2, 24));
  // Offset 32 is the colour count of the 40-byte info header. At 4 bytes an entry, 0x40000000
  // entries make 2 to the power 32 bytes, which wraps to 0 in 32-bit arithmetic and could slip
  // past a size check.
  codec_fixtures::Put32(lying, 32, 0x40000000);  // colour count past any file
  // The CUT entry ends after two bytes, inside the 4-byte header size, so it raises a read error,
  // whereas the two bodies with bad header fields raise EInvalidGraphic.
  std::string path = Write("p.dll", MakePe({{Ord(2), Str(u"BROKEN"), 0, broken},
                                            {Ord(2), Str(u"LYING"), 0, lying},
                                            {Ord(2), Str(u"CUT"), 0, {40, 0}}}));
  try {
    b.LoadFromResource(path, "Missing");
    ADD_FAILURE() << "a missing resource loaded";
  } catch (const EResNotFound& e) {
    EXPECT_EQ("Resource Missing not found", e.Message());
  }
  EXPECT_THROW(b.LoadFromResource(path, "broken"), EInvalidGraphic);
  EXPECT_THROW(b.LoadFromResource(path, "lying"), EInvalidGraphic);
  EXPECT_THROW(b.LoadFromResource(path, "cut"), EReadError);
  EXPECT_THROW(b.LoadFromResource(PathOf("none.dll"), "X"), EFOpenError);
  // This file exists and opens but ends after its first two bytes, so the error concerns the image
  // format and differs from the one for a path that cannot be opened.
  EXPECT_THROW(b.LoadFromResource(Write("junk.dll", {'M', 'Z'}), "X"), EInvalidImage);
  // After all these failures the bitmap must still have its original width.
  EXPECT_EQ(1, b.Width());
}

}  // namespace
