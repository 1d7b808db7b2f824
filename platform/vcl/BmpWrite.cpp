// BMP writing: a file header, a 40-byte information header, the colour table and bottom-up
// rows, uncompressed, as 5-6-5 bitfields or run-length encoded.
#include "platform/vcl/BmpCodec.h"

namespace {

// The table written for a paletted raster that has none: a grey ramp over the depth.
std::vector<std::uint32_t> ColorTable(const TDib& dib) {
  if (dib.BitCount > 8) return {};
  std::size_t full = std::size_t(1) << dib.BitCount;
  if (!dib.Palette.empty()) {
    // Entries beyond what the depth can index are dropped, so a 4-bit raster writes at most 16.
    return std::vector<std::uint32_t>(dib.Palette.begin(),
                                      dib.Palette.begin() + std::min(full, dib.Palette.size()));
  }
  std::vector<std::uint32_t> grey(full);
  for (std::size_t i = 0; i < full; ++i) {
    // Spreads the indices evenly from black to white: at 4 bits the step is 17, so index 5 gives
    // 85, or 0x555555; at 1 bit the two entries are 0 and 255.
    std::uint32_t v = static_cast<std::uint32_t>(i * 255 / (full - 1));
    grey[i] = v | (v << 8) | (v << 16);
  }
  return grey;
}

}  // namespace

std::vector<std::uint8_t> WriteBmp(const TDib& dib, bool rle) {
  if (dib.Empty()) throw EInvalidGraphic("Cannot write an empty bitmap");
  // A request for run-length coding at any other depth is ignored and plain rows are written.
  rle = rle && (dib.BitCount == 4 || dib.BitCount == 8);
  std::vector<std::uint32_t> table = ColorTable(dib);
  std::uint32_t compression = rle ? (dib.BitCount == 4 ? BI_RLE4 : BI_RLE8)
                              : (dib.BitCount == 16 && dib.Rgb565) ? BI_BITFIELDS : BI_RGB;
  std::vector<std::uint8_t> pixels;  // run-length data; plain rows go straight to the file
  // Encoded ahead of the headers because they store the length of the pixel data and of the whole
  // file.
  if (rle) EncodeBmpRle(dib, pixels);
  const std::size_t pixelBytes = rle ? pixels.size() : dib.Bits.size();
  // Doubles as the offset of the pixels. A 24-bit file has 54 bytes here, a 5-6-5 file 66 with its
  // three masks, and an 8-bit file with a full table 54 + 1024 = 1078.
  std::uint32_t headerBytes = 14 + 40 + (compression == BI_BITFIELDS ? 12 : 0) +
                              static_cast<std::uint32_t>(table.size() * 4);
  std::uint64_t fileSize = std::uint64_t(headerBytes) + pixelBytes;
  // The file header holds the size in 32 bits, so a larger sum must be refused before the casts
  // below cut it short.
  if (fileSize > 0xFFFFFFFFu) throw EInvalidGraphic("Bitmap is too large for a BMP file");
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(fileSize));
  out.push_back('B');
  out.push_back('M');
  PutU32(out, static_cast<std::uint32_t>(fileSize));
  PutU32(out, 0);
  PutU32(out, headerBytes);
  PutU32(out, 40);
  PutU32(out, static_cast<std::uint32_t>(dib.Width));
  PutU32(out, static_cast<std::uint32_t>(dib.Height));
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint32_t>(dib.BitCount));
  PutU32(out, compression);
  PutU32(out, static_cast<std::uint32_t>(pixelBytes));
  PutU32(out, 3780);  // 96 dots per inch
  PutU32(out, 3780);
  std::size_t full = dib.BitCount <= 8 ? std::size_t(1) << dib.BitCount : 0;
  // A count of 0 stands for a full table, so only a shorter one is given by number: 10 entries at
  // 8 bits write 10. Above 8 bits both sides are 0.
  PutU32(out, table.size() == full ? 0 : static_cast<std::uint32_t>(table.size()));
  PutU32(out, 0);
  // After a 40-byte header the masks come first, in the order red, green, blue, and the colour
  // table follows them.
  if (compression == BI_BITFIELDS) {
    PutU32(out, 0xF800);
    PutU32(out, 0x07E0);
    PutU32(out, 0x001F);
  }
  for (std::uint32_t entry : table) PutU32(out, entry & 0x00FFFFFF);
  if (rle) {
    out.insert(out.end(), pixels.begin(), pixels.end());
  } else {
    // The height was written as positive, which means bottom row first, so the rows go out from
    // last to first.
    for (int y = dib.Height - 1; y >= 0; --y) out.insert(out.end(), dib.ScanLine(y), dib.ScanLine(y) + dib.Stride());
  }
  return out;
}
