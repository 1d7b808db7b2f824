// Watching file descriptors from the message loop: while a watched descriptor has data (or its
// peer hung up) the queue posts one message for it to the watching window, wParam = the
// descriptor, so a reader runs on readiness and the GUI thread never waits on a slow peer.
#pragma once

#include "platform/user/UserTypes.h"

// Starts watching Fd for Wnd (a later watch of the same descriptor replaces the earlier one).
// FALSE for a negative descriptor or a stale window.
BOOL WatchFileDescriptor(int Fd, HWND Wnd, UINT Msg);
void UnwatchFileDescriptor(int Fd);
