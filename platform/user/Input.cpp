// Focus, capture, cursor and key state, and the calls through which a backend queues its
// input events.
#include <array>
#include <deque>

#include "platform/kernel/Clock.h"
#include "platform/user/Activation.h"
#include "platform/user/InputInternal.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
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
  std::deque<std::bitset<256>> Injected;  // InjectKeyboardState's, in the order of the queue
};

TInputState& Input() {
  static TInputState state;
  return state;
}

HWND Live(HWND& slot) {
  if (slot && !FindWindowObject(slot)) slot = HWND();
  return slot;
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

WPARAM MouseKeys() {
  const auto& down = Input().Down;
  return (down[VK_LBUTTON] ? MK_LBUTTON : 0) | (down[VK_RBUTTON] ? MK_RBUTTON : 0) |
         (down[VK_MBUTTON] ? MK_MBUTTON : 0) | (down[VK_SHIFT] ? MK_SHIFT : 0) |
         (down[VK_CONTROL] ? MK_CONTROL : 0);
}

}  // namespace

namespace sk_user {

// Updates the key state for a key message; returns the message, a system key one when Alt
// is held.
UINT TrackKeyState(UINT msg, WPARAM key) {
  TInputState& s = Input();
  // A backend's character typed with Alt held is a system character (Alt+letter shortcuts).
  if (msg == WM_CHAR) return s.Down[VK_MENU] ? WM_SYSCHAR : msg;
  if (msg != WM_KEYDOWN && msg != WM_KEYUP) return msg;
  if (key < 256) {
    // A press that is no repeat flips the key's toggle state.
    if (msg == WM_KEYDOWN && !s.Down[key]) s.Toggled[key] = !s.Toggled[key];
    s.Down[key] = msg == WM_KEYDOWN;
  }
  if (s.Down[VK_MENU] || key == WPARAM(VK_MENU)) msg += WM_SYSKEYDOWN - WM_KEYDOWN;
  return msg;
}

void ApplyInjectedKeyboardState() {
  TInputState& s = Input();
  if (s.Injected.empty()) return;
  const std::bitset<256>& down = s.Injected.front();
  for (std::size_t vk = 0; vk < 256; ++vk)
    if (vk != VK_LBUTTON && vk != VK_RBUTTON && vk != VK_MBUTTON) s.Down[vk] = down[vk];
  s.Injected.pop_front();
}

void ForgetWindowInput(HWND hwnd) {
  if (Input().Focus == hwnd) Input().Focus = HWND();
  if (Input().Capture == hwnd) Input().Capture = HWND();
}

}  // namespace sk_user

HWND SetFocus(HWND hwnd) {
  if (hwnd && (!FindWindowObject(hwnd) || IsNonActivatingPopup(GetAncestor(hwnd, GA_ROOT)))) return HWND();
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

void InjectKeyboardState(const std::bitset<256>& down) {
  Input().Injected.push_back(down);
  TRawInput in;
  in.Msg = kKeyboardStateInput;
  in.At = Input().Cursor;
  in.Time = GetTickCount();
  PostRawInput(in);
}
