// The default window procedure's non-client messages: the client rectangle of each style,
// frame painting, the caption's active look, hit testing and the frame's mouse actions.
#include "platform/user/MessageQueue.h"
#include "platform/user/NcInternal.h"
#include "platform/user/NonClient.h"

namespace sk_user {
namespace {

constexpr WPARAM kF4 = 0x73;

TPoint PointOf(LPARAM lParam) { return {short(LOWORD(lParam)), short(HIWORD(lParam))}; }

// rect: the outer rectangle (parent coordinates), made the client one.
void CalcClient(const TWindow& w, RECT& rect) {
  TNcLayout l = NcLayoutOf(w.Style, w.ExStyle, rect.Width(), rect.Height());
  TRect client = l.Client;
  OffsetRect(client, rect.Left, rect.Top);
  rect = client;
}

}  // namespace

LRESULT DefNonClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCALCSIZE:
      if (!lParam) return 0;
      if (wParam)
        CalcClient(*w, reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]);
      else
        CalcClient(*w, *reinterpret_cast<RECT*>(lParam));
      return 0;
    case WM_NCPAINT:
      RedrawFrame(hwnd);
      return 0;
    case WM_NCACTIVATE:
      if (w->NonClient.Active != bool(wParam)) {
        w->NonClient.Active = wParam;
        if (IsWindowVisible(hwnd)) RedrawFrame(hwnd);
      }
      return TRUE;
    case WM_NCHITTEST:
      return NcHitTest(hwnd, PointOf(lParam));
    case WM_NCLBUTTONDOWN:
      NcButtonDown(hwnd, LRESULT(wParam), PointOf(lParam));
      return 0;
    case WM_NCLBUTTONDBLCLK:
      NcDoubleClick(hwnd, LRESULT(wParam), PointOf(lParam));
      return 0;
    case WM_SYSCOMMAND:
      SysCommand(hwnd, wParam, PointOf(lParam));
      return 0;
    case WM_SYSKEYDOWN:
      // Alt+F4 closes the top-level window.
      if (wParam == kF4 && !w->Parent) SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    default:
      return 0;
  }
}

}  // namespace sk_user
