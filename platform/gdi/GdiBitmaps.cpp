// Bitmap creation: DIB sections of 1/4/8/24/32 bits, device bitmaps (32-bit and monochrome),
// and their GetObject descriptions.
#include <cstring>
#include <new>

#include "platform/gdi/GdiBitmapFormat.h"
#include "platform/gdi/GdiDrawObjects.h"
#include "platform/gdi/Gdi.h"

namespace {

// Keeps a single bitmap below 1 GiB so that size arithmetic cannot overflow.
constexpr std::int64_t MaxBitmapBytes = std::int64_t(1) << 30;

// Takes ownership of a bitmap whose DIB fields and colour table the caller may already have set,
// and adds zeroed storage and the geometry. On a refused size or failed allocation the object is
// destroyed and no handle is created.
HBITMAP MakeBitmap(std::unique_ptr<TBitmapObject> bmp, int width, int height, int bpp, int stride,
                   bool topDown) {
  std::int64_t bytes = std::int64_t(stride) * height;
  if (bytes > MaxBitmapBytes) return 0;
  try {
    bmp->Storage.assign(std::size_t(bytes), 0);
  } catch (const std::bad_alloc&) {
    return 0;  // like a size refused above: the caller reports the failure
  }
  TSurface& s = bmp->Surface;
  // Bits points into Storage, so Storage must not be resized while the surface is in use.
  s.Bits = bmp->Storage.data();
  s.Width = width;
  s.Height = height;
  s.Stride = stride;
  s.BitsPerPixel = bpp;
  s.TopDown = topDown;
  return HBITMAP(GdiAddObject(std::move(bmp)));
}

HBITMAP EmptyBitmap() { return CreateBitmap(1, 1, 1, 1, nullptr); }

}  // namespace

// A row of 5 pixels at 24 bits is 120 bits: (120 + 31) / 32 = 4 words, or 16 bytes.
int DibStride(int width, int bpp) { return int(((std::int64_t(width) * bpp + 31) / 32) * 4); }
// A monochrome row of 5 pixels gives (5 + 15) / 16 = 1 word, or 2 bytes, where DibStride would
// give 4.
int DeviceStride(int width, int bpp) { return int(((std::int64_t(width) * bpp + 15) / 16) * 2); }

int TBitmapObject::Describe(int size, void* buffer) const {
  BITMAP bm{};
  bm.bmType = 0;
  bm.bmWidth = Surface.Width;
  bm.bmHeight = Surface.Height;
  bm.bmWidthBytes = Surface.Stride;
  bm.bmPlanes = 1;
  bm.bmBitsPixel = WORD(Surface.BitsPerPixel);
  // Only DIB sections reveal their pixel address; device bitmaps report null.
  bm.bmBits = IsDib ? Surface.Bits : nullptr;
  if (IsDib && size >= int(sizeof(DIBSECTION))) {
    DIBSECTION ds{};
    ds.dsBm = bm;
    ds.dsBmih = Header;
    std::memcpy(buffer, &ds, sizeof ds);
    return int(sizeof ds);
  }
  if (!buffer) return IsDib ? int(sizeof(DIBSECTION)) : int(sizeof(BITMAP));
  if (size < int(sizeof(BITMAP))) return 0;
  // A DIB section also ends up here when the buffer holds a BITMAP but is too small for a
  // DIBSECTION.
  std::memcpy(buffer, &bm, sizeof bm);
  return int(sizeof bm);
}

// Reads the format, prepares the DIB fields and lets MakeBitmap allocate the pixels. The section
// handle and offset are ignored, so the memory is always the bitmap's own.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
  // Cleared first, so that every failure below leaves the caller with a null pointer.
  if (bits) *bits = nullptr;
  TDibFormat format;
  if (!ReadDibFormat(info, usage, dc, format)) return 0;
  auto bmp = std::make_unique<TBitmapObject>();
  TBitmapObject* raw = bmp.get();
  raw->IsDib = true;
  raw->Header = info->bmiHeader;
  // Only the basic header is kept, so its size field must say so even if the caller passed a
  // longer header.
  raw->Header.biSize = sizeof(BITMAPINFOHEADER);
  // ReadDibFormat has limited the product to 1 GiB, so it fits a DWORD.
  raw->Header.biSizeImage = DWORD(format.Stride) * DWORD(format.Height);
  raw->Surface.ColorTable = format.ColorTable;
  HBITMAP h = MakeBitmap(std::move(bmp), format.Width, format.Height, format.BitsPerPixel,
                         format.Stride, format.TopDown);
  // The raw pointer is used only after a handle came back, because on failure MakeBitmap has
  // already destroyed the object.
  if (h && bits) *bits = raw->Surface.Bits;
  return h;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (width < 0 || height < 0 || width > GdiCoordLimit || height > GdiCoordLimit || planes != 1 ||
      bitsPerPixel == 0 || bitsPerPixel > 32)
    return 0;
  // An empty size yields a 1x1 monochrome bitmap, and the caller's bits are dropped because they
  // don't describe that pixel.
  if (width == 0 || height == 0) {
    width = height = 1;
    bitsPerPixel = 1;
    bits = nullptr;
  }
  // Every depth other than 1 is stored as 32 bits. A 16-bit request without bits therefore
  // succeeds as a 32-bit bitmap, while the same request with bits is refused below.
  int bpp = bitsPerPixel == 1 ? 1 : 32;
  if (bits && int(bitsPerPixel) != bpp) return 0;  // only device and monochrome layouts are read
  int stride = DeviceStride(width, bpp);
  HBITMAP h = MakeBitmap(std::make_unique<TBitmapObject>(), width, height, bpp, stride, true);
  if (h && bits) {
    TBitmapObject* b = GdiFind<TBitmapObject>(h);
    // Copies the full storage size, so the caller must supply height rows, each padded to 2 bytes
    // as DeviceStride computes.
    std::memcpy(b->Storage.data(), bits, b->Storage.size());
  }
  return h;
}

// bmWidthBytes is not consulted: rows at bmBits must have the stride that CreateBitmap derives
// from the width.
HBITMAP CreateBitmapIndirect(const BITMAP* bm) {
  if (!bm) return 0;
  return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  TDcObject* d = GdiFindDC(dc);
  // A null DC is accepted and leads to a 32-bit bitmap; only a handle that fails to resolve is an
  // error.
  if (dc && !d) return 0;
  if (width < 0 || height < 0) return 0;
  if (width == 0 || height == 0) return EmptyBitmap();
  TSurface* s = d ? DCSurface(*d) : nullptr;
  // Monochrome is inherited only from a memory DC whose mono surface has no colour table. A 1-bit
  // DIB section has one, so it leads to a 32-bit bitmap.
  bool mono = d && d->Kind == OBJ_MEMDC && s && s->IsMono() && s->ColorTable.empty();
  return CreateBitmap(width, height, 1, mono ? 1 : 32, nullptr);
}

// With null bits nothing is copied and the storage size is returned, so a caller can learn how
// large a buffer to provide.
LONG GetBitmapBits(HBITMAP bmp, LONG size, void* bits) {
  auto* b = GdiFind<TBitmapObject>(bmp);
  if (!b || size < 0) return 0;
  LONG n = std::min<LONG>(size, LONG(b->Storage.size()));
  if (bits) std::memcpy(bits, b->Storage.data(), std::size_t(n));
  return bits ? n : LONG(b->Storage.size());
}

LONG SetBitmapBits(HBITMAP bmp, DWORD size, const void* bits) {
  auto* b = GdiFind<TBitmapObject>(bmp);
  if (!b || !bits) return 0;
  // Excess input is ignored, and a short input leaves the remaining bytes of the bitmap as they
  // were.
  std::size_t n = std::min<std::size_t>(size, b->Storage.size());
  std::memcpy(b->Storage.data(), bits, n);
  return LONG(n);
}
