// Painting: invalidation and validation, WM_PAINT, paint and window DCs, window regions and
// the screen (GetDC(0), the desktop window, WindowFromPoint).
#pragma once

#include "platform/base/Types.h"
#include "platform/user/UserTypes.h"

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase = FALSE;  // the background still needs erasing (WM_ERASEBKGND returned 0)
  RECT rcPaint;         // client coordinates
  BOOL fRestore = FALSE;
  BOOL fIncUpdate = FALSE;
  BYTE rgbReserved[32] = {};
};

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001, RDW_INTERNALPAINT = 0x0002, RDW_ERASE = 0x0004,
               RDW_VALIDATE = 0x0008, RDW_NOINTERNALPAINT = 0x0010, RDW_NOERASE = 0x0020,
               RDW_NOCHILDREN = 0x0040, RDW_ALLCHILDREN = 0x0080, RDW_UPDATENOW = 0x0100,
               RDW_ERASENOW = 0x0200, RDW_FRAME = 0x0400, RDW_NOFRAME = 0x0800;

// GetDCEx flags.
constexpr DWORD DCX_WINDOW = 0x00000001, DCX_CACHE = 0x00000002, DCX_NORESETATTRS = 0x00000004,
                DCX_CLIPCHILDREN = 0x00000008, DCX_CLIPSIBLINGS = 0x00000010,
                DCX_PARENTCLIP = 0x00000020, DCX_EXCLUDERGN = 0x00000040,
                DCX_INTERSECTRGN = 0x00000080, DCX_INTERSECTUPDATE = 0x00000200,
                DCX_VALIDATE = 0x00200000;

// Invalidation. Rectangles and regions are in client coordinates (null: the whole client
// area; with RDW_FRAME, the whole window). Each window keeps its own retained surface, so a
// parent's invalidation reaches its children only with RDW_ALLCHILDREN. hwnd 0 stands for
// every top-level window with its children.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL ValidateRgn(HWND hwnd, HRGN rgn);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags);
// Sends WM_PAINT at once to the window and then its descendants that need painting.
BOOL UpdateWindow(HWND hwnd);
// The update region's bounds / copy in client coordinates; erase: send WM_ERASEBKGND now.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase);

// BeginPaint sends WM_NCPAINT when the frame is invalid, validates the window and returns a
// DC on the window's surface at the client origin, clipped to the update region; it sends
// WM_ERASEBKGND (wParam = that DC) when an erase was asked for. EndPaint releases the DC.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

// GetDC: the client area (origin at the client's corner, clipped to it); GetWindowDC: the
// whole window. hwnd 0 or the desktop window: the screen as it is shown now, which needs an
// installed display backend (else 0). GetDCEx's region is in the DC's own coordinates and is
// copied (the caller keeps it). Every such DC is given back with ReleaseDC; those a window
// still holds when it is destroyed are deleted with it.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags);
int ReleaseDC(HWND hwnd, HDC dc);

// The window region, in window coordinates (origin at the outer corner). The window owns the
// region from then on and deletes it when it is replaced or the window goes; 0 removes it.
int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw);
// Copies the window region into rgn; ERROR (0) when the window has none.
int GetWindowRgn(HWND hwnd, HRGN rgn);

// The desktop window covers the screen; it is nobody's parent and is never composed.
HWND GetDesktopWindow();
// The deepest visible window at a screen point, window regions respected; 0 over the desktop.
HWND WindowFromPoint(POINT point);
// The child of parent (or parent itself) at a point in parent's client coordinates,
// hidden and disabled children included; 0 when the point is outside parent.
HWND ChildWindowFromPoint(HWND parent, POINT point);
