#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "CodecFixtures.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/vcl/BmpCodec.h"
#include "platform/vcl/DecodeLimits.h"
#include "platform/vcl/IcoCodec.h"
#include "platform/vcl/JpegCodec.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PngCodec.h"

using namespace codec_fixtures;

namespace {

String CorpusPath(const String& name) {
  const char* dir = std::getenv("SHIMMER_TEST_DATA");
  return String(dir ? dir : ".") + "/../../fuzz/corpus/" + name;
}

std::vector<std::uint8_t> ReadWhole(const String& path) {
  TFileStream in(path, fmOpenRead);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.Size()));
  in.ReadBuffer(bytes.data(), in.Size());
  return bytes;
}

TEST(DecodeLimits, BudgetFollowsTheDataBeyondTheFreePixels) {
  struct TCase {
    std::int64_t Width, Height;
    std::size_t Bytes;
    bool Fits;
  };
  const std::int64_t side = 16384, unbacked = side * side - DecodeLimits::FreePixels;
  const std::size_t needed = std::size_t(unbacked / 256);
  const TCase cases[] = {
      {4096, 4096, 0, true},                    // the free allowance needs no data
      {4097, 4096, 0, false},                   // one row more needs 16 bytes at 256 per byte
      {4097, 4096, 16, true},
      {side, side, needed, true},               // a large picture whose file holds its pixels
      {side, side, needed - 1, false},
      {side, side * 2, std::size_t(1) << 40, false},  // the raster ceiling holds whatever the data
      {std::int64_t(1) << 31, std::int64_t(1) << 31, std::size_t(1) << 40, false},
      {0, 10, 100, false},
      {10, -1, 100, false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(FitsDecodeBudget(c.Width, c.Height, c.Bytes, 256), c.Fits)
        << c.Width << "x" << c.Height << " from " << c.Bytes;
  }
}

// Files that declare 16384x16384 pixels in a few kilobytes (fuzz/hostile/make-hostile.py), and
// a PNG whose text chunk declares 2 GiB and a JPEG of 300 scans: each is refused early.
TEST(DecodeLimits, HostileFilesAreRefused) {
  using TReader = std::function<void(const std::vector<std::uint8_t>&)>;
  const TReader png = [](const auto& f) { ReadPng(f.data(), f.size()); };
  const TReader bmp = [](const auto& f) { ReadBmp(f.data(), f.size()); };
  const TReader jpeg = [](const auto& f) { ReadJpeg(f.data(), f.size()); };
  const TReader ico = [](const auto& f) { ReadIco(f.data(), f.size()); };
  const struct {
    const char* Name;
    TReader Read;
    const char* Reason;
  } cases[] = {
      {"PngReader/hostile-1bit-16384.png", png, "16384x16384 pixels is too large for its 32697 bytes"},
      {"PngReader/hostile-grey-16384.png", png, "too large for its"},
      {"PngReader/hostile-text-2gib.png", png, "truncated"},
      {"BmpReader/hostile-rle8-16384.bmp", bmp, "too large for its"},
      {"JpegReader/hostile-stretched-16384.jpg", jpeg, "too large for its"},
      {"JpegReader/hostile-300-scans.jpg", jpeg, "too many progressive scans"},
      {"IcoReader/hostile-png-16384.ico", ico, "too large for its"},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> file = ReadWhole(CorpusPath(c.Name));
    try {
      c.Read(file);
      ADD_FAILURE() << c.Name << ": read";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(e.Message().find(c.Reason), String::npos) << c.Name << ": " << e.Message();
    }
    // Pictures from files and forms reach the same decoders.
    TPicture picture;
    EXPECT_THROW(picture.LoadFromFile(CorpusPath(c.Name)), EInvalidGraphic) << c.Name;
  }
}

TEST(DecodeLimits, LargePictureWithItsDataLoads) {
  // Past the free allowance, as an RLE8 file of mostly literal runs.
  const TDib big = Pattern(4200, 4100, 8);
  const std::vector<std::uint8_t> file = WriteBmp(big, true);
  EXPECT_EQ(ReadBmp(file.data(), file.size()).Bits, big.Bits);
}

TEST(DecodeLimits, IconEntriesSharingTheirDataKeepToOneBudget) {
  // Every directory entry points at the same flat 4096x4096 PNG of a few kilobytes.
  TDib flat;
  flat.Allocate(4096, 4096, 32);
  const std::vector<std::uint8_t> png = WritePng(flat);
  auto icon = [&](int entries) {
    std::vector<std::uint8_t> f;
    PutU16(f, 0);
    PutU16(f, 1);
    PutU16(f, static_cast<std::uint32_t>(entries));
    for (int i = 0; i < entries; ++i) {
      for (int k = 0; k < 4; ++k) f.push_back(0);
      PutU16(f, 1);
      PutU16(f, 32);
      PutU32(f, static_cast<std::uint32_t>(png.size()));
      PutU32(f, static_cast<std::uint32_t>(6 + 16 * entries));
    }
    f.insert(f.end(), png.begin(), png.end());
    return f;
  };
  const std::vector<std::uint8_t> one = icon(1), many = icon(200);
  EXPECT_EQ(ReadIco(one.data(), one.size()).size(), 1u);
  try {
    ReadIco(many.data(), many.size());
    ADD_FAILURE() << "200 shared entries read";
  } catch (const EInvalidGraphic& e) {
    EXPECT_NE(e.Message().find("images together are too large"), String::npos) << e.Message();
  }
}

}  // namespace
