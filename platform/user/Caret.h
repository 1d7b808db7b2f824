// The caret: one per thread, owned by a window, blinking on an internal timer by inverting its
// rectangle in the owner's surface. It is taken out while the window paints, so it never ends
// up in BeginPaint output or in a WM_PRINT capture.
#pragma once

#include "platform/user/UserTypes.h"

// A caret of width x height (0: the border width / height) for the window, hidden until
// ShowCaret; a bitmap is not supported (it gives a solid caret). Replaces the current caret.
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
// Client coordinates of the owner.
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* point);
// Hiding nests: the caret shows again after as many ShowCaret calls. hwnd 0 means the caret's
// window; another window fails.
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
BOOL SetCaretBlinkTime(UINT ms);
UINT GetCaretBlinkTime();
