// ShowWindow with the minimized and maximized states, and IsWindowVisible.
#include "platform/gdi/SysMetrics.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowTable.h"

using namespace sk_user;

namespace {

constexpr DWORD kSizeStates = WS_MINIMIZE | WS_MAXIMIZE;

// The size state a show command asks for; `current` when it leaves the state alone.
DWORD RequestedState(int command, DWORD current) {
  switch (command) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      return WS_MINIMIZE;
    case SW_SHOWMAXIMIZED:
      return WS_MAXIMIZE;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
      return 0;
    // SW_SHOW, SW_SHOWNA and SW_SHOWNOACTIVATE end here, so a minimized window shown with them
    // stays minimized.
    default:
      return current;
  }
}

// A child fills its parent's client area from (0, 0), because its Rect is in those coordinates. A
// top-level window takes the work area, or keeps its rectangle when the query fails.
TRect MaximizedRect(const TWindow& w) {
  if (TWindow* parent = FindWindowObject(w.Parent))
    return Rect(0, 0, parent->ClientRect.Width(), parent->ClientRect.Height());
  TRect area;
  if (!SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0)) area = w.Rect;
  return area;
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int command) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  bool wasVisible = w->Style & WS_VISIBLE;
  bool show = command != SW_HIDE;
  DWORD state = w->Style & kSizeStates;
  DWORD wanted = show ? RequestedState(command, state) : state;
  // Nothing would change, so no message is sent and SetWindowPos is not called.
  if (show == wasVisible && wanted == state) return wasVisible;
  if (show != wasVisible) {
    SendMessage(hwnd, WM_SHOWWINDOW, show, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window, so the pointer is looked up again.
    if (!(w = FindWindowObject(hwnd))) return wasVisible;
  }
  UINT flags = SWP_NOZORDER;
  if (show != wasVisible) flags |= show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
  if (command == SW_SHOWNA || command == SW_SHOWNOACTIVATE || command == SW_HIDE ||
      command == SW_SHOWMINNOACTIVE)
    flags |= SWP_NOACTIVATE;
  TRect target = w->Rect;
  if (wanted != state) {
    // Saved only when leaving the normal state: maximize, minimize, then restore still returns to
    // the first rectangle, not the maximized one.
    if (state == 0) w->NormalRect = w->Rect;
    // Both bits are cleared first, so the two states replace each other. This happens before
    // SetWindowPos, so code it runs sees the new state.
    w->Style = (w->Style & ~kSizeStates) | wanted;
    if (wanted == WS_MAXIMIZE) target = MaximizedRect(*w);
    if (wanted == 0) target = w->NormalRect;
  }
  // SWP_NOSIZE is also read below, to tell whether leaving the minimized state still needs its own
  // WM_SIZE.
  if (target == w->Rect) flags |= SWP_NOMOVE | SWP_NOSIZE;
  SetWindowPos(hwnd, HWND(), target.Left, target.Top, target.Width(), target.Height(), flags);
  // Minimizing keeps the rectangle, so the size change is reported here, both ways.
  if (wanted == WS_MINIMIZE && state != WS_MINIMIZE) {
    SendMessage(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
  } else if (state == WS_MINIMIZE && wanted != WS_MINIMIZE && (flags & SWP_NOSIZE)) {
    if ((w = FindWindowObject(hwnd)))
      SendMessage(hwnd, WM_SIZE, wanted == WS_MAXIMIZE ? SIZE_MAXIMIZED : SIZE_RESTORED,
                  MAKELPARAM(w->ClientRect.Width(), w->ClientRect.Height()));
  }
  return wasVisible;
}

BOOL IsIconic(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  return w && (w->Style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  return w && (w->Style & WS_MAXIMIZE);
}

BOOL IsWindowVisible(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  // Climbs from the window to its top-level ancestor; one hidden window on the way hides
  // everything below it.
  for (; w; w = w->Parent ? FindWindowObject(w->Parent) : nullptr)
    if (!(w->Style & WS_VISIBLE)) return FALSE;
  return TRUE;
}
