// Run-length coding of BMP pixel data (BI_RLE8, BI_RLE4 and OS/2's 24-bit RLE): decoding with
// every run, delta and literal checked against the image and the data, and a simple encoder
// for writing 4- and 8-bit rasters.
#include <algorithm>

#include "platform/vcl/BmpCodec.h"

namespace {

// The index stored at position i of a literal run: bytes for RLE8, nibbles for RLE4.
std::uint8_t LiteralIndex(const std::uint8_t* bytes, int i, bool nibbles) {
  if (!nibbles) return bytes[i];
  return (i & 1) ? (bytes[i >> 1] & 0x0F) : (bytes[i >> 1] >> 4);
}

}  // namespace

void DecodeBmpRle(const TByteReader& in, std::size_t at, TDib& dib) {
  const bool nibbles = dib.BitCount == 4;
  const std::size_t pixelBytes = dib.BitCount == 24 ? 3 : 1;  // a colour (24 bits) or an index
  std::int64_t x = 0;
  std::int64_t row = 0;  // counted from the bottom
  std::size_t pos = at;
  auto checkRun = [&](std::int64_t count) {
    if (row >= dib.Height || x + count > dib.Width) in.Fail("run-length data runs past the image");
  };
  const std::size_t stride = static_cast<std::size_t>(dib.Stride());
  // Only called after checkRun, so the row and column are inside the image.
  auto line = [&] { return dib.Bits.data() + static_cast<std::size_t>(dib.Height - 1 - row) * stride; };
  auto putIndex = [&](std::uint8_t index) {
    std::uint8_t* l = line();
    if (!nibbles) {
      l[x] = index;
    } else if (x & 1) {
      l[x >> 1] = static_cast<std::uint8_t>((l[x >> 1] & 0xF0) | index);
    } else {
      l[x >> 1] = static_cast<std::uint8_t>((l[x >> 1] & 0x0F) | (index << 4));
    }
    ++x;
  };
  auto putColour = [&](const std::uint8_t* bgr) {
    std::copy(bgr, bgr + 3, line() + 3 * x);
    ++x;
  };
  for (;;) {
    if (!in.Has(pos, 2)) in.Fail("run-length data ends before its end marker");
    const std::uint8_t count = in.U8(pos);
    if (count > 0) {  // a run of one colour or index (two alternating indices at 4 bits)
      if (!in.Has(pos + 1, pixelBytes)) in.Fail("run-length data ends before its end marker");
      const std::uint8_t* value = in.Data() + pos + 1;
      checkRun(count);
      for (int i = 0; i < count; ++i) {
        if (pixelBytes == 3) {
          putColour(value);
        } else {
          putIndex(nibbles ? ((i & 1) ? (*value & 0x0F) : (*value >> 4)) : *value);
        }
      }
      pos += 1 + pixelBytes;
      continue;
    }
    const std::uint8_t value = in.U8(pos + 1);
    pos += 2;
    if (value == 0) {  // end of line
      x = 0;
      ++row;
    } else if (value == 1) {  // end of bitmap
      return;
    } else if (value == 2) {  // delta
      if (!in.Has(pos, 2)) in.Fail("run-length data ends before its end marker");
      x += in.U8(pos);
      row += in.U8(pos + 1);
      pos += 2;
      if (x > dib.Width || row > dib.Height) in.Fail("run-length delta moves past the image");
    } else {  // literal run of `value` pixels, padded to a 16-bit boundary
      checkRun(value);
      const std::size_t bytes = nibbles ? (value + 1u) / 2 : value * pixelBytes;
      if (!in.Has(pos, bytes)) in.Fail("run-length data ends inside a literal run");
      for (int i = 0; i < value; ++i) {
        if (pixelBytes == 3) {
          putColour(in.Data() + pos + 3 * i);
        } else {
          putIndex(LiteralIndex(in.Data() + pos, i, nibbles));
        }
      }
      pos += (bytes + 1) & ~std::size_t(1);
    }
  }
}

namespace {

void EmitRun(std::vector<std::uint8_t>& out, int count, std::uint8_t index, bool nibbles) {
  out.push_back(static_cast<std::uint8_t>(count));
  out.push_back(nibbles ? static_cast<std::uint8_t>((index << 4) | index) : index);
}

void EmitLiteral(std::vector<std::uint8_t>& out, const TDib& dib, int y, int x, int count,
                 bool nibbles) {
  out.push_back(0);
  out.push_back(static_cast<std::uint8_t>(count));
  std::size_t start = out.size();
  for (int i = 0; i < count; ++i) {
    std::uint8_t index = dib.Index(x + i, y);
    if (!nibbles) {
      out.push_back(index);
    } else if ((i & 1) == 0) {
      out.push_back(static_cast<std::uint8_t>(index << 4));
    } else {
      out.back() |= index;
    }
  }
  if ((out.size() - start) & 1) out.push_back(0);
}

void EncodeRow(const TDib& dib, int y, bool nibbles, std::vector<std::uint8_t>& out) {
  const int w = dib.Width;
  int x = 0;
  while (x < w) {
    std::uint8_t v = dib.Index(x, y);
    int run = 1;
    while (x + run < w && run < 255 && dib.Index(x + run, y) == v) ++run;
    if (run >= 2) {
      EmitRun(out, run, v, nibbles);
      x += run;
      continue;
    }
    // A stretch of pixels that each differ from the next one.
    int n = 1;
    while (x + n < w && n < 255 && !(x + n + 1 < w && dib.Index(x + n, y) == dib.Index(x + n + 1, y))) ++n;
    if (n >= 3) {
      EmitLiteral(out, dib, y, x, n, nibbles);
    } else {
      for (int i = 0; i < n; ++i) EmitRun(out, 1, dib.Index(x + i, y), nibbles);
    }
    x += n;
  }
}

}  // namespace

void EncodeBmpRle(const TDib& dib, std::vector<std::uint8_t>& out) {
  const bool nibbles = dib.BitCount == 4;
  for (int y = dib.Height - 1; y >= 0; --y) {
    EncodeRow(dib, y, nibbles, out);
    out.push_back(0);
    out.push_back(y == 0 ? 1 : 0);
  }
}
