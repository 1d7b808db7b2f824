// Sending, posting and retrieving messages: the GUI thread's queue (posted messages first,
// then the quit request, input from the display backend, and timer ticks), dispatching to
// window procedures, waiting, and the default window procedure.
#pragma once

#include "platform/user/Messages.h"
#include "platform/user/UserTypes.h"

// Calls the window's procedure directly and returns its result (0 for a stale handle).
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Appends to the queue; hwnd 0 posts a thread message. FALSE for a stale handle or when
// 10000 messages are waiting already (ERROR_NOT_ENOUGH_QUOTA).
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam);
// WM_QUIT is retrieved once no posted message is left.
void PostQuitMessage(int exitCode);

constexpr UINT PM_NOREMOVE = 0x0000, PM_REMOVE = 0x0001, PM_NOYIELD = 0x0002;

// Filters: hwnd 0 takes every message, HWND(-1) only thread messages, another handle only that
// window's; min = max = 0 takes every number. A timer message is made only when no posted or
// input message passes the filter, at most one per timer and due time.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Waits (see WaitMessage) until a message passes the filter; 0 for WM_QUIT, -1 for a stale
// hwnd filter or a null msg, else 1.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
// Calls the window procedure, or for WM_TIMER with a callback the timer's TIMERPROC.
// Thread messages (hwnd 0) go nowhere. Exceptions of the procedure pass through.
LRESULT DispatchMessage(const MSG* msg);
// Posts the WM_CHAR (WM_SYSCHAR with Alt) of a WM_KEYDOWN of a character key in a US layout:
// letters with Shift and Caps Lock, digits and punctuation with Shift, space, Enter (13), Tab
// (9), Backspace (8) and Escape (27); Ctrl with a letter gives its control code. FALSE for
// other messages and keys, and when the backend gave the key's text itself (a WM_CHAR waiting
// right behind it).
BOOL TranslateMessage(const MSG* msg);

// Returns at once when a message is pending. Otherwise it waits on the display backend's
// event source with a timeout up to the next due timer; under a virtual clock it instead moves
// the clock to the next due timer without sleeping. Raises EInvalidOperation when nothing
// could ever arrive (no timer and no event source): waiting would hang for ever.
void WaitMessage();

// Time and cursor position of the message last retrieved.
LONG GetMessageTime();
