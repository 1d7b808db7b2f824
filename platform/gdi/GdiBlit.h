// The transfer engine behind BitBlt, StretchBlt, PatBlt, MaskBlt, TransparentBlt, the DIB
// transfers and the brush fills. Internal to the drawing layer.
#pragma once

#include <algorithm>

#include "platform/gdi/GdiDrawObjects.h"

struct TBlitJob {
  TDcObject* Dst = nullptr;
  TRect DstRect;                      // surface coordinates, not empty
  bool MirrorX = false, MirrorY = false;  // the source is read right to left / bottom to top
  const TSurface* Src = nullptr;      // needed when the raster operation uses the source
  TRect SrcRect;                      // source surface coordinates, not empty
  COLORREF SrcBkColor = 0xFFFFFF;     // colour -> monochrome: this colour becomes 1
  DWORD Rop = SRCCOPY;                // ternary code in bits 16..23
  int StretchMode = COLORONCOLOR;
  const TBrushObject* Brush = nullptr;  // the pattern; null takes the DC's brush
  const TGdiRegion* Area = nullptr;     // further limit, surface coordinates
  bool UseKey = false;                  // source pixels of colour Key are left out
  COLORREF Key = 0;
  const TSurface* Mask = nullptr;  // MaskBlt: 1 bits take Rop, 0 bits BackRop
  TPoint MaskOrg;                  // mask pixel of DstRect's top-left corner
  DWORD BackRop = SRCCOPY;
};

// The special-case routines (row copies, 32-bit stretching, raw source rows) are on unless the
// environment variable SHIMMER_NO_SIMD is set (FastPathsDisabled); tests switch them to compare both ways.
bool BlitFastPaths();
void SetBlitFastPaths(bool on);

// Runs the transfer inside the DC's effective clip; false when the DC has no surface or the
// operation needs a source that is missing.
bool RunBlit(const TBlitJob& job);

// The ternary raster operation `code` (0..255) on 32-bit values, bit by bit: the common codes
// directly, every other code from its minterms.
inline DWORD EvalRop3(BYTE code, DWORD p, DWORD s, DWORD d) {
  switch (code) {
    case 0x00: return 0;
    case 0x11: return ~(s | d);    // NOTSRCERASE
    case 0x33: return ~s;          // NOTSRCCOPY
    case 0x44: return s & ~d;      // SRCERASE
    case 0x55: return ~d;          // DSTINVERT
    case 0x5A: return p ^ d;       // PATINVERT
    case 0x66: return s ^ d;       // SRCINVERT
    case 0x88: return s & d;       // SRCAND
    case 0xAA: return d;
    case 0xB8: return (s & d) | (~s & p);
    case 0xBB: return ~s | d;      // MERGEPAINT
    case 0xC0: return p & s;       // MERGECOPY
    case 0xCC: return s;           // SRCCOPY
    case 0xE2: return (s & p) | (~s & d);
    case 0xEE: return s | d;       // SRCPAINT
    case 0xF0: return p;           // PATCOPY
    case 0xFB: return p | ~s | d;  // PATPAINT
    case 0xFF: return ~DWORD(0);
    default: break;
  }
  // Bit m of the code is the result for pattern = m bit 2, source = m bit 1, dest = m bit 0.
  DWORD r = 0;
  for (int m = 0; m < 8; ++m)
    if ((code >> m) & 1) r |= ((m & 4) ? p : ~p) & ((m & 2) ? s : ~s) & ((m & 1) ? d : ~d);
  return r;
}
// r[i] = EvalRop3(code, p[i], s[i], d[i]) & mask for n values.
void EvalRopRow(BYTE code, const DWORD* p, const DWORD* s, const DWORD* d, DWORD* r, int n, DWORD mask);
inline bool RopUsesSource(BYTE code) { return ((code >> 2) ^ code) & 0x33; }
inline bool RopUsesPattern(BYTE code) { return ((code >> 4) ^ code) & 0x0F; }
inline bool RopUsesDest(BYTE code) { return ((code >> 1) ^ code) & 0x55; }

// Normalises a position and signed extent (a negative one runs leftwards or upwards from the
// pixel at pos); returns whether it was flipped.
bool NormalizeExtent(int& pos, int& extent);

// A brush as a tile of destination values, repeated from the DC's brush origin. Entries marked
// in Clear (hatch backgrounds in transparent mode) leave the destination as it is.
struct TPatternTile {
  int Width = 1, Height = 1;
  TPoint Origin;  // surface coordinates of tile pixel (0, 0)
  std::vector<DWORD> Values;
  std::vector<BYTE> Clear;  // empty: every entry paints

  // The pattern values (or clear marks) of the len pixels from (x, y).
  void Row(int x, int y, int len, DWORD* out) const { Copy(Values, x, y, len, out); }
  void ClearRow(int x, int y, int len, BYTE* out) const { Copy(Clear, x, y, len, out); }

 private:
  template <class T>
  void Copy(const std::vector<T>& from, int x, int y, int len, T* out) const {
    int tx = (x - Origin.X) % Width, ty = (y - Origin.Y) % Height;
    if (tx < 0) tx += Width;
    if (ty < 0) ty += Height;
    const T* row = from.data() + std::size_t(ty) * std::size_t(Width);
    if (Width == 1) {
      std::fill(out, out + len, row[0]);
      return;
    }
    for (int k = 0; k < len; ++k) {
      out[k] = row[tx];
      if (++tx == Width) tx = 0;
    }
  }
};
// False for a null (hollow) brush, which paints nothing.
bool MakePatternTile(const TBrushObject& brush, TDcObject& dc, const TSurface& dst, TPatternTile& tile);
