// Bitmap resources: a file header is put in front of the resource bytes and the BMP reader
// does the rest, so resources and files share one decoder.
#include "platform/vcl/BitmapResource.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/ResourceStream.h"
#include "platform/vcl/BmpCodec.h"

namespace {

// Where the pixels start, counted from the information header: the header, its bit masks
// and the colour table.
std::uint64_t PixelOffset(const TByteReader& in) {
  const std::uint32_t headerSize = in.U32(0);
  if (headerSize == 12) {
    const unsigned bits = in.U16(10);
    return 12 + (bits <= 8 ? 3ull << bits : 0);
  }
  if (headerSize < 40) in.Fail("the information header is too small");
  const unsigned bits = in.U16(14);
  const std::uint32_t compression = in.U32(16);
  std::uint64_t colors = in.U32(32);
  if (colors == 0 && bits <= 8) colors = 1ull << bits;
  std::uint64_t masks = 0;
  if (headerSize == 40 && compression == BI_BITFIELDS) masks = 12;
  if (headerSize == 40 && compression == BI_ALPHABITFIELDS) masks = 16;
  return headerSize + masks + colors * 4;
}

}  // namespace

TDib ReadBitmapResource(HMODULE Instance, const String& ResName) {
  TResourceStream stream(Instance, ResName, RT_BITMAP);
  const std::size_t size = std::size_t(stream.Size());
  TByteReader in(stream.Memory(), size, "Bitmap resource");
  const std::uint64_t pixelAt = 14 + PixelOffset(in);
  if (pixelAt > 0xFFFFFFFFu) in.Fail("the colour table is too large");
  std::vector<std::uint8_t> file;
  file.reserve(14 + size);
  PutU16(file, 0x4D42);  // "BM"
  PutU32(file, std::uint32_t(14 + size));
  PutU32(file, 0);
  PutU32(file, std::uint32_t(pixelAt));
  file.insert(file.end(), stream.Memory(), stream.Memory() + size);
  return ReadBmp(file.data(), file.size());
}

void LoadBitmapFromResourceName(TBitmap* Bitmap, HMODULE Instance, const String& ResName) {
  Bitmap->LoadFromDib(ReadBitmapResource(Instance, ResName));
}

HBITMAP LoadBitmap(HINSTANCE Instance, const char* Name) {
  if (!Name) return HBITMAP();
  TDib dib;
  try {
    dib = ReadBitmapResource(Instance, IS_INTRESOURCE(Name) ? ResourceIdOf(Name).Text() : String(Name));
  } catch (const Exception&) {
    return HBITMAP();
  }
  HBITMAP bitmap = CreateCompatibleBitmap(HDC(), dib.Width, dib.Height);  // the screen's format
  if (!bitmap) return HBITMAP();
  std::vector<std::uint32_t> pixels = dib.ToBgra();
  for (std::uint32_t& p : pixels) p &= 0x00FFFFFF;  // a device bitmap has no alpha
  SetBitmapBits(bitmap, DWORD(pixels.size() * 4), pixels.data());
  return bitmap;
}
