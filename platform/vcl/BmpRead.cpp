// BMP reading: file and information headers (Windows, OS/2 1.x and 2.x), colour tables,
// uncompressed and bitfield pixels.
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/vcl/BmpCodec.h"
#include "platform/vcl/DecodeLimits.h"

namespace {

const char* const kWhat = "Bitmap image";

struct TInfo {
  std::uint32_t HeaderSize = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;  // positive: rows stored bottom row first
  int BitCount = 0;
  std::uint32_t Compression = BI_RGB;
  std::uint32_t ColorsUsed = 0;
  std::uint32_t Masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  bool TopDown = false;
  bool Core = false;                      // the 12-byte header, which has no colour count
  std::size_t TableAt = 0;                // colour table offset
};

// Windows information headers; every other size from 16 to 64 bytes is an OS/2 2.x header,
// whose first 40 bytes have the same fields (those it leaves out count as 0).
bool IsWindowsHeader(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}
bool IsOs2Header(std::uint32_t size) { return size >= 16 && size <= 64 && !IsWindowsHeader(size); }

// The stored compression as one of BI_RGB, BI_RLE8, BI_RLE4, BI_BITFIELDS, BI_ALPHABITFIELDS or
// BmpRle24. OS/2 2.x gives 3 and 4 other meanings; a 40-byte header may be of either kind, so
// its depth (and the data, for 4) tells them apart. `pixelAt` is 0 where it is not known.
std::uint32_t ResolveCompression(const TByteReader& in, std::uint32_t headerSize, const TInfo& info,
                                 std::size_t pixelAt) {
  const bool os2 = IsOs2Header(headerSize);
  switch (info.Compression) {
    case BI_RGB: case BI_RLE8: case BI_RLE4: return info.Compression;
    case BI_BITFIELDS:
      if (info.BitCount == 1 && (os2 || headerSize == 40)) in.Fail("Huffman-coded 1-bit pictures are not supported");
      if (os2) break;
      return BI_BITFIELDS;
    case BI_JPEG: {
      const bool jpegData = pixelAt != 0 && in.Has(pixelAt, 2) && in.U8(pixelAt) == 0xFF && in.U8(pixelAt + 1) == 0xD8;
      if ((os2 || headerSize == 40) && !jpegData) {
        if (info.BitCount != 24) in.Fail("24-bit run-length data needs 24 bits per pixel");
        return BmpRle24;
      }
      in.Fail("embedded JPEG data is not supported");
    }
    case BI_PNG: in.Fail("embedded PNG data is not supported");
    case BI_ALPHABITFIELDS:
      if (!os2) return BI_ALPHABITFIELDS;
      break;
  }
  in.Fail("unsupported compression");
}

// The header's fields as stored; CheckInfo resolves and checks them.
TInfo ReadHeader(const TByteReader& in, std::size_t at) {
  TInfo info;
  const std::uint32_t headerSize = in.U32(at);
  info.HeaderSize = headerSize;
  std::uint32_t headerBytes = headerSize;  // with the masks that follow some headers
  if (headerSize == 12) {
    info.Width = in.U16(at + 4);
    info.Height = in.U16(at + 6);
    if (in.U16(at + 8) != 1) in.Fail("plane count is not 1");
    info.BitCount = in.U16(at + 10);
    info.Core = true;
  } else if (IsWindowsHeader(headerSize) || IsOs2Header(headerSize)) {
    in.Need(at, headerSize);
    auto field = [&](std::uint32_t offset) { return offset + 4 <= headerSize ? in.U32(at + offset) : 0u; };
    info.Width = in.S32(at + 4);
    info.Height = in.S32(at + 8);
    if (in.U16(at + 12) != 1) in.Fail("plane count is not 1");
    info.BitCount = in.U16(at + 14);
    info.Compression = field(16);
    info.ColorsUsed = field(32);
    int maskCount = 0;
    if (IsWindowsHeader(headerSize)) {
      maskCount = headerSize >= 56 ? 4 : headerSize >= 52 ? 3 : 0;
      if (headerSize == 40 && info.Compression == BI_BITFIELDS) maskCount = 3;
      if (headerSize == 40 && info.Compression == BI_ALPHABITFIELDS) maskCount = 4;
    }
    for (int i = 0; i < maskCount; ++i) info.Masks[i] = in.U32(at + 40 + 4 * i);
    if (maskCount > 0) headerBytes = std::max<std::uint32_t>(headerSize, 40 + 4 * maskCount);
  } else {
    in.Fail("unsupported information header size");
  }
  info.TableAt = at + headerBytes;
  if (info.Height < 0) {
    info.TopDown = true;
    info.Height = -info.Height;
  }
  return info;
}

// Depth, compression and size as the reader accepts them; `pixelAt` is 0 where it is not known.
void CheckInfo(const TByteReader& in, TInfo& info, std::size_t pixelAt) {
  switch (info.BitCount) {
    case 1: case 2: case 4: case 8: case 16: case 24: case 32: break;
    case 64: in.Fail("64-bit pictures are not supported");
    default: in.Fail("unsupported bit depth");
  }
  info.Compression = ResolveCompression(in, info.HeaderSize, info, pixelAt);
  switch (info.Compression) {
    case BI_RLE8:
      if (info.BitCount != 8) in.Fail("BI_RLE8 needs 8 bits per pixel");
      break;
    case BI_RLE4:
      if (info.BitCount != 4) in.Fail("BI_RLE4 needs 4 bits per pixel");
      break;
    case BI_BITFIELDS: case BI_ALPHABITFIELDS:
      if (info.BitCount != 16 && info.BitCount != 32) in.Fail("bitfields need 16 or 32 bits");
      break;
  }
  if (info.TopDown && IsBmpRle(info.Compression)) in.Fail("run-length data cannot be top-down");
  if (info.Width <= 0 || info.Height <= 0) in.Fail("width or height is not positive");
}

TInfo ReadInfo(const TByteReader& in, std::size_t at, std::size_t pixelAt) {
  TInfo info = ReadHeader(in, at);
  CheckInfo(in, info, pixelAt);
  return info;
}

// The colour table entries the header declares (a core header's table is always full).
std::uint64_t DeclaredColors(const TInfo& info) {
  if (info.BitCount > 8) return info.ColorsUsed;
  return info.Core || info.ColorsUsed == 0 ? 1ull << info.BitCount : info.ColorsUsed;
}

// Where the pixels of a bitmap without a file header start: right after its colour table.
// After a longer header the entries are 4 bytes, or 3 when the uncompressed rows do not fit
// after 4-byte ones but end exactly with the data after 3-byte ones (a file tells them apart
// by its pixels' offset instead).
std::size_t PackedPixelOffset(const TByteReader& in, const TInfo& info) {
  const std::uint64_t colors = DeclaredColors(info);
  if (info.Core) return info.TableAt + colors * 3;
  const std::uint64_t fourByte = info.TableAt + colors * 4;
  if (info.BitCount > 8 || info.Compression != BI_RGB) return fourByte;
  // At up to 8 bits per pixel and 2^31 pixels a side the rows' size fits in 64 bits.
  const std::uint64_t width = static_cast<std::uint64_t>(std::max<std::int64_t>(info.Width, 0));
  const std::uint64_t stride = (width * info.BitCount + 31) / 32 * 4;
  const std::uint64_t rows = stride * static_cast<std::uint64_t>(info.Height);
  const std::uint64_t threeByte = info.TableAt + colors * 3;
  return !in.Has(fourByte, rows) && in.Size() == threeByte + rows ? threeByte : fourByte;
}

// Reads the colour table into dib.Palette; returns the offset just past it. A table that
// declares more entries than the depth can index gives only those; where the pixels' offset is
// known (`pixelAt`), it tells a smaller core table and 3-byte entries after a longer header.
std::size_t ReadColorTable(const TByteReader& in, const TInfo& info, std::size_t pixelAt, TDib& dib) {
  if (info.BitCount > 8) return info.TableAt + static_cast<std::size_t>(info.ColorsUsed) * 4;
  const std::uint64_t full = 1u << info.BitCount;
  std::uint64_t count = DeclaredColors(info);
  const std::uint64_t room = pixelAt > info.TableAt ? pixelAt - info.TableAt : 0;
  std::uint64_t entrySize = info.Core ? 3 : 4;
  if (info.Core && room > 0) count = std::min(count, room / 3);
  if (pixelAt != 0 && !info.Core && room < count * 4 && room >= count * 3) entrySize = 3;
  const std::uint64_t used = std::min(count, full);
  if (!in.Has(info.TableAt, used * entrySize)) in.Fail("colour table lies outside the file");
  dib.Palette.resize(used);
  for (std::size_t i = 0; i < used; ++i) {
    const std::uint8_t* e = in.Data() + info.TableAt + i * entrySize;
    dib.Palette[i] = e[0] | (e[1] << 8) | (static_cast<std::uint32_t>(e[2]) << 16);
  }
  return info.TableAt + static_cast<std::size_t>(count * entrySize);
}

// One channel of a bitfield pixel widened to 8 bits.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  int shift = std::countr_zero(mask);
  std::uint64_t max = mask >> shift;
  std::uint64_t v = (value & mask) >> shift;
  return static_cast<std::uint32_t>((v * 255 + max / 2) / max);
}

// Rewrites a 16- or 32-bit raster with arbitrary masks as plain 32-bit BGRA.
void ApplyMasks(const std::uint32_t masks[4], TDib& dib) {
  TDib out;
  out.Allocate(dib.Width, dib.Height, 32);
  int bytes = dib.BitCount / 8;
  for (int y = 0; y < dib.Height; ++y) {
    const std::uint8_t* src = dib.ScanLine(y);
    auto* dst = reinterpret_cast<std::uint32_t*>(out.ScanLine(y));
    for (int x = 0; x < dib.Width; ++x, src += bytes) {
      std::uint32_t v = src[0] | (src[1] << 8);
      if (bytes == 4) v |= (src[2] << 16) | (static_cast<std::uint32_t>(src[3]) << 24);
      dst[x] = Channel(v, masks[2]) | (Channel(v, masks[1]) << 8) | (Channel(v, masks[0]) << 16) |
               (Channel(v, masks[3]) << 24);
    }
  }
  dib = std::move(out);
}

// Keeps 16- and 32-bit pixels as stored where their masks are the usual ones.
void ResolveMasks(const TInfo& info, TDib& dib) {
  const std::uint32_t* m = info.Masks;
  if (info.Compression != BI_BITFIELDS && info.Compression != BI_ALPHABITFIELDS) return;
  if (info.BitCount == 16) {
    if (m[0] == 0xF800 && m[1] == 0x07E0 && m[2] == 0x001F && m[3] == 0) {
      dib.Rgb565 = true;
      return;
    }
    if (m[0] == 0x7C00 && m[1] == 0x03E0 && m[2] == 0x001F && m[3] == 0) return;
  } else if (m[0] == 0xFF0000 && m[1] == 0xFF00 && m[2] == 0xFF &&
             (m[3] == 0 || m[3] == 0xFF000000u)) {
    return;
  }
  ApplyMasks(m, dib);
}

// Rows as stored; 2-bit indices are widened into the 4-bit raster.
void ReadRows(const TByteReader& in, std::size_t at, const TInfo& info, TDib& dib) {
  const std::uint64_t stride = static_cast<std::uint64_t>(TDib::StrideFor(dib.Width, info.BitCount));
  if (!in.Has(at, stride * dib.Height)) in.Fail("pixel data is truncated");
  for (int row = 0; row < dib.Height; ++row) {
    const int y = info.TopDown ? row : dib.Height - 1 - row;
    const std::uint8_t* src = in.Data() + at + row * stride;
    if (info.BitCount != 2) {
      std::memcpy(dib.ScanLine(y), src, stride);
      continue;
    }
    for (int x = 0; x < dib.Width; ++x) dib.SetIndex(x, y, (src[x >> 2] >> (6 - 2 * (x & 3))) & 3);
  }
}

// Everything after the headers: sizes the raster and reads its table and pixels. Pixels start
// at `pixelAt`, or right after the colour table when it is 0; `rowsEnd` receives the offset
// just past uncompressed rows.
TDib ReadBody(const TByteReader& in, const TInfo& info, std::size_t pixelAt, std::size_t& rowsEnd) {
  CheckImageSize(info.Width, info.Height, kWhat);
  TDib dib;
  std::size_t tableEnd = ReadColorTable(in, info, pixelAt, dib);
  if (pixelAt == 0) pixelAt = tableEnd;
  if (pixelAt > in.Size()) in.Fail("pixel data offset lies outside the file");
  const bool rle = IsBmpRle(info.Compression);
  // Uncompressed rows must all be present before anything of their size is allocated.
  std::uint64_t rowBytes = static_cast<std::uint64_t>(TDib::StrideFor(static_cast<int>(info.Width), info.BitCount)) *
                           static_cast<std::uint64_t>(info.Height);
  if (!rle && !in.Has(pixelAt, rowBytes)) in.Fail("pixel data is truncated");
  if (rle) CheckDecodeBudget(info.Width, info.Height, in.Size() - pixelAt, DecodeLimits::BmpRlePixelsPerByte, kWhat);
  dib.Allocate(static_cast<int>(info.Width), static_cast<int>(info.Height), info.BitCount == 2 ? 4 : info.BitCount);
  if (rle) {
    DecodeBmpRle(in, pixelAt, dib);
  } else {
    ReadRows(in, pixelAt, info, dib);
    rowsEnd = pixelAt + static_cast<std::size_t>(rowBytes);
    ResolveMasks(info, dib);
  }
  return dib;
}

}  // namespace

bool IsBmpData(const std::uint8_t* data, std::size_t size) {
  return size >= 2 && data[0] == 'B' && data[1] == 'M';
}

TDib ReadBmp(const std::uint8_t* data, std::size_t size) {
  TByteReader in(data, size, kWhat);
  if (!IsBmpData(data, size)) in.Fail("no BM signature");
  std::uint32_t pixelAt = in.U32(10);
  if (pixelAt == 0) in.Fail("pixel data offset lies outside the file");
  TInfo info = ReadInfo(in, 14, pixelAt);
  std::size_t rowsEnd = 0;
  return ReadBody(in, info, pixelAt, rowsEnd);
}

TDib ReadPackedBmp(const std::uint8_t* data, std::size_t size, const char* what) {
  TByteReader in(data, size, what);
  TInfo info = ReadHeader(in, 0);
  const std::size_t pixelAt = PackedPixelOffset(in, info);
  CheckInfo(in, info, pixelAt);
  std::size_t rowsEnd = 0;
  return ReadBody(in, info, pixelAt, rowsEnd);
}

TDib ReadIconDib(const TByteReader& in, std::size_t headerAt, std::size_t& maskAt) {
  TInfo info = ReadInfo(in, headerAt, 0);
  if (info.TopDown) in.Fail("icon bitmaps cannot be top-down");
  info.Height /= 2;
  if (info.Compression != BI_RGB) in.Fail("icon bitmaps must be uncompressed");
  return ReadBody(in, info, 0, maskAt);
}
