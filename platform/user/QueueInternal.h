// Internal to the window system: what the message queue and the timers share.
#pragma once

#include <cstdint>

#include "platform/user/Messages.h"

namespace sk_user {

// Mouse and key input as a backend gives it. The window that receives it is chosen when the
// queue reaches the event, not when it is posted, so that capture, focus and activation that
// earlier messages set up apply to the input behind them.
struct TRawInput {
  UINT Msg = 0;
  TPoint At;        // screen point (mouse), the cursor position (keys)
  WPARAM Param = 0; // the mouse key flags, or the key / character
  int Wheel = 0;
  DWORD Time = 0;
};
void PostRawInput(const TRawInput& input);
// Turns a raw event into the message for its window (the input layer); false drops it.
bool RouteInput(const TRawInput& input, MSG& msg);
// Whether the next input waiting is a character (a backend that gives the text of a key puts
// it right behind the key press).
bool NextInputIsChar();

// Whether a posted message (hwnd, msg, wParam) is waiting already.
bool IsMessagePosted(HWND hwnd, UINT msg, WPARAM wParam);
// Posts the message of every watched descriptor that is ready (see FileWatch.h); never waits.
void PostReadyWatches();
// With descriptors watched, waits until one of them or otherFd (-1: none) is ready or
// timeoutNs passed (negative: no limit) and returns true; false at once when none is watched.
bool WaitForWatches(int otherFd, std::int64_t timeoutNs);

// Whether a message passes a retrieval filter (see PeekMessage).
bool PassesFilter(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax);
// The earliest due time, in clock nanoseconds, of the timers whose messages pass the filter;
// -1 when there is none.
std::int64_t NextTimerDueNs(HWND filter, UINT filterMin, UINT filterMax);
// Makes the WM_TIMER of the due timer (earliest first) that passes the filter; with remove,
// the timer's schedule moves on.
bool TakeDueTimer(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove);
// The callback of timer (hwnd, id), or null when there is no such timer or no callback.
TIMERPROC FindTimerProc(HWND hwnd, UINT_PTR id);

}  // namespace sk_user
