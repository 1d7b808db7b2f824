// Internal to the window system: activation, double clicks and the caret as the input routing,
// window showing and painting use them.
#pragma once

#include "platform/user/UserTypes.h"

namespace sk_user {

// Activates the top-level window of hwnd (0: none) with the WM_ACTIVATE kind `how`.
void Activate(HWND hwnd, WPARAM how);
// The active window is being hidden or destroyed: another one takes over.
void ActiveWindowLeaving(HWND hwnd);
// Updates the key state for a key message and returns the message, a system-key one while
// Alt is held.
UINT TrackKeyState(UINT msg, WPARAM key);
// The queued input entry of InjectKeyboardState, and its taking effect when the queue reaches it.
constexpr UINT kKeyboardStateInput = 0xFFFF;
void ApplyInjectedKeyboardState();
// The window and all its parents are enabled.
bool IsEnabledWithParents(HWND hwnd);
// The double-click form of a button press (WM_xBUTTONDBLCLK / WM_NCxBUTTONDBLCLK) when it is
// the second press of the same button on the same window, in time and within the double-click
// box; else msg itself. Client double clicks need a CS_DBLCLKS class.
UINT ClickKind(HWND target, UINT msg, TPoint screen, DWORD time, bool nonClient);
// The caret leaves its window's surface while the window paints, and comes back after.
void HideCaretForPaint(HWND hwnd);
void ShowCaretAfterPaint(HWND hwnd);
void ForgetCaret(HWND hwnd);

}  // namespace sk_user
