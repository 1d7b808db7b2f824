// Pixel access on surfaces of every depth, colour <-> pixel value conversion, the default
// 16-colour palette and nearest-colour search.
#include "platform/gdi/GdiDrawObjects.h"

// Coordinates aren't checked, so callers must clip to the surface first. Depths not listed read as
// 0.
DWORD SurfaceRead(const TSurface& s, int x, int y) {
  const BYTE* row = s.Row(y);
  switch (s.BitsPerPixel) {
    case 32: {
      // Assembling the value from bytes makes it independent of the machine's byte order and of
      // alignment.
      const BYTE* p = row + x * 4;
      return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16) | (DWORD(p[3]) << 24);
    }
    case 24: {
      const BYTE* p = row + x * 3;
      return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16);
    }
    case 8: return row[x];
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
    // Pixel 10 is in byte 1, shifted right by 5, because the leftmost pixel is the high bit.
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    default: return 0;
  }
}

void SurfaceWrite(TSurface& s, int x, int y, DWORD value) {
  BYTE* row = s.Row(y);
  switch (s.BitsPerPixel) {
    case 32: {
      BYTE* p = row + x * 4;
      p[0] = BYTE(value);
      p[1] = BYTE(value >> 8);
      p[2] = BYTE(value >> 16);
      // The top byte of the value lands in alpha, so a value without alpha bits clears it.
      p[3] = BYTE(value >> 24);
      break;
    }
    case 24: {
      BYTE* p = row + x * 3;
      p[0] = BYTE(value);
      p[1] = BYTE(value >> 8);
      p[2] = BYTE(value >> 16);
      break;
    }
    case 8: row[x] = BYTE(value); break;
    case 4: {
      int shift = (x & 1) ? 0 : 4;
      // Two pixels share the byte, so the neighbour's half is kept and only this pixel's half is
      // replaced.
      row[x >> 1] = BYTE((row[x >> 1] & ~(0x0F << shift)) | ((value & 0x0F) << shift));
      break;
    }
    case 1: {
      int shift = 7 - (x & 7);
      row[x >> 3] = BYTE((row[x >> 3] & ~(1 << shift)) | ((value & 1) << shift));
      break;
    }
    default: break;
  }
}

// Compares squared RGB distances. An empty table yields 0, which is then not a valid index.
int NearestColorIndex(const std::vector<RGBQUAD>& table, COLORREF c) {
  int best = 0;
  long bestDistance = -1;
  for (std::size_t i = 0; i < table.size(); ++i) {
    long dr = long(table[i].rgbRed) - GetRValue(c);
    long dg = long(table[i].rgbGreen) - GetGValue(c);
    long db = long(table[i].rgbBlue) - GetBValue(c);
    long distance = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lowest index when entries are equally near or duplicated.
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = int(i);
    }
  }
  return best;
}

// COLORREF has red in the low byte, surface values have blue there: red 0x0000FF becomes 0xFF0000.
DWORD ColorToSurfaceValue(const TSurface& s, COLORREF c) {
  c &= 0xFFFFFF;
  if (s.BitsPerPixel >= 24) return DWORD(GetBValue(c)) | (DWORD(GetGValue(c)) << 8) | (DWORD(GetRValue(c)) << 16);
  // The channel sum runs from 0 to 765, so grey 128 (384) turns white and grey 127 (381) black.
  if (s.ColorTable.empty())  // monochrome device bitmap: nearest of black and white
    return (GetRValue(c) + GetGValue(c) + GetBValue(c)) >= 384 ? 1 : 0;
  return DWORD(NearestColorIndex(s.ColorTable, c));
}

// On indexed surfaces this needn't return the colour given to ColorToSurfaceValue, since that
// picked the nearest entry. Alpha is dropped.
COLORREF SurfaceValueToColor(const TSurface& s, DWORD value) {
  if (s.BitsPerPixel >= 24) return RGB(BYTE(value >> 16), BYTE(value >> 8), BYTE(value));
  if (s.ColorTable.empty()) return (value & 1) ? 0xFFFFFF : 0x000000;
  // An index past a short table reads as black.
  if (value >= s.ColorTable.size()) return 0;
  const RGBQUAD& q = s.ColorTable[value];
  return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

const std::vector<PALETTEENTRY>& DefaultPaletteEntries() {
  // Built on the first call and shared afterwards, so the returned reference stays valid between
  // calls.
  static const std::vector<PALETTEENTRY> entries = {
      {0x00, 0x00, 0x00, 0}, {0x80, 0x00, 0x00, 0}, {0x00, 0x80, 0x00, 0}, {0x80, 0x80, 0x00, 0},
      {0x00, 0x00, 0x80, 0}, {0x80, 0x00, 0x80, 0}, {0x00, 0x80, 0x80, 0}, {0xC0, 0xC0, 0xC0, 0},
      {0x80, 0x80, 0x80, 0}, {0xFF, 0x00, 0x00, 0}, {0x00, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0x00, 0},
      {0x00, 0x00, 0xFF, 0}, {0xFF, 0x00, 0xFF, 0}, {0x00, 0xFF, 0xFF, 0}, {0xFF, 0xFF, 0xFF, 0}};
  return entries;
}
