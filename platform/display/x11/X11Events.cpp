// X events into the window system: pointer and keys as queued input, exposures repainted from
// the retained pixels, moves by the user or window manager, focus, and the close request.
#include <algorithm>
#include <array>
#include <bitset>

#include "platform/display/x11/X11InputMethod.h"
#include "platform/display/x11/X11Keys.h"
#include "platform/display/x11/X11Selection.h"
#include "platform/display/x11/X11State.h"
#include "platform/user/Activation.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Windows.h"
#include "platform/user/WindowSurfaces.h"

namespace sk_x11 {

namespace {

constexpr int kWheelDelta = 120;

void OnButton(const XButtonEvent& e) {
  POINT at{e.x_root, e.y_root};
  bool press = e.type == ButtonPress;
  switch (e.button) {
    case Button1: InjectMouseInput(press ? WM_LBUTTONDOWN : WM_LBUTTONUP, at); break;
    case Button2: InjectMouseInput(press ? WM_MBUTTONDOWN : WM_MBUTTONUP, at); break;
    case Button3: InjectMouseInput(press ? WM_RBUTTONDOWN : WM_RBUTTONUP, at); break;
    case Button4: if (press) InjectMouseInput(WM_MOUSEWHEEL, at, kWheelDelta); break;
    case Button5: if (press) InjectMouseInput(WM_MOUSEWHEEL, at, -kWheelDelta); break;
    default: break;
  }
}

void OnKeyPress(TXWindow* xw, XKeyEvent& e) {
  UINT vk = VirtualKeyOfKey(e.display, e.keycode, e.state);
  if (vk) InjectKeyInput(WM_KEYDOWN, vk);
  std::u32string text = TypedText(xw ? xw->Ic : nullptr, e);
  if (e.state & ControlMask) {
    // Ctrl with a letter is its control character in every layout (Ctrl+C is 3 also where the
    // key types a Cyrillic letter); Ctrl types no text.
    if (vk >= 'A' && vk <= 'Z') text = std::u32string(1, char32_t(vk - 'A' + 1));
    std::erase_if(text, [](char32_t ch) { return ch >= 0x20; });
  }
  for (char32_t ch : text)
    if (ch != 0x7F) InjectKeyInput(WM_CHAR, ch);  // Delete gives no character
}

// A held key repeats as release and press at the same moment: only the presses count.
bool IsRepeat(Display* dpy, const XKeyEvent& e) {
  if (!XEventsQueued(dpy, QueuedAfterReading)) return false;
  XEvent next;
  XPeekEvent(dpy, &next);
  return next.type == KeyPress && next.xkey.keycode == e.keycode && next.xkey.time == e.time;
}

void OnConfigure(TX11State& s, HWND hwnd, TXWindow& xw, const XConfigureEvent& e) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  if (!w) return;
  int x = e.x, y = e.y;
  if (!e.send_event && xw.Framed) {  // relative to a window manager's frame: ask where that is
    Window child;
    XTranslateCoordinates(s.Dpy, e.window, s.Root, 0, 0, &x, &y, &child);
  }
  TRect r{x, y, x + e.width, y + e.height};
  // An answer to one of our own requests: a later request may already have replaced it.
  auto own = std::find(xw.Requested.begin(), xw.Requested.end(), r);
  if (own != xw.Requested.end()) {
    xw.Requested.erase(xw.Requested.begin(), own + 1);
    return;
  }
  if (r == w->Rect) return;
  s.Applying = hwnd;
  SetWindowPos(hwnd, HWND(), x, y, e.width, e.height, SWP_NOZORDER | SWP_NOACTIVATE);
  s.Applying = HWND();
}

// The keys that are down on the server now, as virtual keys.
std::bitset<256> KeysDown(Display* dpy) {
  std::array<char, 32> keymap{};
  XQueryKeymap(dpy, keymap.data());
  std::bitset<256> down;
  for (unsigned code = 8; code < 256; ++code)
    if (keymap[code / 8] & (1 << (code % 8)))
      if (UINT vk = VirtualKeyOfKey(dpy, code, 0)) down[vk] = true;
  return down;
}

void OnFocus(TX11State& s, HWND hwnd, TXWindow& xw, const XFocusChangeEvent& e) {
  if (e.detail == NotifyPointer) return;
  // Keys pressed or released while the keyboard was elsewhere (another window, a window
  // manager's grab for Alt-Tab or Alt-F4) were never seen here.
  if (e.type == FocusIn) InjectKeyboardState(KeysDown(s.Dpy));
  if (e.mode == NotifyGrab || e.mode == NotifyUngrab) return;
  if (e.type == FocusIn && !IsWindowEnabled(hwnd)) {
    ActivateWaitedFor(s, hwnd, CurrentTime);
    return;
  }
  HWND focus = GetFocus();
  bool inside = focus && (focus == hwnd || IsChild(hwnd, focus));
  // The desktop's focus decides which of our windows is active, so captions follow it.
  if (e.type == FocusIn) {
    if (xw.Ic) XSetICFocus(xw.Ic);
    if (GetActiveWindow() != hwnd) SetActiveWindow(hwnd);
    focus = GetFocus();
    inside = focus && (focus == hwnd || IsChild(hwnd, focus));
    if (!inside) SetFocus(xw.Focus && IsChild(hwnd, xw.Focus) ? xw.Focus : hwnd);
  } else {
    if (xw.Ic) XUnsetICFocus(xw.Ic);
    if (inside) {
      xw.Focus = focus;
      SetFocus(HWND());
    }
    if (GetActiveWindow() == hwnd) SetActiveWindow(HWND());
  }
}

}  // namespace

void HandleEvent(TX11State& s, XEvent& e) {
  if (e.type == MappingNotify) {  // another keyboard layout: lookups without XKB must know it
    XRefreshKeyboardMapping(&e.xmapping);
    return;
  }
  if (s.Selections && s.Selections->HandleEvent(e)) return;
  HWND hwnd = s.HandleOf(e.xany.window);
  TXWindow* xw = s.Find(hwnd);
  if (!xw) return;  // a window already gone
  switch (e.type) {
    case Expose:  // put again from the layers, with whatever else is still to be put
      if (xw->FirstPicture && e.xexpose.serial >= xw->MapSerial) {
        XSetWindowBackgroundPixmap(s.Dpy, xw->Id, None);  // from now on our pixels answer
        xw->FirstPicture = false;
      }
      xw->Dirty.Combine(xw->Dirty, TGdiRegion(Bounds(e.xexpose.x, e.xexpose.y, e.xexpose.width, e.xexpose.height)),
                        RGN_OR);
      Present(s, hwnd, *xw);
      break;
    case ButtonPress:
      if (!IsWindowEnabled(hwnd)) ActivateWaitedFor(s, hwnd, e.xbutton.time);
      OnButton(e.xbutton);
      break;
    case ButtonRelease: OnButton(e.xbutton); break;
    case MotionNotify: InjectMouseInput(WM_MOUSEMOVE, {e.xmotion.x_root, e.xmotion.y_root}); break;
    case EnterNotify:
      InjectMouseInput(WM_MOUSEMOVE, {e.xcrossing.x_root, e.xcrossing.y_root});
      break;
    case KeyPress: OnKeyPress(xw, e.xkey); break;
    case KeyRelease:
      if (!IsRepeat(s.Dpy, e.xkey))
        if (UINT vk = VirtualKeyOfKey(s.Dpy, e.xkey.keycode, e.xkey.state)) InjectKeyInput(WM_KEYUP, vk);
      break;
    case FocusIn:
    case FocusOut:
      s.FollowingFocus = true;
      OnFocus(s, hwnd, *xw, e.xfocus);
      s.FollowingFocus = false;
      break;
    case MapNotify:
      // Mapped again while we had it iconified: the user restored it through the desktop.
      if (xw->Iconic && IsIconic(hwnd)) {
        xw->Iconic = false;
        ShowWindow(hwnd, SW_RESTORE);
      }
      break;
    case ReparentNotify: xw->Framed = e.xreparent.parent != s.Root; break;
    case ConfigureNotify: OnConfigure(s, hwnd, *xw, e.xconfigure); break;
    case ClientMessage:
      if (e.xclient.message_type == s.Atoms.WmProtocols &&
          Atom(e.xclient.data.l[0]) == s.Atoms.WmDeleteWindow)
        PostMessage(hwnd, WM_CLOSE, 0, 0);
      break;
    default: break;
  }
}

}  // namespace sk_x11
