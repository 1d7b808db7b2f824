// Icon file reading and writing: the directory, BMP entries with AND masks, PNG entries.
#include "platform/vcl/IcoCodec.h"

#include "platform/vcl/BmpCodec.h"
#include "platform/vcl/CodecBytes.h"
#include "platform/vcl/DecodeLimits.h"
#include "platform/vcl/PngCodec.h"

namespace {

// Converts between icon files and lists of 32-bit images. Reading checks the directory first, then
// gives each entry's bytes to the PNG reader or to the BMP path, which turns the AND mask into
// alpha. The decoded list can then be ranked to choose one picture. Writing goes the other way and
// stores every image as a 32-bit BMP body with a mask, so PNG entries are read but not written.
const char* const kWhat = "Icon image";

TIconEntry ReadBmpEntry(const TByteReader& in) {
  std::size_t maskAt = 0;
  TDib stored = ReadIconDib(in, 0, maskAt);
  TIconEntry entry;
  entry.BitCount = stored.BitCount;
  entry.Image = TDib::FromBgra(stored.Width, stored.Height, stored.ToBgra().data());
  bool hasAlpha = false;
  // Only a 32-bit entry can carry alpha, in every fourth byte. If all those bytes are 0 the
  // channel is taken as unused and the mask decides; one nonzero byte is enough to trust it.
  if (stored.BitCount == 32) {
    for (std::size_t i = 3; i < entry.Image.Bits.size() && !hasAlpha; i += 4) {
      hasAlpha = entry.Image.Bits[i] != 0;
    }
  }
  if (hasAlpha) return entry;  // the alpha channel wins over the mask, which may be missing
  TDib mask;
  mask.Allocate(stored.Width, stored.Height, 1);
  if (!in.Has(maskAt, static_cast<std::uint64_t>(mask.Stride()) * mask.Height)) {
    in.Fail("AND mask is truncated");
  }
  for (int y = 0; y < mask.Height; ++y) {
    auto* px = reinterpret_cast<std::uint32_t*>(entry.Image.ScanLine(y));
    // Mask rows are stored bottom up, so in a 32-row mask image row 0 comes from stored row 31.
    const std::uint8_t* bits = in.Data() + maskAt + static_cast<std::size_t>(mask.Height - 1 - y) * mask.Stride();
    for (int x = 0; x < mask.Width; ++x) {
      // The leftmost pixel is the highest bit: x = 10 reads byte 1, bit 5.
      bool clear = (bits[x >> 3] >> (7 - (x & 7))) & 1;
      // A set mask bit clears the colour as well as the alpha; an unset bit makes the pixel fully
      // opaque.
      px[x] = clear ? 0 : (px[x] | 0xFF000000u);
    }
  }
  return entry;
}

}  // namespace

bool IsIcoData(const std::uint8_t* data, std::size_t size) {
  return size >= 6 && data[0] == 0 && data[1] == 0 && (data[2] == 1 || data[2] == 2) && data[3] == 0;
}

std::vector<TIconEntry> ReadIco(const std::uint8_t* data, std::size_t size) {
  TByteReader in(data, size, kWhat);
  if (!IsIcoData(data, size)) in.Fail("no icon directory");
  std::uint16_t count = in.U16(4);
  if (count == 0) in.Fail("the directory lists no images");
  // The whole directory, 16 bytes per entry after the 6-byte header, must be present before the
  // loop reads from it.
  in.Need(6, std::uint64_t(count) * 16);
  std::vector<TIconEntry> entries;
  std::int64_t pixels = 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    std::size_t at = 6 + std::size_t(i) * 16;
    std::uint32_t bytes = in.U32(at + 8);
    std::uint32_t offset = in.U32(at + 12);
    if (!in.Has(offset, bytes)) in.Fail("image data lies outside the file");
    // The sub-reader covers just this entry's bytes, so positions inside the image count from its
    // own start.
    TByteReader sub(data + offset, bytes, kWhat);
    // The data itself decides the format; the sizes and depth given in the directory are not
    // consulted.
    if (IsPngData(sub.Data(), sub.Size())) {
      TIconEntry entry;
      entry.Image = ReadPng(sub.Data(), sub.Size());
      entry.BitCount = 32;
      entry.Png = true;
      entries.push_back(std::move(entry));
    } else {
      entries.push_back(ReadBmpEntry(sub));
    }
    // Entries may share their data, so together they keep to the budget of the whole file.
    pixels += std::int64_t(entries.back().Image.Width) * entries.back().Image.Height;
    if (!FitsDecodeBudget(pixels, 1, size, DecodeLimits::PngPixelsPerByte)) {
      in.Fail("its images together are too large for the file");
    }
  }
  return entries;
}

// On a full tie the earlier entry stays. An empty list also gives 0, so the caller must check for
// entries before indexing.
std::size_t BestIconEntry(const std::vector<TIconEntry>& entries) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const TDib& a = entries[i].Image;
    const TDib& b = entries[best].Image;
    std::int64_t areaA = std::int64_t(a.Width) * a.Height, areaB = std::int64_t(b.Width) * b.Height;
    if (areaA > areaB || (areaA == areaB && entries[i].BitCount > entries[best].BitCount)) best = i;
  }
  return best;
}

std::vector<std::uint8_t> WriteIco(const std::vector<TDib>& images) {
  if (images.empty() || images.size() > 0xFFFF) throw EInvalidGraphic("Cannot write an icon without images");
  std::vector<std::vector<std::uint8_t>> bodies;
  for (const TDib& image : images) {
    if (image.Empty() || image.Width > 256 || image.Height > 256) {
      throw EInvalidGraphic("Icon images must be 1 to 256 pixels on a side");
    }
    std::vector<std::uint32_t> px = image.ToBgra();
    TDib mask;
    mask.Allocate(image.Width, image.Height, 1);
    std::vector<std::uint8_t> body;
    PutU32(body, 40);
    PutU32(body, static_cast<std::uint32_t>(image.Width));
    // The header's height counts the colour rows and the mask rows together: a 32-pixel image
    // writes 64.
    PutU32(body, static_cast<std::uint32_t>(image.Height * 2));
    PutU16(body, 1);
    PutU16(body, 32);
    // Sixteen bytes are written so far; these six zero fields add 24 and complete the 40-byte
    // header.
    for (int i = 0; i < 6; ++i) PutU32(body, 0);
    for (int y = image.Height - 1; y >= 0; --y) {
      for (int x = 0; x < image.Width; ++x) {
        std::uint32_t v = px[static_cast<std::size_t>(y) * image.Width + x];
        PutU32(body, v);
        // Only fully transparent pixels enter the mask; partly transparent ones rely on the alpha
        // channel.
        if ((v >> 24) == 0) mask.SetIndex(x, y, 1);
      }
    }
    for (int y = image.Height - 1; y >= 0; --y) {
      body.insert(body.end(), mask.ScanLine(y), mask.ScanLine(y) + mask.Stride());
    }
    bodies.push_back(std::move(body));
  }
  std::vector<std::uint8_t> out;
  PutU16(out, 0);
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint32_t>(images.size()));
  // The first body starts right after the directory, at byte 38 for two images. The bodies must be
  // appended in directory order for these offsets to hold.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    out.push_back(static_cast<std::uint8_t>(images[i].Width & 0xFF));  // 256 is written as 0
    out.push_back(static_cast<std::uint8_t>(images[i].Height & 0xFF));
    out.push_back(0);
    out.push_back(0);
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, static_cast<std::uint32_t>(bodies[i].size()));
    PutU32(out, offset);
    offset += static_cast<std::uint32_t>(bodies[i].size());
  }
  for (const auto& body : bodies) out.insert(out.end(), body.begin(), body.end());
  return out;
}
