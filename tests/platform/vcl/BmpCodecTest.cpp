#include "platform/vcl/BmpCodec.h"

#include <gtest/gtest.h>

#include <functional>

#include "CodecFixtures.h"

using namespace codec_fixtures;

namespace {

struct TDepth {
  int BitCount;
  bool Rgb565;
  bool Rle;
};

class BmpRoundTrip : public ::testing::TestWithParam<TDepth> {};

TEST_P(BmpRoundTrip, KeepsDepthPaletteAndEveryPixel) {
  TDepth d = GetParam();
  for (auto [w, h] : {std::pair{13, 7}, std::pair{1, 1}, std::pair{64, 3}}) {
    TDib src = Pattern(w, h, d.BitCount, d.Rgb565);
    if (d.Rle) {  // give the encoder runs as well as literal stretches
      for (int x = 0; x < w / 2; ++x) src.SetIndex(x, 0, 3);
    }
    std::vector<std::uint8_t> file = WriteBmp(src, d.Rle);
    std::uint32_t compression = file[30] | (file[31] << 8);
    EXPECT_EQ(compression, d.Rle ? (d.BitCount == 4 ? BI_RLE4 : BI_RLE8)
                                 : d.Rgb565 ? BI_BITFIELDS : BI_RGB);
    TDib back = ReadBmp(file.data(), file.size());
    ASSERT_EQ(back.Width, w);
    ASSERT_EQ(back.Height, h);
    EXPECT_EQ(back.BitCount, d.BitCount);
    EXPECT_EQ(back.Rgb565, d.Rgb565);
    EXPECT_EQ(back.Palette, src.Palette);
    EXPECT_EQ(back.Bits, src.Bits) << w << "x" << h;
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpRoundTrip,
                         ::testing::Values(TDepth{1, false, false}, TDepth{4, false, false},
                                           TDepth{8, false, false}, TDepth{16, false, false},
                                           TDepth{16, true, false}, TDepth{24, false, false},
                                           TDepth{32, false, false}, TDepth{4, false, true},
                                           TDepth{8, false, true}));

TEST(BmpRead, TopDownRowsComeOutTopRowFirst) {
  TDib src = Pattern(5, 4, 24);
  std::vector<std::uint8_t> file = WriteBmp(src);
  // Store the rows top row first and say so with a negative height.
  Put32(file, 22, static_cast<std::uint32_t>(-4));
  std::size_t at = 54, stride = static_cast<std::size_t>(src.Stride());
  for (int y = 0; y < 4; ++y) std::copy(src.ScanLine(y), src.ScanLine(y) + stride, file.begin() + at + y * stride);
  TDib back = ReadBmp(file.data(), file.size());
  EXPECT_EQ(back.Bits, src.Bits);
}

TEST(BmpRead, UnusualBitfieldsBecome32BitBgra) {
  // 2x1, 32 bits with red in the lowest byte; then 16 bits as 4-4-4.
  std::vector<std::uint8_t> f32 = WriteBmp(Pattern(2, 1, 32));
  f32.insert(f32.begin() + 54, 12, 0);
  Put32(f32, 10, 66);
  Put32(f32, 30, BI_BITFIELDS);
  Put32(f32, 54, 0x000000FF);
  Put32(f32, 58, 0x0000FF00);
  Put32(f32, 62, 0x00FF0000);
  Put32(f32, 66, 0x11223344);
  Put32(f32, 70, 0x00000080);
  TDib a = ReadBmp(f32.data(), f32.size());
  ASSERT_EQ(a.BitCount, 32);
  EXPECT_EQ(a.ToBgra(), (std::vector<std::uint32_t>{0x00443322, 0x00800000}));

  std::vector<std::uint8_t> f16 = WriteBmp(Pattern(2, 1, 16));
  f16.insert(f16.begin() + 54, 12, 0);
  Put32(f16, 10, 66);
  Put32(f16, 30, BI_BITFIELDS);
  Put32(f16, 54, 0x0F00);
  Put32(f16, 58, 0x00F0);
  Put32(f16, 62, 0x000F);
  Put16(f16, 66, 0x0F80);
  Put16(f16, 68, 0x00F1);
  TDib b = ReadBmp(f16.data(), f16.size());
  EXPECT_EQ(b.ToBgra(), (std::vector<std::uint32_t>{0x00FF8800, 0x0000FF11}));
}

TEST(BmpRead, Os2CoreHeaderWithThreeByteColourTable) {
  std::vector<std::uint8_t> f = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0,  // file header
                                 12, 0, 0, 0, 3, 0, 1, 0, 1, 0, 1, 0,           // 3x1, 1 bit
                                 0, 0, 255, 255, 255, 255,                      // red, white
                                 0x40, 0, 0, 0};                                // 0 1 0
  TDib d = ReadBmp(f.data(), f.size());
  EXPECT_EQ(d.ToBgra(), (std::vector<std::uint32_t>{0xFF0000, 0xFFFFFF, 0xFF0000}));
}

TEST(BmpRead, RleDeltaAndLiteralRuns) {
  // 4x2 RLE8, bottom row first: run of 1 x index 1, literal 5 6 9 (padded to a 16-bit
  // boundary), end of line, delta (1, 0), run 1 x index 7, end of bitmap.
  TDib src = Pattern(4, 2, 8);
  std::vector<std::uint8_t> file = WriteBmp(src);
  std::vector<std::uint8_t> rle = {1, 1, 0, 3, 5, 6, 9, 0, 0, 0, 0, 2, 1, 0, 1, 7, 0, 1};
  file.resize(54 + 1024);
  file.insert(file.end(), rle.begin(), rle.end());
  Put32(file, 30, BI_RLE8);
  TDib d = ReadBmp(file.data(), file.size());
  std::vector<int> indices;
  for (int y = 0; y < 2; ++y) for (int x = 0; x < 4; ++x) indices.push_back(d.Index(x, y));
  EXPECT_EQ(indices, (std::vector<int>{0, 7, 0, 0, 1, 5, 6, 9}));
}

// Each case breaks a valid 8-bit 4x3 file (or its RLE twin) in one way.
struct TBadCase {
  const char* Name;
  bool Rle;
  std::function<void(std::vector<std::uint8_t>&)> Break;
  const char* Reason;
};

TEST(BmpRead, MalformedFilesRaiseInvalidGraphic) {
  const std::size_t pixels = 54 + 1024;  // first pixel byte of the base files
  const std::vector<TBadCase> cases = {
      {"empty", false, [](auto& f) { f.clear(); }, "no BM signature"},
      {"signature", false, [](auto& f) { f[1] = 'X'; }, "no BM signature"},
      {"cut in header", false, [](auto& f) { f.resize(30); }, "truncated"},
      {"header size", false, [](auto& f) { Put32(f, 14, 64); }, "header size"},
      {"planes", false, [](auto& f) { Put16(f, 26, 2); }, "plane count"},
      {"bit depth", false, [](auto& f) { Put16(f, 28, 7); }, "bit depth"},
      {"compression", false, [](auto& f) { Put32(f, 30, 9); }, "compression"},
      {"rle4 at 8 bits", false, [](auto& f) { Put32(f, 30, BI_RLE4); }, "BI_RLE4"},
      {"zero width", false, [](auto& f) { Put32(f, 18, 0); }, "not positive"},
      {"zero height", false, [](auto& f) { Put32(f, 22, 0); }, "not positive"},
      {"negative width", false, [](auto& f) { Put32(f, 18, static_cast<std::uint32_t>(-4)); }, "not positive"},
      {"huge size", false, [](auto& f) { Put32(f, 18, 100000); Put32(f, 22, 100000); }, "too large"},
      {"overflowing size", false, [](auto& f) { Put32(f, 18, 0x7FFFFFFF); Put32(f, 22, 0x7FFFFFFF); }, "too large"},
      {"most negative height", false, [](auto& f) { Put32(f, 22, 0x80000000u); }, "too large"},
      {"colour count", false, [](auto& f) { Put32(f, 46, 300); }, "colour table has more"},
      {"colour table cut", false, [](auto& f) { f.resize(100); }, "colour table lies outside"},
      {"pixel offset", false, [](auto& f) { Put32(f, 10, 100000); }, "offset lies outside"},
      {"pixels cut", false, [pixels](auto& f) { f.resize(pixels + 5); }, "pixel data is truncated"},
      {"rle huge blank", true, [](auto& f) { Put32(f, 18, 4000); Put32(f, 22, 4000); }, "too short for the image size"},
      {"rle top-down", true, [](auto& f) { Put32(f, 22, static_cast<std::uint32_t>(-3)); }, "top-down"},
      {"rle run too long", true, [pixels](auto& f) { f[pixels] = 5; }, "runs past the image"},
      {"rle too many rows", true, [pixels](auto& f) { f.resize(pixels); for (int i = 0; i < 4; ++i) f.insert(f.end(), {1, 0, 0, 0}); }, "runs past the image"},
      {"rle delta", true, [pixels](auto& f) { f.resize(pixels); f.insert(f.end(), {0, 2, 9, 0}); }, "delta moves past"},
      {"rle no end marker", true, [](auto& f) { f.resize(f.size() - 2); }, "ends before its end marker"},
      {"rle literal cut", true, [pixels](auto& f) { f.resize(pixels); f.insert(f.end(), {0, 4, 1}); }, "inside a literal run"},
  };
  TDib base = Pattern(4, 3, 8);
  for (const TBadCase& c : cases) {
    std::vector<std::uint8_t> file = WriteBmp(base, c.Rle);
    c.Break(file);
    try {
      ReadBmp(file.data(), file.size());
      ADD_FAILURE() << c.Name << ": no exception";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(e.Message().find(c.Reason), String::npos) << c.Name << ": " << e.Message();
    }
  }
}

TEST(BmpWrite, EmptyRasterIsRefused) {
  EXPECT_THROW(WriteBmp(TDib{}), EInvalidGraphic);
}

}  // namespace
