// Scroll bars of windows (WS_HSCROLL / WS_VSCROLL) and of scroll-bar controls (SB_CTL): their
// range, page and position, visibility and enabling, GetScrollBarInfo (exported by the
// "user32.dll" module) and the flat-scroll-bar property calls.
#pragma once

#include <cstdint>

#include "platform/base/Types.h"
#include "platform/user/UserTypes.h"

constexpr int SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3;

// WM_HSCROLL / WM_VSCROLL requests (low word of wParam; the high word carries the position
// with SB_THUMBTRACK and SB_THUMBPOSITION).
constexpr int SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2,
              SB_PAGELEFT = 2, SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4,
              SB_THUMBTRACK = 5, SB_TOP = 6, SB_LEFT = 6, SB_BOTTOM = 7, SB_RIGHT = 7,
              SB_ENDSCROLL = 8;

// A scroll-bar control's orientation (window style).
constexpr DWORD SBS_HORZ = 0x0000, SBS_VERT = 0x0001;

constexpr UINT SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8,
               SIF_TRACKPOS = 0x10, SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

constexpr UINT ESB_ENABLE_BOTH = 0x0, ESB_DISABLE_LEFT = 0x1, ESB_DISABLE_UP = 0x1,
               ESB_DISABLE_LTUP = 0x1, ESB_DISABLE_RIGHT = 0x2, ESB_DISABLE_DOWN = 0x2,
               ESB_DISABLE_RTDN = 0x2, ESB_DISABLE_BOTH = 0x3;

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};

// Accessible objects of a window, as GetScrollBarInfo names them.
constexpr LONG OBJID_CLIENT = -4, OBJID_VSCROLL = -5, OBJID_HSCROLL = -6;

constexpr DWORD STATE_SYSTEM_UNAVAILABLE = 0x1, STATE_SYSTEM_PRESSED = 0x8,
                STATE_SYSTEM_INVISIBLE = 0x8000, STATE_SYSTEM_OFFSCREEN = 0x10000;

// rgstate: 0 the bar, 1 the up/left arrow, 2 the page-up area, 3 the thumb, 4 the page-down
// area, 5 the down/right arrow. xyThumbTop/Bottom are measured from the bar's start.
struct SCROLLBARINFO {
  DWORD cbSize = sizeof(SCROLLBARINFO);
  RECT rcScrollBar;  // screen coordinates
  int dxyLineButton = 0;
  int xyThumbTop = 0;
  int xyThumbBottom = 0;
  int reserved = 0;
  DWORD rgstate[6] = {};
};
static_assert(sizeof(SCROLLBARINFO) == 60);

// A window's bar starts with the range 0..100. Setting a range or page that leaves nothing
// to scroll hides a window's bar (SIF_DISABLENOSCROLL: disables it instead); one that can
// scroll shows it. The position is kept within Min..Max - max(Page - 1, 0). Returns the new
// position (0 for a bad window, bar or record).
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);  // returns the old position
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
// bar SB_HORZ, SB_VERT or SB_BOTH; changes the style and the client area.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);
// idObject OBJID_HSCROLL / OBJID_VSCROLL for a window's bars, OBJID_CLIENT for a scroll-bar
// control (a window of the "ScrollBar" class, or any window as its own SB_CTL bar).
BOOL GetScrollBarInfo(HWND hwnd, LONG idObject, SCROLLBARINFO* info);
using TGetScrollBarInfoProc = BOOL (*)(HWND, LONG, SCROLLBARINFO*);

// Flat scroll bars: this system draws none, so the properties are reported only for windows
// that InitializeFlatSB or FlatSB_SetScrollProp took up.
constexpr int WSB_PROP_CYVSCROLL = 0x1, WSB_PROP_CXHSCROLL = 0x2, WSB_PROP_CYHSCROLL = 0x4,
              WSB_PROP_CXVSCROLL = 0x8, WSB_PROP_CXHTHUMB = 0x10, WSB_PROP_CYVTHUMB = 0x20,
              WSB_PROP_VBKGCOLOR = 0x40, WSB_PROP_HBKGCOLOR = 0x80, WSB_PROP_VSTYLE = 0x100,
              WSB_PROP_HSTYLE = 0x200;
constexpr int FSB_REGULAR_MODE = 0, FSB_ENCARTA_MODE = 1, FSB_FLAT_MODE = 2;
BOOL InitializeFlatSB(HWND hwnd);
BOOL UninitializeFlatSB(HWND hwnd);
BOOL FlatSB_GetScrollProp(HWND hwnd, int index, int* value);
BOOL FlatSB_SetScrollProp(HWND hwnd, UINT index, std::intptr_t value, BOOL redraw);
