// Hidden utility windows whose messages go to a method (timers, the application object, the
// monitor window of the instance check). The method answers every message itself: what it does
// not handle it passes to DefWindowProc.
#pragma once

#include <functional>

#include "platform/user/Messages.h"

HWND AllocateHWnd(std::function<void(TMessage&)> method);
void DeallocateHWnd(HWND hwnd);
