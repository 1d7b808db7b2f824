/*
 * Checks the BMP reader and writer against each other and against files put together byte by byte.
 * The round trips write a generated raster at several depths and compare what is read back. The
 * other reading tests patch single header fields of a written file, or build one from parts, to
 * reach layouts such as top-down rows, odd colour masks, OS/2 headers and run-length data.
 * Malformed input must raise EInvalidGraphic, and a table of broken files also checks the reason
 * given in the message. The patches use fixed offsets: the information header starts at byte 14,
 * and after a 40-byte one the colour table or pixels start at 54.
 */
#include "platform/vcl/BmpCodec.h"

#include <gtest/gtest.h>

#include <functional>

#include "CodecFixtures.h"

using namespace codec_fixtures;

namespace {

// One way of storing pixels. Rgb565 matters at 16 bits, where it selects bit-field masks over
// plain BI_RGB, and Rle goes with the two palette depths 4 and 8.
struct TDepth {
  int BitCount;
  bool Rgb565;
  bool Rle;
};

class BmpRoundTrip : public ::testing::TestWithParam<TDepth> {};

TEST_P(BmpRoundTrip, KeepsDepthPaletteAndEveryPixel) {
  TDepth d = GetParam();
  // Width 13 needs row padding at every depth but 32 bits, width 64 needs none at any of them, and
  // 1x1 is the smallest picture.
  for (auto [w, h] : {std::pair{13, 7}, std::pair{1, 1}, std::pair{64, 3}}) {
    TDib src = Pattern(w, h, d.BitCount, d.Rgb565);
    if (d.Rle) {  // give the encoder runs as well as literal stretches
      // Half of the top row gets one index: 6 pixels at width 13, 32 at width 64 and none at width
      // 1.
      for (int x = 0; x < w / 2; ++x) src.SetIndex(x, 0, 3);
    }
    std::vector<std::uint8_t> file = WriteBmp(src, d.Rle);
    // The compression field is 4 bytes at offset 30. Its low two bytes are enough to tell the
    // expected values apart.
    std::uint32_t compression = file[30] | (file[31] << 8);
    EXPECT_EQ(compression, d.Rle ? (d.BitCount == 4 ? BI_RLE4 : BI_RLE8)
                                 : d.Rgb565 ? BI_BITFIELDS : BI_RGB);
    TDib back = ReadBmp(file.data(), file.size());
    ASSERT_EQ(back.Width, w);
    ASSERT_EQ(back.Height, h);
    EXPECT_EQ(back.BitCount, d.BitCount);
    EXPECT_EQ(back.Rgb565, d.Rgb565);
    EXPECT_EQ(back.Palette, src.Palette);
    // Comparing the raw bits rather than converted colours also catches a change of index or of
    // 16-bit layout that would look the same on screen.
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
  // A 24-bit file has no colour table, so its pixels start at 14 + 40 = 54. Five pixels take 15
  // bytes, padded to a stride of 16.
  std::size_t at = 54, stride = static_cast<std::size_t>(src.Stride());
  // Row y goes to 54 + y * 16, so the top row is at 54 and the last at 102.
  for (int y = 0; y < 4; ++y) std::copy(src.ScanLine(y), src.ScanLine(y) + stride, file.begin() + at + y * stride);
  TDib back = ReadBmp(file.data(), file.size());
  EXPECT_EQ(back.Bits, src.Bits);
}

TEST(BmpRead, UnusualBitfieldsBecome32BitBgra) {
  // 2x1, 32 bits with red in the lowest byte; then 16 bits as 4-4-4.
  std::vector<std::uint8_t> f32 = WriteBmp(Pattern(2, 1, 32));
  // The three 4-byte masks go between the 40-byte header and the pixels, which move from 54 to 66.
  // The offset at byte 10 must follow, or the masks would be read as pixels.
  f32.insert(f32.begin() + 54, 12, 0);
  Put32(f32, 10, 66);
  Put32(f32, 30, BI_BITFIELDS);
  Put32(f32, 54, 0x000000FF);
  Put32(f32, 58, 0x0000FF00);
  Put32(f32, 62, 0x00FF0000);
  // Red is 0x44, green 0x33 and blue 0x22. The top byte 0x11 lies under no mask, so it is dropped
  // and alpha comes out as 0.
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
  // Four-bit channels are widened to the full range, times 17: 0xF becomes 0xFF and 8 becomes
  // 0x88, giving 0xFF8800. In the next pixel blue 1 becomes 0x11.
  Put16(f16, 66, 0x0F80);
  Put16(f16, 68, 0x00F1);
  TDib b = ReadBmp(f16.data(), f16.size());
  EXPECT_EQ(b.ToBgra(), (std::vector<std::uint32_t>{0x00FF8800, 0x0000FF11}));
}

TEST(BmpRead, Os2CoreHeaderWithThreeByteColourTable) {
  // The pixel offset is 32: 14 for the file header, 12 for the core header and two colours of 3
  // bytes. Colours are stored blue first, so 0, 0, 255 is red. The file size field is left at 0
  // and the file must still be read.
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
  // Keeps the headers and the 256 colours of 4 bytes, and drops the plain pixels so that the
  // run-length data takes their place at 1078.
  file.resize(54 + 1024);
  file.insert(file.end(), rle.begin(), rle.end());
  Put32(file, 30, BI_RLE8);
  TDib d = ReadBmp(file.data(), file.size());
  std::vector<int> indices;
  for (int y = 0; y < 2; ++y) for (int x = 0; x < 4; ++x) indices.push_back(d.Index(x, y));
  // The top row comes first here. The pixel skipped by the delta and the two after the last run
  // were not written by the data and read as index 0.
  EXPECT_EQ(indices, (std::vector<int>{0, 7, 0, 0, 1, 5, 6, 9}));
}

TEST(BmpRead, PalettedVariantsGoodReadersAccept) {
  const std::vector<std::vector<int>> two = {{0, 1, 2, 3, 1}, {3, 2, 1, 0, 2}, {1, 1, 3, 3, 0}};
  const std::vector<std::vector<int>> four = {{0, 15, 3, 7, 9}, {12, 1, 2, 14, 5}, {6, 6, 11, 8, 10}};
  const std::vector<std::vector<int>> eight = {{0, 255, 17, 200, 19}, {3, 128, 64, 1, 250}};
  const std::vector<std::vector<int>> twenty = {{0, 19, 3, 7, 9}, {12, 1, 2, 14, 5}, {6, 6, 11, 8, 10}};
  const std::vector<std::uint32_t> small = Ramp(20), p4 = Ramp(16), p256 = Ramp(256), p2 = Ramp(4);
  std::vector<std::uint32_t> p300 = Ramp(300);
  struct TCase {
    const char* Name;
    TBmpParts Parts;
    std::vector<std::vector<int>> Rows;
    // This can be smaller than the table in the file: 300 stored colours give 256, as 8-bit pixels
    // can't address more. A 12-byte header has no colour count, so the short table of 13 must be
    // measured from the room before the pixels.
    std::size_t PaletteSize;  // entries read
  };
  const std::vector<TCase> cases = {
      {"2-bit palette", {40, 5, 3, 2, BI_RGB, 0, p2, 4, PackRows(two, 2)}, two, 4},
      {"palette of 300 entries", {40, 5, 2, 8, BI_RGB, 300, p300, 4, PackRows(eight, 8)}, eight, 256},
      {"OS/2 2.x, 16 bytes, 3-byte entries", {16, 5, 3, 4, BI_RGB, 0, p4, 3, PackRows(four, 4)}, four, 16},
      {"OS/2 2.x, 16 bytes, 4-byte entries", {16, 5, 3, 4, BI_RGB, 0, p4, 4, PackRows(four, 4)}, four, 16},
      {"OS/2 2.x, 40 bytes, 3-byte entries", {40, 5, 2, 8, BI_RGB, 0, p256, 3, PackRows(eight, 8)}, eight, 256},
      {"OS/2 2.x, 64 bytes, 4-byte entries", {64, 5, 2, 8, BI_RGB, 0, p256, 4, PackRows(eight, 8)}, eight, 256},
      {"OS/2 2.x, 64 bytes, 3-byte entries, 20 used", {64, 5, 3, 8, BI_RGB, 20, small, 3, PackRows(twenty, 8)}, twenty, 20},
      {"OS/2 1.x with a short table", {12, 5, 3, 4, BI_RGB, 0, Ramp(13), 3, PackRows(two, 4)}, two, 13},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::uint8_t> file = BuildBmp(c.Parts);
    TDib d;
    ASSERT_NO_THROW(d = ReadBmp(file.data(), file.size()));
    ASSERT_EQ(d.Width, c.Parts.Width);
    ASSERT_EQ(d.Height, c.Parts.Height);
    EXPECT_EQ(d.Palette.size(), c.PaletteSize);
    // The expected colours come from the full stored palette, so a wrong entry size or a wrong
    // pixel start fails here even when the palette size is right.
    EXPECT_EQ(d.ToBgra(), Colours(c.Rows, c.Parts.Palette));
  }
}

TEST(BmpRead, Os2TwentyFourBitRunLengths) {
  // 4x3, bottom row first: a run of 2 x red and two runs of one pixel, end of line; a literal of 3 (9 bytes and one pad byte), end of line; a delta of (2, 0), a run of
  // 2 x blue, end of bitmap.
  const std::vector<std::uint8_t> rle = {2, 0, 0, 255,
                                         1, 1, 2, 3,
                                         1, 4, 5, 6,
                                         0, 0,
                                         0, 3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0,
                                         0, 0,
                                         0, 2, 2, 0, 2, 255, 0, 0,
                                         0, 1};
  // The zeros are pixels the data leaves out: two skipped by the delta in the top row, and the
  // fourth of the middle row, which ends after its literal of 3.
  const std::vector<std::uint32_t> expected = {0, 0, 0xFF, 0xFF,                                  // top row
                                               0x0C0B0A, 0x0F0E0D, 0x121110, 0,
                                               0xFF0000, 0xFF0000, 0x030201, 0x060504};
  for (std::uint32_t headerSize : {40u, 64u}) {
    SCOPED_TRACE(headerSize);
    // BI_JPEG is compression value 4, which OS/2 2.x headers use for 24-bit run lengths. The
    // reader must take it that way here under both header sizes.
    const std::vector<std::uint8_t> file = BuildBmp({headerSize, 4, 3, 24, BI_JPEG, 0, {}, 4, rle});
    TDib d = ReadBmp(file.data(), file.size());
    ASSERT_EQ(d.BitCount, 24);
    EXPECT_EQ(d.ToBgra(), expected);
    // Each cut is the number of bytes kept of the 38. Keeping 36 loses the end marker, 2 stops
    // after the first run's blue byte, and 17 keeps the literal's two lead bytes and one byte of
    // its nine.
    for (std::size_t cut : {rle.size() - 2, std::size_t(2), std::size_t(17)}) {  // no end, in a run, in a literal
      std::vector<std::uint8_t> shorter(file.begin(), file.end() - std::ptrdiff_t(rle.size() - cut));
      EXPECT_THROW(ReadBmp(shorter.data(), shorter.size()), EInvalidGraphic) << cut;
    }
  }
}

// Each case breaks a valid 8-bit 4x3 file (or its RLE twin) in one way.
struct TBadCase {
  const char* Name;
  bool Rle;
  // Edits the complete file in place, and may also shorten or extend it.
  std::function<void(std::vector<std::uint8_t>&)> Break;
  // A part of the message that must appear, so that a file refused for a different reason fails
  // the test.
  const char* Reason;
};

TEST(BmpRead, MalformedFilesRaiseInvalidGraphic) {
  // 54 header bytes and 256 colours of 4 bytes, so 1078.
  const std::size_t pixels = 54 + 1024;  // first pixel byte of the base files
  // Some values sit at a limit. A height of 0x80000000 has no positive 32-bit counterpart, and
  // 100000 x 100000 doesn't fit in 32 bits. Compression 4 is reported as a JPEG when the pixels
  // begin with FF D8, otherwise as run-length data at the wrong depth. In the run-length cases, a
  // run of 5 overruns the width of 4, a fourth row overruns the height of 3, and a literal of 4
  // has one byte left.
  const std::vector<TBadCase> cases = {
      {"empty", false, [](auto& f) { f.clear(); }, "no BM signature"},
      {"signature", false, [](auto& f) { f[1] = 'X'; }, "no BM signature"},
      {"cut in header", false, [](auto& f) { f.resize(30); }, "truncated"},
      {"header size", false, [](auto& f) { Put32(f, 14, 100); }, "header size"},
      {"planes", false, [](auto& f) { Put16(f, 26, 2); }, "plane count"},
      {"bit depth", false, [](auto& f) { Put16(f, 28, 7); }, "bit depth"},
      {"compression", false, [](auto& f) { Put32(f, 30, 9); }, "compression"},
      {"64 bits", false, [](auto& f) { Put16(f, 28, 64); }, "64-bit pictures are not supported"},
      {"huffman", false, [](auto& f) { Put16(f, 28, 1); Put32(f, 30, 3); }, "Huffman-coded 1-bit"},
      {"os/2 huffman", false, [](auto& f) { Put32(f, 14, 64); Put16(f, 28, 1); Put32(f, 30, 3); }, "Huffman-coded 1-bit"},
      {"embedded jpeg", false, [pixels](auto& f) { Put32(f, 30, BI_JPEG); f[pixels] = 0xFF; f[pixels + 1] = 0xD8; }, "embedded JPEG"},
      {"embedded png", false, [](auto& f) { Put32(f, 30, BI_PNG); }, "embedded PNG"},
      {"rle24 at 8 bits", false, [](auto& f) { Put32(f, 30, BI_JPEG); }, "24-bit run-length data needs 24 bits"},
      {"rle4 at 8 bits", false, [](auto& f) { Put32(f, 30, BI_RLE4); }, "BI_RLE4"},
      {"zero width", false, [](auto& f) { Put32(f, 18, 0); }, "not positive"},
      {"zero height", false, [](auto& f) { Put32(f, 22, 0); }, "not positive"},
      {"negative width", false, [](auto& f) { Put32(f, 18, static_cast<std::uint32_t>(-4)); }, "not positive"},
      {"huge size", false, [](auto& f) { Put32(f, 18, 100000); Put32(f, 22, 100000); }, "too large"},
      {"overflowing size", false, [](auto& f) { Put32(f, 18, 0x7FFFFFFF); Put32(f, 22, 0x7FFFFFFF); }, "too large"},
      {"most negative height", false, [](auto& f) { Put32(f, 22, 0x80000000u); }, "too large"},
      {"colour table cut", false, [](auto& f) { f.resize(100); }, "colour table lies outside"},
      {"pixel offset", false, [](auto& f) { Put32(f, 10, 100000); }, "offset lies outside"},
      {"pixels cut", false, [pixels](auto& f) { f.resize(pixels + 5); }, "pixel data is truncated"},
      {"rle huge blank", true, [](auto& f) { Put32(f, 18, 5000); Put32(f, 22, 5000); }, "is too large for its"},
      {"rle top-down", true, [](auto& f) { Put32(f, 22, static_cast<std::uint32_t>(-3)); }, "top-down"},
      {"rle run too long", true, [pixels](auto& f) { f[pixels] = 5; }, "runs past the image"},
      {"rle too many rows", true, [pixels](auto& f) { f.resize(pixels); for (int i = 0; i < 4; ++i) f.insert(f.end(), {1, 0, 0, 0}); }, "runs past the image"},
      {"rle delta", true, [pixels](auto& f) { f.resize(pixels); f.insert(f.end(), {0, 2, 9, 0}); }, "delta moves past"},
      {"rle no end marker", true, [](auto& f) { f.resize(f.size() - 2); }, "ends before its end marker"},
      {"rle literal cut", true, [pixels](auto& f) { f.resize(pixels); f.insert(f.end(), {0, 4, 1}); }, "inside a literal run"},
  };
  TDib base = Pattern(4, 3, 8);
  for (const TBadCase& c : cases) {
    // A fresh file for every case keeps one case's damage out of the next.
    std::vector<std::uint8_t> file = WriteBmp(base, c.Rle);
    c.Break(file);
    // Catching by hand gives access to the message, which EXPECT_THROW would not. Reaching the
    // line after the call means the broken file was accepted.
    try {
      ReadBmp(file.data(), file.size());
      ADD_FAILURE() << c.Name << ": no exception";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(e.Message().find(c.Reason), String::npos) << c.Name << ": " << e.Message();
    }
  }
}

TEST(BmpWrite, EmptyRasterIsRefused) {
  // A default-constructed raster has no picture to store, so the writer must throw rather than
  // return a file.
  EXPECT_THROW(WriteBmp(TDib{}), EInvalidGraphic);
}

}  // namespace
