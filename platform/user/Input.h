// Keyboard focus, mouse capture, the cursor position and key states, and the calls through
// which a display backend turns its mouse and keyboard events into queued messages.
#pragma once

#include <bitset>
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/user/UserTypes.h"

using SHORT = std::int16_t;

// Mouse message key flags (wParam).
constexpr WPARAM MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004,
                 MK_CONTROL = 0x0008, MK_MBUTTON = 0x0010;

// Virtual keys that the input layer itself looks at.
constexpr int VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_MBUTTON = 0x04, VK_SHIFT = 0x10,
              VK_CONTROL = 0x11, VK_MENU = 0x12;

// Sends WM_KILLFOCUS to the old focus window and WM_SETFOCUS to the new one (0: no focus);
// returns the previous focus window. 0 and no change for a stale handle or a window of a popup
// that is never activated (IsNonActivatingPopup): the keys stay where they are.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
// Mouse input then goes to this window wherever the pointer is; the window losing capture
// gets WM_CAPTURECHANGED (lParam: the new capture window).
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

BOOL GetCursorPos(POINT* point);
// Moves the pointer without sending mouse messages.
BOOL SetCursorPos(int x, int y);
// Bit 15 set while the key is down (as the input delivered so far left it), bit 0 while its
// toggle (Caps Lock) is on.
SHORT GetKeyState(int vk);
SHORT GetAsyncKeyState(int vk);

// Two presses within this time (default 500 ms) and the SM_CXDOUBLECLK x SM_CYDOUBLECLK box
// around the first make a double click; 0 restores the default.
UINT GetDoubleClickTime();
BOOL SetDoubleClickTime(UINT ms);

// For display backends. A mouse message (WM_MOUSEMOVE, WM_xBUTTONDOWN/UP, WM_MOUSEWHEEL) at
// a screen point is queued for the capture window or else the window under the point, in
// client coordinates, or as the WM_NC message with the hit-test code when the point is on the
// frame; the wheel goes to the focus window. A press into an inactive top-level window asks
// WM_MOUSEACTIVATE first; a second press in time becomes a double click. Key messages
// (WM_KEYDOWN, WM_KEYUP, WM_CHAR) go to the focus window. Input for a window that is disabled
// (itself or through a parent) is dropped, and so are keys while nothing has the focus. The
// receiving window is chosen when the queue reaches the event. A backend that knows the text
// of a key press injects its WM_CHAR right after the WM_KEYDOWN; TranslateMessage then adds
// none of its own. A WM_CHAR's wParam is the character's code point (UTF-32, any plane); one
// injected while Alt is down arrives as WM_SYSCHAR.
void InjectMouseInput(UINT msg, POINT screen, int wheelDelta = 0);
void InjectKeyInput(UINT msg, WPARAM key);
// The keys (virtual-key codes) that are down as the backend found them when the keyboard came
// back from elsewhere: from this point of the queue on they replace the key state, so no key
// pressed or released while away stays as it was. Mouse buttons and toggles are kept.
void InjectKeyboardState(const std::bitset<256>& down);
