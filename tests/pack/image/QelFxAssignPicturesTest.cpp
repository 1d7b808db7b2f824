// Pictures read from files reach the effect bitmap with every pixel: pictures with their own
// pixels (PNG, JPEG) keep pure magenta and their alpha; icons are drawn through their masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "pack/image/QelFxBitmap.h"
#include "platform/base/Streams.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/IcoCodec.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PngCodec.h"

namespace {

constexpr std::uint32_t kMagenta = 0xFF00FF;

// Big-endian pieces of a PNG file, with the chunk checksums the format asks for.
void PutBe32(std::vector<BYTE>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(BYTE(v >> shift));
}

std::uint32_t Crc32(const BYTE* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

void PutChunk(std::vector<BYTE>& out, const char* type, const std::vector<BYTE>& body) {
  PutBe32(out, std::uint32_t(body.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  PutBe32(out, Crc32(out.data() + start, out.size() - start));
}

// An 8-bit palette PNG of one row with a tRNS chunk: the image data in one stored (not
// compressed) deflate block, so the test needs no compressor.
std::vector<BYTE> PalettePng(const std::vector<std::uint32_t>& palette, const std::vector<BYTE>& alphas,
                             const std::vector<BYTE>& indices) {
  std::vector<BYTE> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<BYTE> header;
  PutBe32(header, std::uint32_t(indices.size()));
  PutBe32(header, 1);
  header.insert(header.end(), {8, 3, 0, 0, 0});  // depth 8, palette, no interlace
  PutChunk(png, "IHDR", header);
  std::vector<BYTE> plte;
  for (std::uint32_t c : palette) plte.insert(plte.end(), {BYTE(c >> 16), BYTE(c >> 8), BYTE(c)});
  PutChunk(png, "PLTE", plte);
  PutChunk(png, "tRNS", alphas);
  std::vector<BYTE> raw = {0};  // filter type of the row
  raw.insert(raw.end(), indices.begin(), indices.end());
  std::vector<BYTE> z = {0x78, 0x01, 1, BYTE(raw.size()), BYTE(raw.size() >> 8), BYTE(~raw.size()),
                         BYTE(~raw.size() >> 8)};
  z.insert(z.end(), raw.begin(), raw.end());
  std::uint32_t a = 1, b = 0;
  for (BYTE v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
  PutBe32(z, (b << 16) | a);
  PutChunk(png, "IDAT", z);
  PutChunk(png, "IEND", {});
  return png;
}

std::vector<BYTE> Png(int w, int h, int bitCount, const std::vector<std::uint32_t>& pixels) {
  TDib dib;
  dib.Allocate(w, h, bitCount);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) std::memcpy(dib.ScanLine(y) + x * bitCount / 8, &pixels[std::size_t(y * w + x)], bitCount / 8);
  }
  return WritePng(dib);
}

// Magenta beside white: at the default quality the decoder gives many pixels of exact magenta.
std::vector<BYTE> Jpeg() {
  TBitmap bitmap(16, 16, pf24bit);
  TCanvas* c = bitmap.Canvas();
  c->Brush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, 16, 16));
  c->Brush()->SetColor(clWhite);
  c->FillRect(Rect(8, 0, 16, 16));
  TJPEGImage jpeg;
  jpeg.Assign(&bitmap);
  TBytesStream out;
  jpeg.SaveToStream(&out);
  return out.Bytes();
}

std::unique_ptr<TPicture> PictureOf(const std::vector<BYTE>& bytes) {
  auto picture = std::make_unique<TPicture>();
  TBytesStream in(bytes);
  picture->LoadFromStream(&in);
  return picture;
}

std::vector<std::uint32_t> Pixels(const TQelFxBitmap& fx) {
  return {fx.Bits(), fx.Bits() + std::size_t(fx.Width()) * fx.Height()};
}

// The 32-bit pixels the graphic itself holds, as it hands them to a bitmap.
std::vector<std::uint32_t> HeldPixels(TGraphic* graphic) {
  TBitmap held;
  dynamic_cast<IBitmapSource&>(*graphic).CopyToBitmap(&held);
  std::vector<std::uint32_t> pixels = held.ToDib().ToBgra();
  if (held.PixelFormat() != pf32bit) {
    for (std::uint32_t& p : pixels) p |= 0xFF000000u;  // no alpha channel: opaque
  }
  return pixels;
}

struct TPictureCase {
  const char* Name;
  std::vector<BYTE> File;
  std::vector<std::uint32_t> Expected;  // empty: what the decoder gives
  bool AlphaBlend;
};

TEST(QelFxAssignPictures, PicturesWithTheirOwnPixelsKeepMagentaAndTheirAlpha) {
  const std::vector<TPictureCase> cases = {
      {"opaque png", Png(3, 1, 24, {kMagenta, 0x102030, 0}), {0xFFFF00FF, 0xFF102030, 0xFF000000}, false},
      {"png with alpha", Png(4, 1, 32, {0xFFFF00FF, 0x80FF00FF, 0x00123456, 0x4D0A0B0C}),
       {0xFFFF00FF, 0x80FF00FF, 0x00123456, 0x4D0A0B0C}, true},
      {"palette png with a transparent entry",
       PalettePng({kMagenta, 0x00FF00, 0x0000FF}, {255, 0}, {0, 1, 2, 0}),
       {0xFFFF00FF, 0x0000FF00, 0xFF0000FF, 0xFFFF00FF}, false},
      {"jpeg", Jpeg(), {}, false},
  };
  for (const TPictureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto picture = PictureOf(c.File);
    const std::vector<std::uint32_t> expected = c.Expected.empty() ? HeldPixels(picture->Graphic()) : c.Expected;
    ASSERT_NE(std::count(expected.begin(), expected.end(), 0xFFFF00FFu), 0);  // the case has magenta
    TQelFxBitmap fromPicture, fromGraphic;
    fromPicture.Assign(picture.get());
    fromGraphic.Assign(picture->Graphic());
    EXPECT_EQ(Pixels(fromPicture), expected);
    EXPECT_EQ(Pixels(fromGraphic), expected);
    EXPECT_EQ(fromPicture.AlphaBlend(), c.AlphaBlend);
  }
}

TEST(QelFxAssignPictures, IconsAreDrawnThroughTheirMasksThenMadeOpaque) {
  // Opaque red, see-through green, opaque blue: the see-through pixel is not drawn, so it
  // keeps what the bitmap held there (new storage: black), and all ends opaque.
  TDib image = TDib::FromBgra(3, 1, std::vector<std::uint32_t>{0xFFFF0000, 0x0000FF00, 0xFF0000FF}.data());
  auto picture = PictureOf(WriteIco({image}));
  ASSERT_EQ("TIcon", String(picture->Graphic()->ClassName()));
  TQelFxBitmap fx;
  fx.Assign(picture.get());
  EXPECT_EQ(Pixels(fx), (std::vector<std::uint32_t>{0xFFFF0000, 0xFF000000, 0xFF0000FF}));
}

}  // namespace
