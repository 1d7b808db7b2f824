// Focus, capture, cursor and key state, and the routing of a backend's input events to the
// window that receives them.
#include <array>

#include "platform/kernel/Clock.h"
#include "platform/user/Activation.h"
#include "platform/user/EventSource.h"
#include "platform/user/InputInternal.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/NonClient.h"
#include "platform/user/Painting.h"
#include "platform/user/QueueInternal.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

struct TInputState {
  HWND Focus;
  HWND Capture;
  TPoint Cursor;
  std::array<bool, 256> Down{};
  std::array<bool, 256> Toggled{};  // Caps Lock and the other toggle keys
};

TInputState& Input() {
  static TInputState state;
  return state;
}

HWND Live(HWND& slot) {
  if (slot && !FindWindowObject(slot)) slot = HWND();
  return slot;
}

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

// A press on a disabled window brings forward the enabled window it waits for (a modal
// dialog it owns), if there is one.
void ClickOnDisabled(HWND target) {
  HWND top = GetAncestor(target, GA_ROOT);
  for (HWND h : TopLevelWindows()) {
    TWindow* w = FindWindowObject(h);
    if (w && w->Owner == top && (w->Style & WS_VISIBLE) && !(w->Style & WS_DISABLED)) {
      Activate(h, WA_CLICKACTIVE);
      return;
    }
  }
}

void TrackButton(UINT msg) {
  auto& down = Input().Down;
  switch (msg) {
    case WM_LBUTTONDOWN: down[VK_LBUTTON] = true; break;
    case WM_LBUTTONUP: down[VK_LBUTTON] = false; break;
    case WM_RBUTTONDOWN: down[VK_RBUTTON] = true; break;
    case WM_RBUTTONUP: down[VK_RBUTTON] = false; break;
    case WM_MBUTTONDOWN: down[VK_MBUTTON] = true; break;
    case WM_MBUTTONUP: down[VK_MBUTTON] = false; break;
    default: break;
  }
}

// Updates the key state for a key message; returns the message, a system key one when Alt
// is held.
UINT TrackKey(UINT msg, WPARAM key) {
  if (msg != WM_KEYDOWN && msg != WM_KEYUP) return msg;
  TInputState& s = Input();
  if (key < 256) {
    // A press that is no repeat flips the key's toggle state.
    if (msg == WM_KEYDOWN && !s.Down[key]) s.Toggled[key] = !s.Toggled[key];
    s.Down[key] = msg == WM_KEYDOWN;
  }
  if (s.Down[VK_MENU] || key == WPARAM(VK_MENU)) msg += WM_SYSKEYDOWN - WM_KEYDOWN;
  return msg;
}

WPARAM MouseKeys() {
  const auto& down = Input().Down;
  return (down[VK_LBUTTON] ? MK_LBUTTON : 0) | (down[VK_RBUTTON] ? MK_RBUTTON : 0) |
         (down[VK_MBUTTON] ? MK_MBUTTON : 0) | (down[VK_SHIFT] ? MK_SHIFT : 0) |
         (down[VK_CONTROL] ? MK_CONTROL : 0);
}

}  // namespace

namespace sk_user {

void ForgetWindowInput(HWND hwnd) {
  if (Input().Focus == hwnd) Input().Focus = HWND();
  if (Input().Capture == hwnd) Input().Capture = HWND();
}

}  // namespace sk_user

HWND SetFocus(HWND hwnd) {
  if (hwnd && !FindWindowObject(hwnd)) return HWND();
  HWND old = Live(Input().Focus);
  if (old == hwnd) return old;
  Input().Focus = hwnd;
  if (old) SendMessage(old, WM_KILLFOCUS, WPARAM(hwnd.Value), 0);
  // The old window's handler may have moved the focus on; only a still current one is told.
  if (hwnd && Input().Focus == hwnd) SendMessage(hwnd, WM_SETFOCUS, WPARAM(old.Value), 0);
  return old;
}

HWND GetFocus() { return Live(Input().Focus); }

HWND SetCapture(HWND hwnd) {
  if (hwnd && !FindWindowObject(hwnd)) return HWND();
  HWND old = Live(Input().Capture);
  Input().Capture = hwnd;
  if (old && old != hwnd) SendMessage(old, WM_CAPTURECHANGED, 0, LPARAM(hwnd.Value));
  return old;
}

BOOL ReleaseCapture() {
  SetCapture(HWND());
  return TRUE;
}

HWND GetCapture() { return Live(Input().Capture); }

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  *point = Input().Cursor;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  Input().Cursor = {x, y};
  return TRUE;
}

SHORT GetKeyState(int vk) {
  if (vk < 0 || vk >= 256) return 0;
  std::size_t i = std::size_t(vk);
  return SHORT((Input().Down[i] ? 0x8000 : 0) | (Input().Toggled[i] ? 1 : 0));
}

SHORT GetAsyncKeyState(int vk) { return GetKeyState(vk); }

void InjectMouseInput(UINT msg, POINT screen, int wheelDelta) {
  Input().Cursor = screen;
  TrackButton(msg);
  TRawInput in;
  in.Msg = msg;
  in.At = screen;
  in.Param = MouseKeys();
  in.Wheel = wheelDelta;
  in.Time = GetTickCount();
  PostRawInput(in);
}

void InjectKeyInput(UINT msg, WPARAM key) {
  TRawInput in;
  in.Msg = msg;
  in.At = Input().Cursor;
  in.Param = key;
  in.Time = GetTickCount();
  PostRawInput(in);
}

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
  if (in.Msg < WM_MOUSEFIRST || in.Msg > WM_MOUSELAST) {
    // Keys change the key state and go to the focus window as both are when the queue
    // reaches them.
    msg.message = TrackKey(in.Msg, in.Param);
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
