// The glyphs of the flat look, centred in a cell: caption-button symbols, check ticks, radio
// dots and arrow chevrons. Internal to the themes.
#pragma once

#include "platform/gdi/GdiTypes.h"

enum class TCaptionGlyph { Close, Minimize, Maximize, Restore, Help };
enum class TArrow { Up, Down, Left, Right };

void DrawCaptionGlyph(HDC dc, const TRect& cell, TCaptionGlyph glyph, COLORREF color, float opacity);
// The tick of a checked box of the given (square) box.
void DrawCheckTick(HDC dc, const TRect& box, COLORREF color);
// A chevron pointing in the arrow's direction, about a quarter of the cell's smaller side.
void DrawChevron(HDC dc, const TRect& cell, TArrow arrow, COLORREF color);
