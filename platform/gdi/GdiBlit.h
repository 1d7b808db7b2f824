// The transfer engine behind BitBlt, StretchBlt, PatBlt, MaskBlt, TransparentBlt, the DIB
// transfers and the brush fills. Internal to the drawing layer.
#pragma once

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

// Runs the transfer inside the DC's effective clip; false when the DC has no surface or the
// operation needs a source that is missing.
bool RunBlit(const TBlitJob& job);

// The ternary raster operation `code` (0..255) on 32-bit values, bit by bit.
DWORD EvalRop3(BYTE code, DWORD pattern, DWORD source, DWORD dest);
inline bool RopUsesSource(BYTE code) { return ((code >> 2) ^ code) & 0x33; }
inline bool RopUsesPattern(BYTE code) { return ((code >> 4) ^ code) & 0x0F; }

// Normalises a position and signed extent (a negative one runs leftwards or upwards from the
// pixel at pos); returns whether it was flipped.
bool NormalizeExtent(int& pos, int& extent);

// A brush as a tile of destination values, repeated from the DC's brush origin.
struct TPatternTile {
  int Width = 1, Height = 1;
  TPoint Origin;  // surface coordinates of tile pixel (0, 0)
  std::vector<DWORD> Values;
  DWORD At(int x, int y) const {
    int tx = (x - Origin.X) % Width, ty = (y - Origin.Y) % Height;
    if (tx < 0) tx += Width;
    if (ty < 0) ty += Height;
    return Values[std::size_t(ty) * std::size_t(Width) + std::size_t(tx)];
  }
};
// False for a null (hollow) brush, which paints nothing.
bool MakePatternTile(const TBrushObject& brush, TDcObject& dc, const TSurface& dst, TPatternTile& tile);
