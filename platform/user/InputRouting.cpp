// The routing of queued input to the window that receives it: capture, the window under the
// pointer and its hit test, activation by click, double clicks, disabled windows and focus.
#include "platform/user/Activation.h"
#include "platform/user/Input.h"
#include "platform/user/InputInternal.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/NonClient.h"
#include "platform/user/Painting.h"
#include "platform/user/QueueInternal.h"
#include "platform/user/WindowTable.h"

using namespace sk_user;

namespace {

constexpr UINT kNcOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

bool IsButtonDown(UINT msg) {
  return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN;
}

// A press on a window of an inactive top-level window asks WM_MOUSEACTIVATE whether to
// activate it and whether the press still counts; false when it is eaten.
bool ClickActivates(HWND target, LRESULT hit, UINT msg) {
  HWND top = GetAncestor(target, GA_ROOT);
  if (!top || top == GetActiveWindow()) return true;
  LRESULT answer = SendMessage(target, WM_MOUSEACTIVATE, WPARAM(top.Value), MAKELPARAM(int(hit), int(msg)));
  if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) Activate(top, WA_CLICKACTIVE);
  return IsWindow(target) && answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

// A press on a disabled window brings forward and activates the window it waits for (a modal
// dialog), if there is one.
void ClickOnDisabled(HWND target) {
  HWND waited = WindowWaitedFor(target);
  if (!waited) return;
  SetWindowPos(waited, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Activate(waited, WA_CLICKACTIVE);
}

}  // namespace

namespace sk_user {

bool IsEnabledWithParents(HWND hwnd) {
  for (TWindow* w = FindWindowObject(hwnd); w; w = w->Parent ? FindWindowObject(w->Parent) : nullptr)
    if (w->Style & WS_DISABLED) return false;
  return hwnd != HWND();
}

bool RouteInput(const TRawInput& in, MSG& msg) {
  msg = MSG();
  msg.message = in.Msg;
  msg.time = in.Time;
  msg.pt = in.At;
  if (in.Msg == kKeyboardStateInput) {
    ApplyInjectedKeyboardState();
    return false;
  }
  if (in.Msg < WM_MOUSEFIRST || in.Msg > WM_MOUSELAST) {
    // Keys change the key state and go to the focus window as both are when the queue
    // reaches them.
    msg.message = TrackKeyState(in.Msg, in.Param);
    msg.hwnd = GetFocus();
    msg.wParam = in.Param;
    msg.lParam = (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) ? LPARAM(0xC0000001u) : 1;
    return msg.hwnd && IsEnabledWithParents(msg.hwnd);
  }
  if (in.Msg == WM_MOUSEWHEEL) {
    msg.hwnd = GetFocus();
    msg.wParam = MAKEWPARAM(int(in.Param), in.Wheel);
    msg.lParam = MAKELPARAM(in.At.X, in.At.Y);
    return msg.hwnd && IsEnabledWithParents(msg.hwnd);
  }
  HWND target = GetCapture();
  bool client = true;
  LRESULT hit = HTCLIENT;
  if (!target) {
    target = WindowFromPoint(in.At);
    if (!target) return false;
    if (!IsEnabledWithParents(target)) {
      if (IsButtonDown(in.Msg)) ClickOnDisabled(target);
      return false;
    }
    hit = SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(in.At.X, in.At.Y));
    if (!IsWindow(target)) return false;
    client = hit == HTCLIENT;
    if (IsButtonDown(in.Msg) && !ClickActivates(target, hit, in.Msg)) return false;
  }
  UINT kind = IsButtonDown(in.Msg) ? ClickKind(target, in.Msg, in.At, in.Time, !client) : in.Msg;
  msg.hwnd = target;
  if (client) {
    POINT p = in.At;
    ScreenToClient(target, &p);
    msg.message = kind;
    msg.wParam = in.Param;
    msg.lParam = MAKELPARAM(p.X, p.Y);
  } else {
    msg.message = kind - kNcOffset;
    msg.wParam = WPARAM(hit);
    msg.lParam = MAKELPARAM(in.At.X, in.At.Y);
  }
  return true;
}

}  // namespace sk_user
