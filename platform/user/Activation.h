// Activation of top-level windows: the active (and foreground) window, with WM_ACTIVATEAPP,
// WM_NCACTIVATE and WM_ACTIVATE as it changes and WM_MOUSEACTIVATE for a click that activates.
#pragma once

#include "platform/user/UserTypes.h"

// WM_ACTIVATE kinds (low word of wParam; the high word is non-zero for a minimized window).
constexpr WPARAM WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2;
// WM_MOUSEACTIVATE answers.
constexpr LRESULT MA_ACTIVATE = 1, MA_ACTIVATEANDEAT = 2, MA_NOACTIVATE = 3, MA_NOACTIVATEANDEAT = 4;

// Activates the top-level window that holds hwnd (0: none) and brings it to the top. The old
// one gets WM_NCACTIVATE(FALSE) and WM_ACTIVATE(WA_INACTIVE); every top-level window gets
// WM_ACTIVATEAPP when the program as a whole becomes active or inactive; then the new one gets
// WM_NCACTIVATE(TRUE) and WM_ACTIVATE(WA_ACTIVE), whose default takes the focus. Returns the
// previously active window. Showing a top-level window without SWP_NOACTIVATE activates it;
// hiding or destroying the active one activates its owner or the next visible window.
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
// There is one program on the screen: the foreground window is the active one.
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();

// A popup that floats over the forms and is never activated nor given the focus: a WS_POPUP
// without a caption that is a tool window or asks not to be activated (a combo box's list, a
// lock picture, a menu). Display backends keep such windows out of a window manager's hands.
bool IsNonActivatingPopup(HWND hwnd);
// The window that a disabled top-level window waits for: an enabled, visible window it owns,
// else the topmost window that can be activated (a modal dialog); 0 when there is none or the
// top-level window that holds `disabled` is itself enabled.
HWND WindowWaitedFor(HWND disabled);
