// Reading 8-bit PCX images: run-length and raw data, both palettes, and damaged headers.
#include <gtest/gtest.h>

#include <functional>

#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/gdi/Gdi.h"

namespace {

// Builds a PCX file in memory: a 128-byte header, the data as given, and optionally the 0x0C
// marker with 256 three-byte colours. The defaults describe a 3 x 2 image whose rows take 4 bytes,
// so each row ends in one pad byte.
struct TPcx {
  BYTE Manufacturer = 10, Version = 5, Encoding = 1, Planes = 1;
  int Width = 3, Height = 2, BytesPerLine = 4;
  std::vector<BYTE> Data;
  bool Palette = true;

  std::vector<BYTE> Bytes() const {
    std::vector<BYTE> out(128, 0);
    out[0] = Manufacturer, out[1] = Version, out[2] = Encoding, out[3] = 8;
    auto put16 = [&out](int at, int v) { out[at] = BYTE(v), out[at + 1] = BYTE(v >> 8); };
    put16(4, 1), put16(6, 2);  // Xmin, Ymin
    // The maxima are inclusive and the minima are not zero, so a reader must compute max - min +
    // 1. Width 3 gives Xmax 3 with Xmin 1, and 3 - 1 + 1 = 3.
    put16(8, 1 + Width - 1), put16(10, 2 + Height - 1);
    out[65] = Planes;
    put16(66, BytesPerLine);
    out.resize(128 + Data.size());
    std::copy(Data.begin(), Data.end(), out.begin() + 128);
    if (Palette) {
      out.push_back(0x0C);
      for (int i = 0; i < 256; ++i) out.insert(out.end(), {BYTE(i), BYTE(255 - i), BYTE(i ^ 0x55)});
    }
    return out;
  }
};

// The colour the test palette gives index i.
TQelFxColor PaletteColor(int i) {
  // Must stay in step with the palette written by TPcx::Bytes. Index 1 gives red 1, green 254 and
  // blue 0x54, that is 0xFF01FE54.
  return 0xFF000000u | (TQelFxColor(i) << 16) | (TQelFxColor(255 - i) << 8) | TQelFxColor(i ^ 0x55);
}

void Load(TQelFxBitmap& b, const std::vector<BYTE>& bytes) {
  TBytesStream s(bytes);
  b.LoadFromPcxStream(&s);
}

std::vector<TQelFxColor> Row(const TQelFxBitmap& b, int y) {
  std::vector<TQelFxColor> row;
  for (int x = 0; x < b.Width(); ++x) row.push_back(b.GetPixel(x, y));
  return row;
}

TEST(QelFxBitmapPcx, RunLengthRowsWithPaddingAndTheTrailingPalette) {
  TPcx pcx;
  // Row 0: 1, 2, 200 (a literal above 191 needs a run of one), pad; row 1: a run of three 7s,
  // then the pad.
  pcx.Data = {1, 2, 0xC1, 200, 9, 0xC3, 7, 0};
  TQelFxBitmap b;
  b.SetAlphaBlend(true);
  Load(b, pcx.Bytes());
  ASSERT_EQ(3, b.Width());
  ASSERT_EQ(2, b.Height());
  EXPECT_EQ((std::vector{PaletteColor(1), PaletteColor(2), PaletteColor(200)}), Row(b, 0));
  EXPECT_EQ((std::vector{PaletteColor(7), PaletteColor(7), PaletteColor(7)}), Row(b, 1));
}

TEST(QelFxBitmapPcx, RunsAreCutAtTheEndOfTheOutputAndShortDataLeavesIndexZero) {
  TPcx pcx;
  // 0xFF is a run of 0xC0 + 63, but two rows of 4 bytes need only 8. The rest of the run is
  // dropped and the sixes that follow must not appear.
  pcx.Data = {0xFF, 5, 0xFF, 6};  // 63 fives fill all 8 bytes
  TQelFxBitmap b;
  Load(b, pcx.Bytes());
  EXPECT_EQ(PaletteColor(5), b.GetPixel(2, 1));

  pcx.Encoding = 0;
  pcx.Palette = false;
  pcx.Version = 3;  // default palette, so the raw data is all the stream holds
  // Five of the eight bytes are present: 1, 2, 3 and a pad fill row 0, and 4 starts row 1. The
  // missing bytes count as index 0, hence color(0) twice.
  pcx.Data = {1, 2, 3, 0, 4};
  Load(b, pcx.Bytes());
  // The expected colours are read from the system's stock palette, the same source the loader must
  // use here, instead of being written out.
  std::vector<PALETTEENTRY> def(16);
  GetPaletteEntries(HPALETTE(GetStockObject(DEFAULT_PALETTE)), 0, 16, def.data());
  auto color = [&def](int i) {
    return 0xFF000000u | (TQelFxColor(def[i].peRed) << 16) | (TQelFxColor(def[i].peGreen) << 8) | def[i].peBlue;
  };
  EXPECT_EQ((std::vector{color(1), color(2), color(3)}), Row(b, 0));
  EXPECT_EQ((std::vector{color(4), color(0), color(0)}), Row(b, 1));
}

TEST(QelFxBitmapPcx, OnlyTheFirstPlaneIsUsedAndReadingStartsAtThePosition) {
  TPcx pcx;
  pcx.Encoding = 0;
  // One row now takes 3 planes * 3 bytes = 9 bytes. Only the first three are indices for the
  // result; the 99s and 98s must be skipped.
  pcx.Planes = 3, pcx.BytesPerLine = 3, pcx.Height = 1;
  pcx.Data = {10, 11, 12, 99, 99, 99, 98, 98, 98};
  std::vector<BYTE> bytes = {0xEE, 0xEE};
  std::vector<BYTE> image = pcx.Bytes();
  bytes.insert(bytes.end(), image.begin(), image.end());
  TBytesStream s(bytes);
  // Skips the two leading bytes. A reader that rewound to the start would take 0xEE for the
  // manufacturer and load nothing.
  s.SetPosition(2);
  TQelFxBitmap b;
  b.LoadFromPcxStream(&s);
  EXPECT_EQ((std::vector{PaletteColor(10), PaletteColor(11), PaletteColor(12)}), Row(b, 0));
}

TEST(QelFxBitmapPcx, OtherManufacturersLeaveTheBitmapUnchanged) {
  TQelFxBitmap b;
  b.SetSize(1, 1);
  b.SetPixel(0, 0, 0x01020304);
  TPcx pcx;
  pcx.Manufacturer = 11;
  pcx.Data = {1, 2, 3, 4, 5, 6, 7, 8};
  Load(b, pcx.Bytes());
  // An empty stream is treated like a foreign format: no exception and no change. A header that
  // begins correctly but breaks off raises an error, as the next test shows.
  Load(b, {});
  EXPECT_EQ(1, b.Width());
  EXPECT_EQ(0x01020304u, b.GetPixel(0, 0));
  // 205 is accepted as well as 10. The new width of 3 proves that the image was read this time.
  pcx.Manufacturer = 205;
  Load(b, pcx.Bytes());
  EXPECT_EQ(3, b.Width());
}

TEST(QelFxBitmapPcx, DamagedImagesRaiseClearErrors) {
  struct TCase {
    const char* What;
    std::function<std::vector<BYTE>()> Make;
    const char* Message;
  };
  // Returns a maker that starts from a valid 3 x 2 image with its 8 data bytes and applies one
  // change, so each case is damaged in a single respect.
  auto with = [](std::function<void(TPcx&)> change) {
    return [change] {
      TPcx pcx;
      pcx.Data = {1, 2, 3, 0, 4, 5, 6, 0};
      change(pcx);
      return pcx.Bytes();
    };
  };
  // Through the inclusive maxima, Width 0 writes Xmax 0 below Xmin 1, and Height -1 writes Ymax 0
  // below Ymin 2. The 65000 x 65000 case still fits the 16-bit fields but claims over four billion
  // pixels for 8 bytes of data.
  const TCase cases[] = {
      {"header cut short", [] {
         std::vector<BYTE> whole = TPcx().Bytes();
         // The cut keeps the manufacturer byte, so the stream is recognised as PCX and fails for
         // its length rather than being ignored.
         return std::vector<BYTE>(whole.begin(), whole.begin() + 60);
       }, "header is truncated"},
      {"no room for the palette", with([](TPcx& p) { p.Palette = false; }), "too short for the 256-colour palette"},
      {"Xmax below Xmin", with([](TPcx& p) { p.Width = 0; }), "no pixels"},
      {"Ymax below Ymin", with([](TPcx& p) { p.Height = -1; }), "no pixels"},
      {"lines narrower than the image", with([](TPcx& p) { p.BytesPerLine = 2; }), "fewer bytes than the image is wide"},
      {"no planes", with([](TPcx& p) { p.Planes = 0; }), "fewer bytes than the image is wide"},
      {"huge image, little data", with([](TPcx& p) { p.Width = 65000, p.Height = 65000, p.BytesPerLine = 65000; }), "too large for its"},
  };
  for (const TCase& c : cases) {
    TQelFxBitmap b;
    b.SetSize(1, 1);
    try {
      Load(b, c.Make());
      ADD_FAILURE() << c.What << ": loaded";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(std::string::npos, e.Message().find(c.Message)) << c.What << ": " << e.Message();
    }
    // The bitmap was 1 x 1 before the attempt, so a failed load must not have resized it.
    EXPECT_EQ(1, b.Width()) << c.What;
  }
}

}  // namespace
