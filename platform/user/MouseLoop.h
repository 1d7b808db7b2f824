// Internal to the window system: the modal loop that follows the mouse while the left button
// holds a frame part (caption drags, sizing, caption buttons, scroll bars).
#pragma once

#include <functional>

#include "platform/user/UserTypes.h"

namespace sk_user {

struct TMouseLoop {
  std::function<void(TPoint)> Move;  // every pointer position (screen coordinates)
  std::function<void()> Tick;        // every tick of the loop's timer while it runs
  UINT TickMs = 0;                   // 0: no timer
  UINT FirstTickMs = 0;              // the first tick's delay (0: TickMs)
};

// Captures the mouse for hwnd and runs until the left button is released (true, with the
// release point), or the capture goes elsewhere, Escape is pressed or WM_QUIT arrives (false;
// WM_QUIT is posted again). Other messages are dispatched as usual.
bool RunMouseLoop(HWND hwnd, const TMouseLoop& loop, TPoint& release);

}  // namespace sk_user
