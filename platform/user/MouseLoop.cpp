// The modal mouse loop of frame interactions.
#include "platform/user/MouseLoop.h"

#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowTable.h"

namespace sk_user {
namespace {

// An identifier that application timers of the window are unlikely to use.
constexpr UINT_PTR kLoopTimer = 0xFFF0;
constexpr WPARAM kEscape = 0x1B;

// Takes the capture and the timer back on every way out, also when a handler raises.
class TLoopGuard {
 public:
  explicit TLoopGuard(HWND hwnd) : FWnd(hwnd) { SetCapture(hwnd); }
  ~TLoopGuard() {
    KillTimer(FWnd, kLoopTimer);
    if (GetCapture() == FWnd) ReleaseCapture();
  }
  TLoopGuard(const TLoopGuard&) = delete;
  TLoopGuard& operator=(const TLoopGuard&) = delete;

 private:
  HWND FWnd;
};

}  // namespace

bool RunMouseLoop(HWND hwnd, const TMouseLoop& loop, TPoint& release) {
  TLoopGuard guard(hwnd);
  bool repeating = false;
  if (loop.TickMs) SetTimer(hwnd, kLoopTimer, loop.FirstTickMs ? loop.FirstTickMs : loop.TickMs, nullptr);
  MSG msg;
  while (IsWindow(hwnd) && GetCapture() == hwnd) {
    if (!GetMessage(&msg, HWND(), 0, 0)) {
      PostQuitMessage(int(msg.wParam));
      return false;
    }
    if (msg.hwnd == hwnd && msg.message == WM_TIMER && msg.wParam == kLoopTimer) {
      if (!repeating && loop.FirstTickMs) {
        repeating = true;
        SetTimer(hwnd, kLoopTimer, loop.TickMs, nullptr);
      }
      if (loop.Tick) loop.Tick();
      continue;
    }
    // Input queued before the capture began may be addressed to any window, as client or frame
    // messages; only the pointer position counts.
    switch (msg.message) {
      case WM_MOUSEMOVE:
      case WM_NCMOUSEMOVE:
        if (loop.Move) loop.Move(msg.pt);
        continue;
      case WM_LBUTTONUP:
      case WM_NCLBUTTONUP:
        if (loop.Move) loop.Move(msg.pt);
        release = msg.pt;
        return true;
      case WM_KEYDOWN:
        if (msg.wParam == kEscape) return false;
        continue;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
      case WM_NCLBUTTONDOWN:
      case WM_NCLBUTTONDBLCLK:
      case WM_RBUTTONDOWN:
      case WM_KEYUP:
      case WM_CHAR:
        continue;  // the held part keeps the input to itself
      default:
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
  }
  return false;
}

}  // namespace sk_user
