// System colours of the classic look: the COLOR_* indices, GetSysColor, the stock-like system
// colour brushes and SetSysColors (used by tests and by a later colour-scheme setting).
#pragma once

#include "platform/base/Types.h"
#include "platform/gdi/GdiTypes.h"

enum : int {
  COLOR_SCROLLBAR = 0,
  COLOR_BACKGROUND = 1,
  COLOR_DESKTOP = 1,
  COLOR_ACTIVECAPTION = 2,
  COLOR_INACTIVECAPTION = 3,
  COLOR_MENU = 4,
  COLOR_WINDOW = 5,
  COLOR_WINDOWFRAME = 6,
  COLOR_MENUTEXT = 7,
  COLOR_WINDOWTEXT = 8,
  COLOR_CAPTIONTEXT = 9,
  COLOR_ACTIVEBORDER = 10,
  COLOR_INACTIVEBORDER = 11,
  COLOR_APPWORKSPACE = 12,
  COLOR_HIGHLIGHT = 13,
  COLOR_HIGHLIGHTTEXT = 14,
  COLOR_BTNFACE = 15,
  COLOR_3DFACE = 15,
  COLOR_BTNSHADOW = 16,
  COLOR_3DSHADOW = 16,
  COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18,
  COLOR_INACTIVECAPTIONTEXT = 19,
  COLOR_BTNHIGHLIGHT = 20,
  COLOR_BTNHILIGHT = 20,
  COLOR_3DHIGHLIGHT = 20,
  COLOR_3DHILIGHT = 20,
  COLOR_3DDKSHADOW = 21,
  COLOR_3DLIGHT = 22,
  COLOR_INFOTEXT = 23,
  COLOR_INFOBK = 24,
  COLOR_HOTLIGHT = 26,
  COLOR_GRADIENTACTIVECAPTION = 27,
  COLOR_GRADIENTINACTIVECAPTION = 28,
  COLOR_MENUHILIGHT = 29,
  COLOR_MENUBAR = 30,
  COLOR_MAX_INDEX = 30,
};

// The colour (0x00BBGGRR) of a system colour index; 0 for an index out of range.
DWORD GetSysColor(int index);

// A stock-like solid brush in the colour of the index (DeleteObject leaves it alone); it follows
// SetSysColors. 0 for an index out of range.
HBRUSH GetSysColorBrush(int index);

// Replaces the colours of the given indices; indices out of range are skipped. The system
// colour brushes follow the new colours. FALSE when count is negative or an array is missing.
BOOL SetSysColors(int count, const int* indices, const COLORREF* colors);

// Puts the classic palette back (tests that change colours call this when they finish).
void ResetSysColors();
