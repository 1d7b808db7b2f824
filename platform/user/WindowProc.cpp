// Direct calls of window procedures and the default window procedure.
#include <algorithm>
#include <cstring>

#include "platform/user/Activation.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/NcInternal.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

// Runs the procedure directly on the caller's stack, past the message queue, so its exceptions
// reach the caller. The procedure is read for each message, so one replaced through
// SetWindowLongPtr counts from the next message on.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return 0;
  return w->Proc(hwnd, msg, wParam, lParam);
}

// Calls the given procedure rather than the window's current one. A replacement procedure can thus
// pass messages to its predecessor without ending up in itself again.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

namespace {

// WM_MOVE and WM_SIZE after a change of position, as the default procedure reports it.
void ReportPositionChange(HWND hwnd, const WINDOWPOS& pos) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return;
  // A copy, because the WM_SIZE handler may destroy the window; WM_MOVE then finds no window and
  // does nothing.
  TRect client = w->ClientRect;
  WPARAM kind = (w->Style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
  // SetWindowPos adds SWP_NOSIZE and SWP_NOMOVE for what stayed the same, which keeps needless
  // messages away.
  if (!(pos.flags & SWP_NOSIZE))
    SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(client.Width(), client.Height()));
  if (!(pos.flags & SWP_NOMOVE)) SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(client.Left, client.Top));
}

LRESULT CopyText(const String& text, WPARAM size, char* buffer) {
  if (!buffer || size == 0) return 0;
  // One place goes to the terminator: "Hello" with size 4 gives "Hel" and returns 3.
  std::size_t n = std::min<std::size_t>(size - 1, text.size());
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
      // Copied into the window, since the creation data ends with CreateWindowEx. The TRUE below
      // lets the creation go on.
      if (cs && cs->lpszName) w->Text = cs->lpszName;
      return TRUE;
    }
    case WM_SETTEXT:
      w->Text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      // WS_CAPTION consists of more than one bit, so the whole mask is compared; a plain border
      // shares a bit with it but has no title to redraw.
      if ((w->Style & WS_CAPTION) == WS_CAPTION && IsWindowVisible(hwnd)) RedrawFrame(hwnd);
      return TRUE;
    case WM_GETTEXT:
      return CopyText(w->Text, wParam, reinterpret_cast<char*>(lParam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->Text.size());
    case WM_WINDOWPOSCHANGED:
      if (lParam) ReportPositionChange(hwnd, *reinterpret_cast<const WINDOWPOS*>(lParam));
      return 0;
    case WM_CLOSE:
      // The window is gone after this, so w must not be used any more.
      DestroyWindow(hwnd);
      return 0;
    case WM_ACTIVATE:
      // The active window takes the focus unless it is minimized or holds it already.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && GetFocus() != hwnd && !IsChild(hwnd, GetFocus()))
        SetFocus(hwnd);
      return 0;
    case WM_MOUSEACTIVATE: {
      if (w->ExStyle & WS_EX_NOACTIVATE) return MA_NOACTIVATE;
      // The question climbs from parent to parent, and an answer other than 0 from above wins.
      // With no such answer the window is activated.
      LRESULT parent = w->Parent ? SendMessage(w->Parent, WM_MOUSEACTIVATE, wParam, lParam) : 0;
      return parent ? parent : MA_ACTIVATE;
    }
    case WM_QUERYENDSESSION:
      // Agrees to the end of the session; a window that objects must answer the message itself.
      return TRUE;
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_PRINT:
    case WM_PRINTCLIENT:
      return DefPaintProc(hwnd, msg, wParam, lParam);
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
    case WM_NCACTIVATE:
    case WM_NCHITTEST:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_SYSCOMMAND:
    case WM_SYSKEYDOWN:
      return DefNonClientProc(hwnd, msg, wParam, lParam);
    default:
      // Also the answer to WM_CREATE, where only -1 would refuse the window.
      return 0;
  }
}
