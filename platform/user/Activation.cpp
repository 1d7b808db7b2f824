// The active window and the messages of activation.
#include "platform/user/Activation.h"

#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

// Holds one active-window handle for the process and sends the messages that go with a change of
// it. Changes go through Activate, which stores the new handle before it sends anything, so
// handlers already see the new window. Handlers can activate or destroy windows themselves, so the
// handle is checked again afterwards. LiveActive clears a handle whose window is gone.
HWND& Active() {
  static HWND active;
  return active;
}

HWND LiveActive() {
  if (Active() && !FindWindowObject(Active())) Active() = HWND();
  return Active();
}

void TellApp(bool active, DWORD thread) {
  // Walks a copy, because a handler may create, destroy or reorder windows during the loop.
  for (HWND h : std::vector<HWND>(TopLevelWindows()))
    SendMessage(h, WM_ACTIVATEAPP, active ? TRUE : FALSE, LPARAM(thread));
}

// Whether no window of the window's band (topmost or not) lies above it.
bool OnTop(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  for (HWND h : TopLevelWindows()) {
    if (h == hwnd) return true;
    TWindow* above = FindWindowObject(h);
    if (above && (above->ExStyle & WS_EX_TOPMOST) == (w->ExStyle & WS_EX_TOPMOST)) return false;
  }
  return true;
}

bool CanActivate(HWND h, HWND leaving) {
  TWindow* w = FindWindowObject(h);
  return w && h != leaving && !w->Destroying && (w->Style & WS_VISIBLE) && !(w->Style & WS_DISABLED) &&
         !(w->ExStyle & WS_EX_NOACTIVATE) && !IsNonActivatingPopup(h);
}

}  // namespace

namespace sk_user {

void Activate(HWND hwnd, WPARAM how) {
  if (hwnd) hwnd = GetAncestor(hwnd, GA_ROOT);
  if (IsNonActivatingPopup(hwnd)) return;
  HWND old = LiveActive();
  // Activating the active window again sends nothing and does not raise it.
  if (old == hwnd) return;
  Active() = hwnd;
  if (hwnd && !OnTop(hwnd)) SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (old) {
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    SendMessage(old, WM_ACTIVATE, MAKEWPARAM(int(WA_INACTIVE), IsIconic(old)), LPARAM(hwnd.Value));
  }
  // Only a change from or to no active window concerns the whole program; switching between two of
  // its windows skips this.
  if (!old || !hwnd) TellApp(bool(hwnd), old ? 0 : GetCurrentThreadId());
  // The new window hears of its activation only if it is still the active one after the handlers
  // above have run.
  if (hwnd && LiveActive() == hwnd) {
    SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
    SendMessage(hwnd, WM_ACTIVATE, MAKEWPARAM(int(how), IsIconic(hwnd)), LPARAM(old.Value));
  }
  // With no successor to take the focus, it must not stay in the window that was left.
  if (!hwnd && old && (GetFocus() == old || IsChild(old, GetFocus()))) SetFocus(HWND());
}

void ActiveWindowLeaving(HWND hwnd) {
  if (LiveActive() != hwnd) return;
  // The owner takes over, else the topmost window that can.
  TWindow* w = FindWindowObject(hwnd);
  HWND next = w && CanActivate(w->Owner, hwnd) ? w->Owner : HWND();
  for (HWND h : TopLevelWindows())
    if (!next && CanActivate(h, hwnd)) next = h;
  // When no window qualifies, next is 0 and the program becomes inactive.
  Activate(next, WA_ACTIVE);
}

}  // namespace sk_user

HWND SetActiveWindow(HWND hwnd) {
  if (hwnd && !FindWindowObject(hwnd)) return HWND();
  HWND old = LiveActive();
  Activate(hwnd, WA_ACTIVE);
  return old;
}

HWND GetActiveWindow() { return LiveActive(); }

BOOL SetForegroundWindow(HWND hwnd) {
  if (!FindWindowObject(hwnd)) return FALSE;
  Activate(hwnd, WA_ACTIVE);
  return TRUE;
}

HWND GetForegroundWindow() { return LiveActive(); }

bool IsNonActivatingPopup(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  // WS_CAPTION is made of two bits, one of them WS_BORDER, so the whole mask is compared: a popup
  // with just a border still counts as having no caption.
  return w && !w->Parent && (w->Style & WS_POPUP) && (w->Style & WS_CAPTION) != WS_CAPTION &&
         (w->ExStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE));
}

HWND WindowWaitedFor(HWND disabled) {
  HWND top = GetAncestor(disabled, GA_ROOT);
  TWindow* w = FindWindowObject(top);
  if (!w || !(w->Style & WS_DISABLED)) return HWND();  // a disabled control of a usable window
  for (HWND h : TopLevelWindows())
    if (TWindow* owned = FindWindowObject(h); owned && owned->Owner == top && CanActivate(h, top)) return h;
  // A modal dialog need not be owned: the others are disabled while it runs.
  for (HWND h : TopLevelWindows())
    if (CanActivate(h, top)) return h;
  return HWND();
}
