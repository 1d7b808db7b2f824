// Fonts and text: logical fonts (LOGFONT, CreateFontIndirect, CreateFont), text output
// (TextOut, ExtTextOut), measuring (GetTextExtentPoint32, GetTextMetrics, GetTextFace),
// alignment (SetTextAlign) and formatted text (DrawTextW / DrawText, flags in TextLayout.h).
// Strings are UTF-8; counts and positions are in code points and a count of -1 means all.
// Text is shaped without kerning or ligatures, so extents add up as on the classic platform.
#pragma once

#include "platform/gdi/FontTypes.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/TextLayout.h"

// Any face name is accepted: unknown ones fall back to an installed sans-serif face. Returns 0
// only when no font at all can be opened. GetObject on the handle gives the LOGFONT back.
HFONT CreateFontIndirect(const LOGFONT* lf);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                 DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                 DWORD outPrecision, DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily,
                 const String& face);

enum : UINT {
  TA_NOUPDATECP = 0,
  TA_UPDATECP = 1,
  TA_LEFT = 0,
  TA_RIGHT = 2,
  TA_CENTER = 6,
  TA_TOP = 0,
  TA_BOTTOM = 8,
  TA_BASELINE = 24,
};

// Returns the previous alignment, GDI_ERROR for a bad DC.
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);

enum : UINT {
  ETO_OPAQUE = 0x2,
  ETO_CLIPPED = 0x4,
};

// Draws in the DC's text colour with grey anti-aliasing (alpha 0 on 32-bit surfaces). In
// OPAQUE background mode the text cell is filled with the background colour first; ETO_OPAQUE
// fills rect instead, ETO_CLIPPED limits the text to rect. dx, when given, holds the advance of
// every code point.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const String& text,
                int count = -1, const int* dx = nullptr);
BOOL TextOut(HDC dc, int x, int y, const String& text, int count = -1);

// Width of the run (advances after shaping) and the cell height.
BOOL GetTextExtentPoint32(HDC dc, const String& text, int count, SIZE* size);
// Edit controls place the caret with this: dx (optional, one entry per code point) receives
// the extent of the first 1, 2, ... code points; fit (optional) the number of code points whose
// extent stays within maxExtent; size the whole run's extent.
BOOL GetTextExtentExPoint(HDC dc, const String& text, int count, int maxExtent, int* fit, int* dx,
                          SIZE* size);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* tm);
// Copies the selected font's face name as the logical font asked for it (UTF-8, cut to size bytes with a terminator) and returns
// the bytes copied without it; with buffer null, returns the size needed with the terminator.
int GetTextFace(HDC dc, int size, char* buffer);

// Formatted text in rect; returns the text height (with DT_VCENTER or DT_BOTTOM: from the
// rectangle's top to the bottom of the text), 0 on failure. DT_CALCRECT draws nothing and
// sets rect's right and bottom to the text's extent (with DT_WORDBREAK the lines wrap at the
// rectangle's width, and the width becomes the widest line's).
int DrawTextW(HDC dc, const String& text, int count, RECT* rect, UINT format);
int DrawText(HDC dc, const String& text, int count, RECT* rect, UINT format);
