// Types of the visual-styles interface: theme handles, result codes, part-size kinds, text and
// colour property identifiers.
#pragma once

#include "platform/base/Types.h"
#include "platform/gdi/GdiTypes.h"

// A theme handle from OpenThemeData; 0 is null, a closed handle stays stale.
struct THandleTagTheme { static constexpr bool IsGdiObject = false; };
using HTHEME = THandle<THandleTagTheme>;

// Result codes of the theme calls.
using HRESULT = LONG;
constexpr HRESULT S_OK = 0, S_FALSE = 1, E_FAIL = HRESULT(0x80004005u),
                  E_POINTER = HRESULT(0x80004003u), E_HANDLE = HRESULT(0x80070006u),
                  E_INVALIDARG = HRESULT(0x80070057u),
                  E_PROP_ID_UNSUPPORTED = HRESULT(0x80070490u);
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// Which size GetThemePartSize answers.
enum THEMESIZE : int { TS_MIN = 0, TS_TRUE = 1, TS_DRAW = 2 };

// DrawThemeText's second flags: grey text as for a disabled control.
constexpr DWORD DTT_GRAYED = 0x1;

// Font properties of GetThemeSysFont: the fonts of the non-client metrics.
enum : int {
  TMT_CAPTIONFONT = 801,
  TMT_SMALLCAPTIONFONT = 802,
  TMT_MENUFONT = 803,
  TMT_STATUSFONT = 804,
  TMT_MSGBOXFONT = 805,
};

// Colour properties of GetThemeColor.
enum : int {
  TMT_BORDERCOLOR = 3801,
  TMT_FILLCOLOR = 3802,
  TMT_TEXTCOLOR = 3803,
  TMT_EDGELIGHTCOLOR = 3804,
  TMT_EDGEHIGHLIGHTCOLOR = 3805,
  TMT_EDGESHADOWCOLOR = 3806,
  TMT_EDGEDKSHADOWCOLOR = 3807,
  TMT_EDGEFILLCOLOR = 3808,
  TMT_GRADIENTCOLOR1 = 3810,
  TMT_GRADIENTCOLOR2 = 3811,
  TMT_GLYPHCOLOR = 3825,
  TMT_ACCENTCOLORHINT = 3823,
};
