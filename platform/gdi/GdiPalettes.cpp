// Logical palettes: creation, entries, selection into DCs and nearest-colour search.
#include <algorithm>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDrawObjects.h"

namespace {
// Keeps palettes as plain entry lists that DCs refer to by handle. CreatePalette copies the
// caller's entries into a new object, SelectPalette swaps the handle in the DC's state, and the
// entry calls read or change the list in place. Colour searches first go through this function,
// which reorders red, green, blue into the blue, green, red layout of a colour table.
std::vector<RGBQUAD> AsTable(const std::vector<PALETTEENTRY>& entries) {
  std::vector<RGBQUAD> table;
  table.reserve(entries.size());
  for (const PALETTEENTRY& e : entries) table.push_back({e.peBlue, e.peGreen, e.peRed, 0});
  return table;
}
}  // namespace

int TPaletteObject::Describe(int size, void* buffer) const {
  if (!buffer) return int(sizeof(WORD));
  if (size < int(sizeof(WORD))) return 0;
  WORD count = WORD(Entries.size());
  std::memcpy(buffer, &count, sizeof count);
  return int(sizeof count);
}

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (!palette || palette->palNumEntries == 0 || palette->palVersion != 0x300) return 0;
  auto p = std::make_unique<TPaletteObject>();
  const PALETTEENTRY* entries = palette->palPalEntry;  // the entries follow the two words
  // The caller's block must really hold palNumEntries entries; the count is taken at its word. The
  // entries are copied, so the block may be freed afterwards.
  p->Entries.assign(entries, entries + palette->palNumEntries);
  return HPALETTE(GdiAddObject(std::move(p)));
}

// The last argument has no effect. Palettes go through here because SelectObject returns 0 for
// them.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
  TDcObject* d = GdiFindDC(dc);
  if (!d || !GdiFind<TPaletteObject>(palette)) return 0;
  HPALETTE old = d->State.Palette;
  d->State.Palette = palette;
  return old;
}

// The device is true colour: realizing maps nothing.
UINT RealizePalette(HDC dc) { return GdiFindDC(dc) ? 0 : GDI_ERROR; }

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  auto* p = GdiFind<TPaletteObject>(palette);
  if (!p) return 0;
  if (!entries) return UINT(p->Entries.size());
  if (start >= p->Entries.size()) return 0;
  // Subtracting start, already known to be below the size, avoids overflow in start + count. With
  // 256 entries, start 250 and count 10 give 6.
  UINT n = std::min<UINT>(count, UINT(p->Entries.size()) - start);
  std::copy_n(p->Entries.begin() + start, n, entries);
  return n;
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
  auto* p = GdiFind<TPaletteObject>(palette);
  // Stock palettes are read-only, since every user of the handle shares them.
  if (!p || p->Stock || !entries || start >= p->Entries.size()) return 0;
  UINT n = std::min<UINT>(count, UINT(p->Entries.size()) - start);
  std::copy_n(entries, n, p->Entries.begin() + start);
  return n;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
  auto* p = GdiFind<TPaletteObject>(palette);
  if (!p) return CLR_INVALID;
  return UINT(NearestColorIndex(AsTable(p->Entries), color));
}

COLORREF GetNearestColor(HDC dc, COLORREF color) {
  TDcObject* d = GdiFindDC(dc);
  TSurface* s = d ? DCSurface(*d) : nullptr;
  if (!s) return CLR_INVALID;
  // The round trip through a surface value gives the colour the surface would really show.
  return SurfaceValueToColor(*s, ColorToSurfaceValue(*s, color));
}
