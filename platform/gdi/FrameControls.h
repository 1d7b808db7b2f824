// The parts of DrawFrameControl, one per family of controls. Internal to the frame routines.
#pragma once

#include "platform/gdi/GdiTypes.h"

// A raised button face (sunken when pushed or checked, flat or mono on request) filled with
// the face colour; r becomes the inside of its edge.
void DrawButtonFace(HDC dc, TRect& r, UINT state);
void DrawCheckBox(HDC dc, const TRect& r, UINT state);
void DrawRadioButton(HDC dc, const TRect& r, UINT state);
void DrawCaptionButton(HDC dc, const TRect& r, UINT state);
BOOL DrawScrollPart(HDC dc, const TRect& r, UINT state);
BOOL DrawMenuGlyph(HDC dc, const TRect& r, UINT state);
// The check mark of check boxes and menus (7 x 7, 'X' marks a pixel).
constexpr int kCheckMarkRows = 7;
extern const char* const kCheckMark[kCheckMarkRows];

// Draws a glyph mask centred in r: in the text colour, or embossed grey when inactive, moved by
// one pixel down and right when pushed.
void DrawGlyph(HDC dc, const TRect& r, const char* const* rows, int count, UINT state, int scale = 1);
