// Bitmap resources: the BMP reader decodes the resource bytes from their information header
// on, so resources and files share one decoder and its header handling.
#include "platform/vcl/BitmapResource.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/ResourceStream.h"
#include "platform/vcl/BmpCodec.h"

TDib ReadBitmapResource(HMODULE Instance, const String& ResName) {
  TResourceStream stream(Instance, ResName, RT_BITMAP);
  return ReadPackedBmp(stream.Memory(), std::size_t(stream.Size()), "Bitmap resource");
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
