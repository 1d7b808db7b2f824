// The drawing-tool objects behind pens, brushes, regions and palettes. Internal to the
// drawing layer.
#pragma once

#include "platform/gdi/GdiInternal.h"

struct TPenObject : TGdiObject {
  TPenObject() : TGdiObject(OBJ_PEN) {}
  int Describe(int size, void* buffer) const override;

  int Style = PS_SOLID;  // PS_* of the style mask
  int Width = 1;
  COLORREF Color = 0;
};

struct TBrushObject : TGdiObject {
  TBrushObject() : TGdiObject(OBJ_BRUSH) {}
  int Describe(int size, void* buffer) const override;

  UINT Style = BS_SOLID;
  COLORREF Color = 0;
  int Hatch = 0;
  bool UseDCColor = false;  // the DC_BRUSH stock brush
  // BS_PATTERN: a copy of the pattern bitmap. A monochrome pattern takes the DC's text colour
  // for 0 bits and its background colour for 1 bits.
  TSurface Pattern;
  std::vector<BYTE> PatternStorage;
};

struct TRegionObject : TGdiObject {
  TRegionObject() : TGdiObject(OBJ_REGION) {}
  TGdiRegion Region;
};

struct TPaletteObject : TGdiObject {
  TPaletteObject() : TGdiObject(OBJ_PAL) {}
  int Describe(int size, void* buffer) const override;  // WORD: number of entries
  std::vector<PALETTEENTRY> Entries;
};

// The 16 standard colours of the default palette (and of 4-bit device conversions).
const std::vector<PALETTEENTRY>& DefaultPaletteEntries();
// Index of the colour-table entry nearest to the colour (squared RGB distance).
int NearestColorIndex(const std::vector<RGBQUAD>& table, COLORREF c);

// Every live device context, for the checks that an object is still in use.
std::vector<HDC>& GdiLiveDCs();
