/*
 * Checks the PNG, JPEG and ICO codecs by encoding generated images, decoding the result and
 * comparing pixels, exactly for PNG and ICO and within a tolerance for JPEG. Each codec also gets
 * a table of damaged files, made by editing a good one, which must all raise EInvalidGraphic.
 * Edits to a PNG size recompute the chunk checksum, so that the size itself is what the reader
 * meets. The icon cases share one handmade 4-bit file whose byte offsets the edits depend on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "CodecFixtures.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/vcl/IcoCodec.h"
#include "platform/vcl/JpegCodec.h"
#include "platform/vcl/PngCodec.h"

using namespace codec_fixtures;

namespace {

// The CRC-32 that PNG chunks use, worked out bit by bit without a table. 0u - (crc & 1) is all
// ones when the low bit is set and zero otherwise, so the polynomial is mixed in only for a set
// bit.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}
// Stores v with its highest byte first, as PNG wants: 0x00010000 becomes 00 01 00 00. The four
// bytes from at must already exist.
void PutBe32(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) f[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// Pixel i is i * 0x01030507, cut to 32 bits: pixel 0 is all zero, and pixel 1 has alpha 1, red 3,
// green 5 and blue 7. Nearly transparent pixels with colour show up a codec that multiplies colour
// by alpha, as the rounding would lose it.
TDib Translucent(int w, int h) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint32_t>(i * 0x01030507u);
  return TDib::FromBgra(w, h, px.data());
}

TEST(PngCodec, RoundTripKeepsColourAndAlphaExactly) {
  TDib src = Translucent(17, 9);
  std::vector<std::uint8_t> file = WritePng(src);
  TDib back = ReadPng(file.data(), file.size());
  EXPECT_EQ(back.BitCount, 32);
  EXPECT_EQ(back.Bits, src.Bits);
}

TEST(PngCodec, ImagesWithoutAlphaComeBackOpaque) {
  TDib src = Gradient(6, 5);
  std::vector<std::uint8_t> file = WritePng(src);
  TDib back = ReadPng(file.data(), file.size());
  std::vector<std::uint32_t> want = src.ToBgra();
  // The source may hold any alpha value; the comparison wants its colours with full alpha.
  for (auto& v : want) v |= 0xFF000000u;
  EXPECT_EQ(back.ToBgra(), want);
}

TEST(PngCodec, MalformedFilesRaiseInvalidGraphic) {
  const std::vector<std::uint8_t> good = WritePng(Translucent(4, 4));
  // IHDR data starts at byte 16: width, height; its CRC at 29.
  auto withSize = [&](std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> f = good;
    PutBe32(f, 16, w);
    PutBe32(f, 20, h);
    // The checksum covers the 4 type bytes at 12 and the 13 data bytes after them, 17 in all. Left
    // stale, it would make the size cases fail for the wrong reason.
    PutBe32(f, 29, Crc32(f.data() + 12, 17));
    return f;
  };
  // "truncated" keeps the 8-byte signature, the 25-byte header chunk and 7 bytes of the next
  // chunk. "bad crc" changes the height but not its checksum. "huge" asks for 65536 * 65536
  // pixels, a product that wraps to 0 in 32 bits. "missing data" drops the 12-byte end chunk and 8
  // bytes before it.
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"signature", std::vector<std::uint8_t>(good.begin() + 1, good.end())},
      {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + 40)},
      {"bad crc", [&] { auto f = good; f[20] ^= 1; return f; }()},
      {"huge", withSize(1u << 16, 1u << 16)},
      {"zero width", withSize(0, 4)},
      {"missing data", [&] { auto f = good; f.resize(f.size() - 20); return f; }()},
  };
  for (const auto& [name, file] : cases) {
    EXPECT_THROW(ReadPng(file.data(), file.size()), EInvalidGraphic) << name;
  }
}

TEST(JpegCodec, RoundTripStaysWithinTolerance) {
  TDib src = Gradient(40, 24);
  std::vector<std::uint8_t> file = WriteJpeg(src, 90, false);
  ASSERT_TRUE(IsJpegData(file.data(), file.size()));
  TDib back = ReadJpeg(file.data(), file.size());
  ASSERT_EQ(back.Width, 40);
  ASSERT_EQ(back.Height, 24);
  EXPECT_EQ(back.BitCount, 24);
  long total = 0;
  int worst = 0;
  // The fatal size checks come first because this loop indexes both buffers by the source's
  // length. Rows of 40 * 3 = 120 bytes need no padding to a multiple of four, so only colour
  // values enter the average.
  for (std::size_t i = 0; i < src.Bits.size(); ++i) {
    int diff = std::abs(int(src.Bits[i]) - int(back.Bits[i]));
    total += diff;
    worst = std::max(worst, diff);
  }
  EXPECT_LT(double(total) / src.Bits.size(), 2.0);
  // The average alone could hide a few badly wrong pixels; the worst difference catches them.
  EXPECT_LT(worst, 16);
}

TEST(JpegCodec, GreyscaleAndScaledDecoding) {
  TDib src = Gradient(32, 16);
  std::vector<std::uint8_t> grey = WriteJpeg(src, 75, true);
  TDib g = ReadJpeg(grey.data(), grey.size());
  // Steps from pixel to pixel across rows, which works because 32 * 3 = 96 bytes is a multiple of
  // four. A width that needs row padding would put the steps out of line.
  for (std::size_t i = 0; i < g.Bits.size(); i += 3) {
    ASSERT_EQ(g.Bits[i], g.Bits[i + 1]);
    ASSERT_EQ(g.Bits[i], g.Bits[i + 2]);
  }
  std::vector<std::uint8_t> colour = WriteJpeg(src, 75, false);
  // The last argument divides both sides: 32 / 4 = 8 and 16 / 4 = 4.
  TDib quarter = ReadJpeg(colour.data(), colour.size(), 4);
  EXPECT_EQ(quarter.Width, 8);
  EXPECT_EQ(quarter.Height, 4);
}

TEST(JpegCodec, CmykFilesComeOutAsRgb) {
  // 16x16, written by libjpeg as CMYK with the usual inverted values: left half red, right
  // half blue.
  const char* dir = std::getenv("SHIMMER_TEST_DATA");
  ASSERT_NE(dir, nullptr);
  TFileStream in(String(dir) + "/vcl/cmyk-red-blue.jpg", fmOpenRead);
  std::vector<std::uint8_t> file(static_cast<std::size_t>(in.Size()));
  in.ReadBuffer(file.data(), in.Size());
  TDib dib = ReadJpeg(file.data(), file.size());
  ASSERT_EQ(dib.Width, 16);
  auto near = [](std::uint32_t got, std::uint32_t want) {
    // Compares blue, green and red but not alpha; a difference of 12 still passes, 13 does not.
    for (int shift = 0; shift < 24; shift += 8) {
      if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 12) return false;
    }
    return true;
  };
  std::vector<std::uint32_t> px = dib.ToBgra();
  // Row 8, columns 2 and 13: well inside each half, away from the edge at column 8 where lossy
  // coding can mix the colours.
  EXPECT_TRUE(near(px[8 * 16 + 2], 0xFF0000)) << std::hex << px[8 * 16 + 2];
  EXPECT_TRUE(near(px[8 * 16 + 13], 0x0000FF)) << std::hex << px[8 * 16 + 13];
}

TEST(JpegCodec, MalformedFilesRaiseInvalidGraphic) {
  const std::vector<std::uint8_t> good = WriteJpeg(Gradient(16, 16), 80, false);
  // The frame header: find SOF0 and give it a size far beyond the pixel cap.
  std::vector<std::uint8_t> huge = good;
  // After the two marker bytes come a 2-byte length and a 1-byte precision, so height is at i + 5
  // and width at i + 7; both become 65535. The loop bound keeps i + 8 inside the file.
  for (std::size_t i = 0; i + 8 < huge.size(); ++i) {
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
      huge[i + 5] = huge[i + 6] = huge[i + 7] = huge[i + 8] = 0xFF;
      break;
    }
  }
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"only SOI", {0xFF, 0xD8}},
      {"header cut", std::vector<std::uint8_t>(good.begin(), good.begin() + 100)},
      {"not a jpeg", std::vector<std::uint8_t>(64, 0x41)},
      {"huge frame", huge},
  };
  for (const auto& [name, file] : cases) {
    // Caught by hand rather than with EXPECT_THROW, so that the start of the message can be
    // checked too. rfind with position 0 matches only at the very beginning.
    try {
      ReadJpeg(file.data(), file.size());
      ADD_FAILURE() << name << ": no exception";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message().rfind("JPEG image is not valid: ", 0), 0u) << e.Message();
    }
  }
}

// A 2x2 icon with a 4-bit colour image and an AND mask that clears the top-right pixel.
std::vector<std::uint8_t> FourBitIcon() {
  std::vector<std::uint8_t> f = {0, 0, 1, 0, 1, 0,                        // directory
                                 2, 2, 16, 0, 1, 0, 4, 0, 0, 0, 0, 0, 22, 0, 0, 0};
  // Header, 16 palette entries of 4 bytes, two colour rows and two mask rows. Two 4-bit pixels
  // fill one byte, yet each row is padded to 4. Rows run bottom to top, so the colours start at
  // 104 and the mask at 112.
  std::vector<std::uint8_t> body(40 + 64 + 8 + 8, 0);
  Put32(body, 0, 40);
  Put32(body, 4, 2);
  Put32(body, 8, 4);  // colour rows plus mask rows
  Put16(body, 12, 1);
  Put16(body, 14, 4);
  Put32(body, 40 + 4, 0x0000FF);  // entry 1 blue
  Put32(body, 40 + 8, 0x00FF00);  // entry 2 green
  body[104] = 0x12;               // bottom row: 1 2
  body[108] = 0x21;               // top row: 2 1
  body[116] = 0x40;               // mask, top row: 0 1
  // The size field in the directory was left zero until the body's length was known. The offset
  // beside it is 22, the 6-byte header plus one 16-byte entry.
  Put32(f, 14, static_cast<std::uint32_t>(body.size()));
  f.insert(f.end(), body.begin(), body.end());
  return f;
}

TEST(IcoCodec, BmpEntryTakesItsAlphaFromTheMask) {
  std::vector<std::uint8_t> f = FourBitIcon();
  std::vector<TIconEntry> entries = ReadIco(f.data(), f.size());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].BitCount, 4);
  // Top row first: green, then the masked pixel, which loses its colour as well as its alpha;
  // below it blue and green.
  EXPECT_EQ(entries[0].Image.ToBgra(),
            (std::vector<std::uint32_t>{0xFF00FF00, 0x00000000, 0xFF0000FF, 0xFF00FF00}));
}

TEST(IcoCodec, WrittenIconsReadBackWithPngEntriesAlongside) {
  TDib small = Translucent(16, 16), large = Translucent(32, 32);
  std::vector<std::uint8_t> f = WriteIco({small, large});
  std::vector<TIconEntry> entries = ReadIco(f.data(), f.size());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Image.Bits, small.Bits);
  EXPECT_EQ(entries[1].Image.Bits, large.Bits);
  EXPECT_EQ(BestIconEntry(entries), 1u);

  // Replace the second entry by a PNG.
  std::vector<std::uint8_t> png = WritePng(large);
  // 38 is the 6-byte header plus two 16-byte entries. The first image follows at the same place as
  // before, so its entry needs no change.
  std::vector<std::uint8_t> g(f.begin(), f.begin() + 38);
  std::uint32_t firstSize = f[14] | (f[15] << 8) | (f[16] << 16);
  g.insert(g.end(), f.begin() + 38, f.begin() + 38 + firstSize);
  Put32(g, 22 + 8, static_cast<std::uint32_t>(png.size()));
  // Taken after the first image is in and before the PNG is appended, when the size of g is
  // exactly where the PNG will start.
  Put32(g, 22 + 12, static_cast<std::uint32_t>(g.size()));
  g.insert(g.end(), png.begin(), png.end());
  entries = ReadIco(g.data(), g.size());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(entries[1].Png);
  EXPECT_EQ(entries[1].Image.Bits, large.Bits);
}

TEST(IcoCodec, MalformedFilesRaiseInvalidGraphic) {
  const std::vector<std::uint8_t> good = FourBitIcon();
  auto broken = [&](std::function<void(std::vector<std::uint8_t>&)> edit) {
    std::vector<std::uint8_t> f = good;
    edit(f);
    return f;
  };
  // The good file is 22 + 120 = 142 bytes, so 5000 lies outside it both as offset and as length.
  // "mask cut" declares 116 bytes, one mask row short, and "colour rows cut" 108, one colour row
  // short. "directory cut" ends inside the 16-byte entry.
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"type", broken([](auto& f) { f[2] = 3; })},
      {"no images", broken([](auto& f) { f[4] = 0; })},
      {"directory cut", broken([](auto& f) { f.resize(12); })},
      {"entry outside", broken([](auto& f) { Put32(f, 18, 5000); })},
      {"entry too long", broken([](auto& f) { Put32(f, 14, 5000); })},
      {"mask cut", broken([](auto& f) { Put32(f, 14, 40 + 64 + 8 + 4); })},
      {"colour rows cut", broken([](auto& f) { Put32(f, 14, 40 + 64 + 4); })},
      {"compressed", broken([](auto& f) { Put32(f, 22 + 16, 2); })},
      {"bad png", broken([](auto& f) { const std::uint8_t sig[] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10}; std::copy(sig, sig + 8, f.begin() + 22); })},
  };
  for (const auto& [name, file] : cases) {
    EXPECT_THROW(ReadIco(file.data(), file.size()), EInvalidGraphic) << name;
  }
}

}  // namespace
