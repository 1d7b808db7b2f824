// Drawing with theme data: part backgrounds and text, the parent's background behind a child,
// and what callers lay out by: content rectangles, part sizes, transparency and colours.
// Parts and states are in ThemeParts.h. Rectangles are logical; drawing honours the DC's
// origins and clipping and writes alpha 0 on 32-bit surfaces, like the other GDI primitives.
#pragma once

#include <functional>

#include "platform/gdi/FontTypes.h"
#include "platform/themes/ThemeData.h"
#include "platform/themes/ThemeParts.h"

// Draws the part inside rect, and only inside clip as well when clip is given. S_OK (also for
// an empty rect, which draws nothing); E_HANDLE for a bad theme or DC; E_POINTER without rect;
// E_INVALIDARG for a part or state the theme's class does not have (nothing is drawn).
HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip);

// Draws text into rect as DrawTextW does with the same flags (DT_CALCRECT excepted: rect is
// not changed), with the DC's selected font and text colour and a transparent background.
// Disabled states and DTT_GRAYED in flags2 draw it in the grey of disabled text instead.
HRESULT DrawThemeText(HTHEME theme, HDC dc, int part, int state, const String& text, int count,
                      DWORD flags, DWORD flags2, const RECT* rect);
// The rectangle DrawThemeText would fill: DrawTextW's DT_CALCRECT answer for bounding (or an
// empty rectangle at the origin when bounding is null).
HRESULT GetThemeTextExtent(HTHEME theme, HDC dc, int part, int state, const String& text, int count,
                           DWORD flags, const RECT* bounding, RECT* extent);

// The area inside the part's border and padding where its content goes; always inside bounds.
HRESULT GetThemeBackgroundContentRect(HTHEME theme, HDC dc, int part, int state, const RECT* bounds,
                                      RECT* content);
// TS_MIN and TS_TRUE: the part's smallest and natural size; TS_DRAW: the size it is drawn at in
// rect (the natural size without rect). dc may be 0.
HRESULT GetThemePartSize(HTHEME theme, HDC dc, int part, int state, const RECT* rect, THEMESIZE kind,
                         SIZE* size);
// TRUE when drawing the part leaves some pixels of its rectangle as they were (rounded
// corners, glyph-only buttons, boxes smaller than their cell), so the parent must paint first.
BOOL IsThemeBackgroundPartiallyTransparent(HTHEME theme, int part, int state);

// TMT_FILLCOLOR, TMT_BORDERCOLOR, TMT_TEXTCOLOR, TMT_GLYPHCOLOR, TMT_GRADIENTCOLOR1/2,
// TMT_EDGE*COLOR, TMT_ACCENTCOLORHINT: the colours the part is drawn in.
// E_PROP_ID_UNSUPPORTED for a colour the part does not use.
HRESULT GetThemeColor(HTHEME theme, int part, int state, int propId, COLORREF* color);
// The theme keeps the system colours, sizes and fonts: GetSysColor(colorId),
// GetSystemMetrics(sizeId), and the fonts of the non-client metrics (TMT_CAPTIONFONT ...;
// E_INVALIDARG for another id, E_POINTER without font). theme may be null.
COLORREF GetThemeSysColor(HTHEME theme, int colorId);
int GetThemeSysSize(HTHEME theme, int sizeId);
HRESULT GetThemeSysFont(HTHEME theme, int fontId, LOGFONT* font);

// The window layer installs the painter of a window's parent's background (it paints the
// parent into dc behind child, limited to rect when given, and answers whether it did).
using TParentBackgroundPainter = std::function<bool(HWND child, HDC dc, const RECT* rect)>;
void SetParentBackgroundPainter(TParentBackgroundPainter painter);
// Paints the parent's background through the installed painter; without one, or when it
// declines, fills rect (the clip box when rect is null) with the face colour.
HRESULT DrawThemeParentBackground(HWND child, HDC dc, const RECT* rect);
