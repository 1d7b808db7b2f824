// BITMAPINFO reading and checking, surfaces over caller memory, standard colour tables.
#include "platform/gdi/GdiBitmapFormat.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDrawObjects.h"

namespace {
// The limit is 64-bit because it is compared with a 64-bit product of stride and height.
constexpr std::int64_t MaxDibBytes = std::int64_t(1) << 30;

// RGBQUAD stores blue first, so the arguments are reordered here and callers can pass red, green,
// blue.
RGBQUAD Quad(BYTE r, BYTE g, BYTE b) { return {b, g, r, 0}; }
}  // namespace

// Builds the table in a fixed order, since pixel values are indexes into it: base colours, then
// the cube, then greys. Depths above 8 bits get an empty table.
std::vector<RGBQUAD> StandardColorTable(int bpp) {
  std::vector<RGBQUAD> table;
  if (bpp == 1) return {Quad(0, 0, 0), Quad(255, 255, 255)};
  if (bpp > 8) return table;
  for (const PALETTEENTRY& e : DefaultPaletteEntries()) table.push_back(Quad(e.peRed, e.peGreen, e.peBlue));
  if (bpp == 4) return table;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) table.push_back(Quad(BYTE(r * 51), BYTE(g * 51), BYTE(b * 51)));
  // After 16 base colours and 216 cube entries, 24 places remain. i = 1 gives 10 and i = 24 gives
  // 244, so black and white, already in the cube, are not repeated.
  for (int i = 1; table.size() < 256; ++i) {
    BYTE v = BYTE(i * 255 / 25);
    table.push_back(Quad(v, v, v));
  }
  return table;
}

// Checks the header fields before deriving anything from them. The size check comes after some
// fields of format are filled in, so format is meaningful only when the result is true.
bool ReadDibFormat(const BITMAPINFO* info, UINT usage, HDC dc, TDibFormat& format) {
  if (!info) return false;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biHeight == 0 || h.biPlanes != 1)
    return false;
  int bpp = h.biBitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  if (!(h.biCompression == BI_RGB || (h.biCompression == BI_BITFIELDS && bpp == 32))) return false;
  // Bounding the height on the negative side too keeps the negation below from overflowing.
  if (h.biWidth > GdiCoordLimit || h.biHeight > GdiCoordLimit || h.biHeight < -GdiCoordLimit) return false;
  format.Width = h.biWidth;
  format.Height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  format.TopDown = h.biHeight < 0;
  format.BitsPerPixel = bpp;
  format.Stride = DibStride(format.Width, bpp);
  if (std::int64_t(format.Stride) * format.Height > MaxDibBytes) return false;
  format.ColorTable.clear();
  if (bpp <= 8) {
    std::size_t full = std::size_t(1) << bpp;
    // A used count of zero, or one not below the full size, means a full table. A 4-bit image with
    // biClrUsed 3 reads three entries, and the other 13 stay black.
    std::size_t used = h.biClrUsed && h.biClrUsed < full ? h.biClrUsed : full;
    // The table follows the header at its declared size, so longer header versions are skipped
    // correctly.
    const BYTE* tableStart = reinterpret_cast<const BYTE*>(info) + h.biSize;
    format.ColorTable.assign(full, RGBQUAD{0, 0, 0, 0});
    if (usage == DIB_PAL_COLORS) {
      TDcObject* d = GdiFindDC(dc);
      auto* pal = d ? GdiFind<TPaletteObject>(d->State.Palette) : nullptr;
      // Without a valid DC or palette the indices refer to the stock default palette. An index
      // past the palette's end leaves its entry black.
      if (!pal) pal = GdiFind<TPaletteObject>(GetStockObject(DEFAULT_PALETTE));
      const auto* indices = reinterpret_cast<const WORD*>(tableStart);
      for (std::size_t i = 0; i < used; ++i) {
        WORD index = indices[i];
        if (pal && index < pal->Entries.size()) {
          const PALETTEENTRY& e = pal->Entries[index];
          format.ColorTable[i] = Quad(e.peRed, e.peGreen, e.peBlue);
        }
      }
    } else {
      const auto* colors = reinterpret_cast<const RGBQUAD*>(tableStart);
      for (std::size_t i = 0; i < used; ++i) {
        format.ColorTable[i] = colors[i];
        format.ColorTable[i].rgbReserved = 0;
      }
    }
  }
  return true;
}

// The surface points straight at the caller's memory, which must outlive it. The const is cast
// away only because Bits is a mutable pointer, so drawing on this surface would change the
// caller's pixels.
TSurface DibSurface(const TDibFormat& format, const void* bits) {
  TSurface s;
  s.Bits = static_cast<BYTE*>(const_cast<void*>(bits));
  s.Width = format.Width;
  s.Height = format.Height;
  s.Stride = format.Stride;
  s.BitsPerPixel = format.BitsPerPixel;
  s.TopDown = format.TopDown;
  s.ColorTable = format.ColorTable;
  return s;
}
