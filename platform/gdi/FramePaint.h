// Small painting helpers shared by the frame routines: fills in system or given colours and
// one-colour pixel masks, all through the DC (so origins and clipping apply).
#pragma once

#include "platform/gdi/GdiTypes.h"

void FillSysColor(HDC dc, const TRect& r, int colorIndex);
void FillColor(HDC dc, const TRect& r, COLORREF color);
// Sets the pixels marked 'X' in the rows (all of one width) with their top-left at (x, y),
// every mask pixel scale x scale device pixels.
void PaintMask(HDC dc, int x, int y, const char* const* rows, int count, COLORREF color, int scale = 1);
// The mask's size in pixels at the given scale.
TSize MaskSize(const char* const* rows, int count, int scale = 1);
