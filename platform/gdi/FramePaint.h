// Small painting helpers shared by the frame routines: fills in system or given colours and
// one-colour pixel masks, all through the DC (so origins and clipping apply).
#pragma once

#include "platform/gdi/GdiTypes.h"

// The rectangle with its coordinates kept within the drawing layer's range, so that the frame
// arithmetic on it cannot overflow.
TRect ClampedRect(const TRect& r);
// The part of r that can show on the DC (r clipped to the clip box); pixel loops stay inside it.
TRect VisiblePart(HDC dc, const TRect& r);

void FillSysColor(HDC dc, const TRect& r, int colorIndex);
// Every other pixel of r in a checkerboard fixed to the logical coordinates.
void DitherRect(HDC dc, const TRect& r, COLORREF color);
void FillColor(HDC dc, const TRect& r, COLORREF color);
// Sets the pixels marked 'X' in the rows (all of one width) with their top-left at (x, y),
// every mask pixel scale x scale device pixels.
void PaintMask(HDC dc, int x, int y, const char* const* rows, int count, COLORREF color, int scale = 1);
// The largest whole-pixel enlargement a glyph takes.
constexpr int kMaxGlyphScale = 32;
// The mask's size in pixels at the given scale.
TSize MaskSize(const char* const* rows, int count, int scale = 1);
