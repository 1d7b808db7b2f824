// 8-bit PCX images: the 128-byte header, run-length or raw pixel data, and the 256-colour
// palette at the end of the stream (or the platform's default palette for version 3).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/DecodeLimits.h"
#include "platform/vcl/Dib.h"

namespace {

constexpr int PcxHeaderSize = 128;
constexpr int PcxPaletteSize = 768;

[[noreturn]] void Invalid(const char* reason) {
  throw EInvalidGraphic(Format("PCX image is not valid: %s", reason));
}

unsigned U16(const BYTE* p) { return unsigned(p[0]) | (unsigned(p[1]) << 8); }

std::vector<std::uint32_t> DefaultPalette() {
  HPALETTE palette(GetStockObject(DEFAULT_PALETTE));
  std::vector<PALETTEENTRY> entries(GetPaletteEntries(palette, 0, 0, nullptr));
  GetPaletteEntries(palette, 0, UINT(entries.size()), entries.data());
  std::vector<std::uint32_t> table;
  for (const PALETTEENTRY& e : entries)
    table.push_back((std::uint32_t(e.peRed) << 16) | (std::uint32_t(e.peGreen) << 8) | e.peBlue);
  return table;
}

// The 768 bytes after the marker byte at size - 769, read without moving the stream.
std::vector<std::uint32_t> TrailingPalette(TStream* Stream) {
  const std::int64_t at = Stream->Size() - (PcxPaletteSize + 1);
  if (at < 0) Invalid("the stream is too short for the 256-colour palette");
  const std::int64_t back = Stream->Position();
  BYTE bytes[PcxPaletteSize + 1];
  Stream->SetPosition(at);
  Stream->ReadBuffer(bytes, sizeof bytes);
  Stream->SetPosition(back);
  std::vector<std::uint32_t> table(256);
  for (int i = 0; i < 256; ++i) {
    const BYTE* rgb = bytes + 1 + 3 * i;
    table[i] = (std::uint32_t(rgb[0]) << 16) | (std::uint32_t(rgb[1]) << 8) | rgb[2];
  }
  return table;
}

// Expands run-length data into `out`: a byte of 192 or more repeats the next byte (its low
// six bits times, cut to the room left); input that ends early leaves the rest zero.
void ExpandRle(const std::vector<BYTE>& in, std::vector<BYTE>& out) {
  std::size_t o = 0;
  for (std::size_t i = 0; o < out.size() && i < in.size();) {
    BYTE b = in[i++];
    if (b < 192) {
      out[o++] = b;
      continue;
    }
    if (i >= in.size()) break;
    std::size_t count = std::min<std::size_t>(b & 63, out.size() - o);
    std::fill_n(out.begin() + std::ptrdiff_t(o), count, in[i++]);
    o += count;
  }
}

}  // namespace

void TQelFxBitmap::LoadFromPcxStream(TStream* Stream) {
  BYTE header[PcxHeaderSize] = {};
  const std::int64_t got = Stream->Read(header, PcxHeaderSize);
  if (got < 1 || (header[0] != 10 && header[0] != 205)) return;  // not a PCX image: unchanged
  if (got < PcxHeaderSize) Invalid("the header is truncated");
  const std::int64_t remaining = std::max<std::int64_t>(0, Stream->Size() - Stream->Position());

  TDib dib;
  dib.Palette = header[1] == 3 ? DefaultPalette() : TrailingPalette(Stream);
  const std::int64_t width = std::int64_t(U16(header + 8)) - U16(header + 4) + 1;
  const std::int64_t height = std::int64_t(U16(header + 10)) - U16(header + 6) + 1;
  const std::int64_t lineSize = std::int64_t(header[65]) * U16(header + 66);
  if (width <= 0 || height <= 0) Invalid("the image has no pixels");
  if (lineSize < width) Invalid("a line holds fewer bytes than the image is wide");
  // The stored lines, padding included, are what the stream's data must account for.
  CheckDecodeBudget(lineSize, height, std::size_t(remaining), DecodeLimits::PcxBytesPerByte, "PCX image");
  CheckImageSize(width, height, "PCX image");
  const std::int64_t dataSize = height * lineSize;

  std::vector<BYTE> data(static_cast<std::size_t>(dataSize), 0);
  if (header[2] == 1) {
    std::vector<BYTE> packed(static_cast<std::size_t>(remaining));
    packed.resize(std::size_t(Stream->Read(packed.data(), remaining)));
    ExpandRle(packed, data);
  } else {
    // Pixel data shorter than declared leaves the missing rows at index 0.
    Stream->Read(data.data(), std::min(remaining, dataSize));
  }

  dib.Allocate(int(width), int(height), 8);
  for (int y = 0; y < dib.Height; ++y)
    std::copy_n(data.begin() + std::ptrdiff_t(y * lineSize), width, dib.ScanLine(y));
  TBitmap picture;
  picture.LoadFromDib(dib);
  Assign(&picture);
}
