// SetWindowPos and the calls built on it: position, size, z-order and the show and hide
// flags, with the WM_WINDOWPOSCHANGING, WM_NCCALCSIZE and WM_WINDOWPOSCHANGED messages.
#include <algorithm>

#include "platform/user/MessageQueue.h"
#include "platform/user/WindowLimits.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

// The new client rectangle for a new outer one, as the window's WM_NCCALCSIZE answers;
// an answer outside the outer rectangle is clipped to it.
TRect CalcClient(HWND hwnd, const TRect& newRect, WINDOWPOS& pos) {
  TWindow* w = FindWindowObject(hwnd);
  NCCALCSIZE_PARAMS params;
  params.rgrc[0] = newRect;
  params.rgrc[1] = w->Rect;
  params.rgrc[2] = w->ClientRect;
  params.lppos = &pos;
  SendMessage(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
  TRect client;
  if (!IntersectRect(client, params.rgrc[0], newRect)) client = Bounds(newRect.Left, newRect.Top, 0, 0);
  return client;
}

}  // namespace

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  WINDOWPOS pos;
  pos.hwnd = hwnd;
  pos.hwndInsertAfter = insertAfter;
  pos.x = (flags & SWP_NOMOVE) ? w->Rect.Left : x;
  pos.y = (flags & SWP_NOMOVE) ? w->Rect.Top : y;
  pos.cx = (flags & SWP_NOSIZE) ? w->Rect.Width() : std::max(cx, 0);
  pos.cy = (flags & SWP_NOSIZE) ? w->Rect.Height() : std::max(cy, 0);
  pos.flags = flags;
  if (!(flags & SWP_NOSENDCHANGING)) {
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(w = FindWindowObject(hwnd))) return FALSE;
  }
  TRect oldRect = w->Rect;
  bool wasShown = w->Style & WS_VISIBLE;
  // What the window may have, whatever was asked or answered to the changing message.
  TRect newRect = ClampWindowBounds(pos.x, pos.y, pos.cx, pos.cy);
  pos.x = newRect.Left;
  pos.y = newRect.Top;
  pos.cx = newRect.Width();
  pos.cy = newRect.Height();
  bool moved = newRect.TopLeft() != w->Rect.TopLeft();
  bool sized = newRect.Width() != w->Rect.Width() || newRect.Height() != w->Rect.Height();
  if (sized || (pos.flags & SWP_FRAMECHANGED)) {
    TRect client = CalcClient(hwnd, newRect, pos);
    if (!(w = FindWindowObject(hwnd))) return FALSE;
    w->ClientRect = client;
  } else {
    OffsetRect(w->ClientRect, newRect.Left - w->Rect.Left, newRect.Top - w->Rect.Top);
  }
  w->Rect = newRect;
  bool zChanged = !(pos.flags & SWP_NOZORDER) && pos.hwndInsertAfter != hwnd;
  if (zChanged) LinkWindow(*w, pos.hwndInsertAfter);
  if (pos.flags & SWP_SHOWWINDOW) w->Style |= WS_VISIBLE;
  if (pos.flags & SWP_HIDEWINDOW) w->Style &= ~WS_VISIBLE;
  WindowPosChanged(hwnd, oldRect, wasShown, zChanged, pos.flags);
  if (!(w = FindWindowObject(hwnd))) return FALSE;
  // The changed message says what really changed.
  if (!moved) pos.flags |= SWP_NOMOVE;
  if (!sized) pos.flags |= SWP_NOSIZE;
  SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, HWND(), x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
