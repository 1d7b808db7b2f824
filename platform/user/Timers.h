// Window-message timers. A timer's WM_TIMER is made when the queue holds nothing else for the
// reader, at most one per timer; its schedule keeps the period (due + period, not drifting)
// and skips the ticks a late loop missed instead of delivering a burst.
#pragma once

#include "platform/user/UserTypes.h"

constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;
constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

// With a window: the timer (hwnd, id), replaced when it exists (its period restarts); returns
// id (1 for id 0), or 0 for a stale window or when no more timers can be made. With hwnd 0:
// a thread timer, replacing the one with this id or getting a fresh id, which is returned.
// The period is limited to USER_TIMER_MINIMUM..USER_TIMER_MAXIMUM milliseconds. With a
// callback, WM_TIMER carries it in lParam and DispatchMessage calls it.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC callback);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
