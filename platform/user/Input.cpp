// Focus, capture, cursor and key state, and the routing of a backend's input events to the
// window that receives them.
#include <array>

#include "platform/user/EventSource.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

struct TInputState {
  HWND Focus;
  HWND Capture;
  TPoint Cursor;
  std::array<bool, 256> Down{};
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
  return (vk >= 0 && vk < 256 && Input().Down[std::size_t(vk)]) ? SHORT(-32768) : SHORT(0);
}

SHORT GetAsyncKeyState(int vk) { return GetKeyState(vk); }

void InjectMouseInput(UINT msg, POINT screen, int wheelDelta) {
  Input().Cursor = screen;
  TrackButton(msg);
  WPARAM keys = MouseKeys();
  if (msg == WM_MOUSEWHEEL) {
    if (HWND focus = GetFocus())
      PostInputMessage(focus, msg, MAKEWPARAM(int(keys), wheelDelta), MAKELPARAM(screen.X, screen.Y));
    return;
  }
  HWND target = GetCapture();
  bool client = true;
  if (!target) {
    target = WindowFromPoint(screen);
    if (!target || !IsWindowEnabled(target)) return;
    POINT p = screen;
    ScreenToClient(target, &p);
    RECT r;
    GetClientRect(target, &r);
    client = PtInRect(r, p);
  }
  if (client) {
    POINT p = screen;
    ScreenToClient(target, &p);
    PostInputMessage(target, msg, keys, MAKELPARAM(p.X, p.Y));
  } else {
    LRESULT hit = SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.X, screen.Y));
    PostInputMessage(target, msg - kNcOffset, WPARAM(hit), MAKELPARAM(screen.X, screen.Y));
  }
}

void InjectKeyInput(UINT msg, WPARAM key) {
  if (msg == WM_KEYDOWN || msg == WM_KEYUP) {
    if (key < 256) Input().Down[key] = msg == WM_KEYDOWN;
    // Keys pressed with Alt held are system keys.
    if (Input().Down[VK_MENU] || key == WPARAM(VK_MENU)) msg += WM_SYSKEYDOWN - WM_KEYDOWN;
  }
  HWND focus = GetFocus();
  if (!focus) return;
  LPARAM flags = (msg == WM_KEYUP || msg == WM_SYSKEYUP) ? LPARAM(0xC0000001u) : 1;
  PostInputMessage(focus, msg, key, flags);
}
