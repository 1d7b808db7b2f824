// System metrics of the classic look, grown with the screen's density (GetSystemMetrics), the
// screen and work-area setters for the screen layer, and SystemParametersInfo for non-client
// metrics and the work area.
#pragma once

#include "platform/base/Types.h"
#include "platform/gdi/FontTypes.h"

enum : int {
  SM_CXSCREEN = 0,
  SM_CYSCREEN = 1,
  SM_CXVSCROLL = 2,
  SM_CYHSCROLL = 3,
  SM_CYCAPTION = 4,
  SM_CXBORDER = 5,
  SM_CYBORDER = 6,
  SM_CXDLGFRAME = 7,
  SM_CXFIXEDFRAME = 7,
  SM_CYDLGFRAME = 8,
  SM_CYFIXEDFRAME = 8,
  SM_CYVTHUMB = 9,
  SM_CXHTHUMB = 10,
  SM_CXICON = 11,
  SM_CYICON = 12,
  SM_CXCURSOR = 13,
  SM_CYCURSOR = 14,
  SM_CYMENU = 15,
  SM_CXFULLSCREEN = 16,
  SM_CYFULLSCREEN = 17,
  SM_MOUSEPRESENT = 19,
  SM_CYVSCROLL = 20,
  SM_CXHSCROLL = 21,
  SM_SWAPBUTTON = 23,
  SM_CXMIN = 28,
  SM_CYMIN = 29,
  SM_CXSIZE = 30,
  SM_CYSIZE = 31,
  SM_CXFRAME = 32,
  SM_CXSIZEFRAME = 32,
  SM_CYFRAME = 33,
  SM_CYSIZEFRAME = 33,
  SM_CXMINTRACK = 34,
  SM_CYMINTRACK = 35,
  SM_CXDOUBLECLK = 36,
  SM_CYDOUBLECLK = 37,
  SM_CXICONSPACING = 38,
  SM_CYICONSPACING = 39,
  SM_CMOUSEBUTTONS = 43,
  SM_CXEDGE = 45,
  SM_CYEDGE = 46,
  SM_CXSMICON = 49,
  SM_CYSMICON = 50,
  SM_CYSMCAPTION = 51,
  SM_CXSMSIZE = 52,
  SM_CYSMSIZE = 53,
  SM_CXMENUSIZE = 54,
  SM_CYMENUSIZE = 55,
  SM_CXMINIMIZED = 57,
  SM_CYMINIMIZED = 58,
  SM_CXMAXTRACK = 59,
  SM_CYMAXTRACK = 60,
  SM_CXMAXIMIZED = 61,
  SM_CYMAXIMIZED = 62,
  SM_CXDRAG = 68,
  SM_CYDRAG = 69,
  SM_CXMENUCHECK = 71,
  SM_CYMENUCHECK = 72,
  SM_XVIRTUALSCREEN = 76,
  SM_YVIRTUALSCREEN = 77,
  SM_CXVIRTUALSCREEN = 78,
  SM_CYVIRTUALSCREEN = 79,
  SM_CMONITORS = 80,
  SM_CXFOCUSBORDER = 83,
  SM_CYFOCUSBORDER = 84,
  SM_CXPADDEDBORDER = 92,
};

// The metric of the given index; 0 for an unknown index.
int GetSystemMetrics(int index);

// The screen layer announces the screen size here (default 1280 x 800). The work area follows
// the screen unless SetWorkArea gave one; an empty rectangle returns to following the screen.
void SetScreenSize(int width, int height);
void SetWorkArea(const TRect& area);
// The screen's density in dots per inch, as the screen layer announces it (default 96; values
// outside 48..480 are taken as 96). GetDeviceCaps' LOGPIXELSX/LOGPIXELSY give it.
void SetScreenPixelsPerInch(int ppi);
int ScreenPixelsPerInch();

struct NONCLIENTMETRICS {
  UINT cbSize = 0;
  int iBorderWidth = 0;
  int iScrollWidth = 0;
  int iScrollHeight = 0;
  int iCaptionWidth = 0;
  int iCaptionHeight = 0;
  LOGFONT lfCaptionFont;
  int iSmCaptionWidth = 0;
  int iSmCaptionHeight = 0;
  LOGFONT lfSmCaptionFont;
  int iMenuWidth = 0;
  int iMenuHeight = 0;
  LOGFONT lfMenuFont;
  LOGFONT lfStatusFont;
  LOGFONT lfMessageFont;
  int iPaddedBorderWidth = 0;
};
static_assert(sizeof(NONCLIENTMETRICS) == 504);
using NONCLIENTMETRICSW = NONCLIENTMETRICS;

enum : UINT {
  SPI_GETWORKAREA = 0x0030,
  SPI_GETNONCLIENTMETRICS = 0x0029,
};

// SPI_GETNONCLIENTMETRICS fills a NONCLIENTMETRICS whose cbSize is its full size (504) or the
// size without iPaddedBorderWidth (500); SPI_GETWORKAREA fills a TRect. FALSE for anything else.
BOOL SystemParametersInfo(UINT action, UINT uiParam, void* pvParam, UINT winIni);
