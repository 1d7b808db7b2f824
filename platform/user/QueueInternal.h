// Internal to the window system: what the message queue and the timers share.
#pragma once

#include <cstdint>

#include "platform/user/Messages.h"

namespace sk_user {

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
