// Writing pixels onto a surface inside a clip region: glyph coverage blended in a colour, and
// solid rectangles (text backgrounds and lines, frame fills). Internal to the drawing layer.
#pragma once

#include "platform/gdi/FontInstance.h"
#include "platform/gdi/GdiInternal.h"

// Coverage of the glyph with its top-left pixel at (x, y), surface coordinates. 24- and 32-bit
// surfaces blend (alpha becomes 0); indexed ones take the colour where coverage is at least half.
void PaintCoverage(TSurface& s, const TGdiRegion& clip, int x, int y, const TGlyphBitmap& glyph,
                   COLORREF color);
void PaintSolid(TSurface& s, const TGdiRegion& clip, const TRect& r, COLORREF color);
