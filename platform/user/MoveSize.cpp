// The move and size loop of our own, for backends without a window manager: the window follows
// the pointer from the press to the release; Escape puts it back.
#include <algorithm>

#include "platform/gdi/SysMetrics.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/MouseLoop.h"
#include "platform/user/NcInternal.h"
#include "platform/user/NonClient.h"

namespace sk_user {
namespace {

// The outer rectangle (parent coordinates) after the pointer moved by (dx, dy).
TRect Dragged(const TRect& r, LRESULT hit, int dx, int dy, bool topLevel) {
  if (hit == HTCAPTION) {
    TRect moved = r;
    OffsetRect(moved, dx, dy);
    return moved;
  }
  bool left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
  bool right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
  bool top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
  bool bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
  int minW = topLevel ? GetSystemMetrics(SM_CXMINTRACK) : 0;
  int minH = topLevel ? GetSystemMetrics(SM_CYMINTRACK) : 0;
  TRect s = r;
  if (left) s.Left = std::min(r.Left + dx, r.Right - minW);
  if (right) s.Right = std::max(r.Right + dx, r.Left + minW);
  if (top) s.Top = std::min(r.Top + dy, r.Bottom - minH);
  if (bottom) s.Bottom = std::max(r.Bottom + dy, r.Top + minH);
  return s;
}

void Place(HWND hwnd, const TRect& r) {
  SetWindowPos(hwnd, HWND(), r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void MoveSizeLoop(HWND hwnd, LRESULT hit, TPoint start) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return;
  const TRect original = w->Rect;
  const bool topLevel = !w->Parent;
  TMouseLoop loop;
  loop.Move = [&](TPoint p) {
    if (IsWindow(hwnd)) Place(hwnd, Dragged(original, hit, p.X - start.X, p.Y - start.Y, topLevel));
  };
  TPoint release;
  if (!RunMouseLoop(hwnd, loop, release) && IsWindow(hwnd)) Place(hwnd, original);
}

}  // namespace sk_user
