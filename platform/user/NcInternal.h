// Internal to the window system: the default procedure's non-client part, frame painting and
// the scroll-bar pieces that the frame uses.
#pragma once

#include "platform/user/NcLayout.h"

enum TScrollPart { spNone, spArrowUp, spPageUp, spThumb, spPageDown, spArrowDown };

// A bar's parts along its length, measured from the bar's start.
struct TScrollGeometry {
  TRect Bar;  // window coordinates
  bool Vertical = true;
  int Length = 0;
  int Arrow = 0;  // length of each arrow button
  bool Enabled = false;
  bool HasThumb = false;
  int ThumbTop = 0, ThumbBottom = 0;
};

namespace sk_user {

// WM_NCCALCSIZE, WM_NCPAINT, WM_NCACTIVATE, WM_NCHITTEST, WM_NCLBUTTONDOWN,
// WM_NCLBUTTONDBLCLK, WM_SYSCOMMAND and WM_SYSKEYDOWN (Alt+F4).
LRESULT DefNonClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// WM_NCHITTEST's default answer for a screen point.
LRESULT NcHitTest(HWND hwnd, TPoint screen);
// The default actions of a left press on the frame (lParam: the screen point) and of a double
// click on it, and the system commands.
void NcButtonDown(HWND hwnd, LRESULT hit, TPoint screen);
void NcDoubleClick(HWND hwnd, LRESULT hit, TPoint screen);
void SysCommand(HWND hwnd, WPARAM command, TPoint screen);
// The move or size loop of our own (no window manager takes the drag): hit is HTCAPTION or a
// sizing-border code; the window follows the pointer until the release.
void MoveSizeLoop(HWND hwnd, LRESULT hit, TPoint start);
// Draws the default frame, caption and scroll bars into dc with the window's outer corner at
// (0, 0); the client area is left alone.
void PaintNonClient(HWND hwnd, HDC dc);
// With a visual theme on: draws a captioned window's frame and caption from the WINDOW theme
// class into dc (outer corner at (0, 0)); false when there is no theme or no caption.
bool PaintThemedFrame(HWND hwnd, HDC dc, const TNcLayout& l, const String& text);
// Repaints the window's frame on its surface now (nothing for a window without one).
void RedrawFrame(HWND hwnd);
// Draws the caption buttons into rect laid out as the window's caption lays them.
void DrawCaptionButtons(const TWindow& w, HDC dc, const TRect& rect);

// Scroll bars: the rectangle of a bar (window coordinates); false when the window shows none.
bool ScrollBarRect(const TWindow& w, int bar, TRect& rect, bool& vertical);
TScrollGeometry ScrollGeometryOf(const TScrollBarState& s, const TRect& bar, bool vertical);
TRect ScrollPartRect(const TScrollGeometry& g, TScrollPart part);
TScrollPart ScrollPartAt(const TScrollGeometry& g, TPoint p);
// The largest position: Max less the page (one page shows Pos .. Pos + Page - 1), at least Min.
int ScrollMaxPos(const TScrollBarState& s);
// Whether the range leaves something to scroll.
bool CanScroll(const TScrollBarState& s);
void PaintScrollBar(HDC dc, const TWindow& w, int bar);
// Runs the modal mouse tracking of a press on a window's bar (SB_HORZ, SB_VERT, or SB_CTL for
// a scroll-bar control) at a screen point: line and page repeats, thumb dragging, SB_ENDSCROLL
// at the release.
void TrackScrollBar(HWND hwnd, int bar, TPoint screen);

}  // namespace sk_user
