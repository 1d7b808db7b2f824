// Window positions, sizes, z-order and visibility (SetWindowPos and the calls built on it),
// and the coordinate mapping between windows and the screen.
#include "platform/gdi/SysMetrics.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowTable.h"

using namespace sk_user;

namespace {

// Screen position of the window's client area.
TPoint ClientOrigin(const TWindow& w) {
  TPoint p = w.ClientRect.TopLeft();
  if (TWindow* parent = FindWindowObject(w.Parent)) {
    TPoint q = ClientOrigin(*parent);
    p.X += q.X;
    p.Y += q.Y;
  }
  return p;
}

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
  TRect newRect = Bounds(pos.x, pos.y, std::max(pos.cx, 0), std::max(pos.cy, 0));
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
  if (!(pos.flags & SWP_NOZORDER) && pos.hwndInsertAfter != hwnd) LinkWindow(*w, pos.hwndInsertAfter);
  if (pos.flags & SWP_SHOWWINDOW) w->Style |= WS_VISIBLE;
  if (pos.flags & SWP_HIDEWINDOW) w->Style &= ~WS_VISIBLE;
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
    default:
      return current;
  }
}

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
  if (show == wasVisible && wanted == state) return wasVisible;
  if (show != wasVisible) {
    SendMessage(hwnd, WM_SHOWWINDOW, show, 0);
    if (!(w = FindWindowObject(hwnd))) return wasVisible;
  }
  UINT flags = SWP_NOZORDER;
  if (show != wasVisible) flags |= show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
  if (command == SW_SHOWNA || command == SW_SHOWNOACTIVATE || command == SW_HIDE ||
      command == SW_SHOWMINNOACTIVE)
    flags |= SWP_NOACTIVATE;
  TRect target = w->Rect;
  if (wanted != state) {
    if (state == 0) w->NormalRect = w->Rect;
    w->Style = (w->Style & ~kSizeStates) | wanted;
    if (wanted == WS_MAXIMIZE) target = MaximizedRect(*w);
    if (wanted == 0) target = w->NormalRect;
  }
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
  for (; w; w = w->Parent ? FindWindowObject(w->Parent) : nullptr)
    if (!(w->Style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !rect) return FALSE;
  *rect = w->Rect;
  if (TWindow* parent = FindWindowObject(w->Parent)) {
    TPoint origin = ClientOrigin(*parent);
    OffsetRect(*rect, origin.X, origin.Y);
  }
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !rect) return FALSE;
  *rect = Rect(0, 0, w->ClientRect.Width(), w->ClientRect.Height());
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !point) return FALSE;
  TPoint origin = ClientOrigin(*w);
  point->X += origin.X;
  point->Y += origin.Y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !point) return FALSE;
  TPoint origin = ClientOrigin(*w);
  point->X -= origin.X;
  point->Y -= origin.Y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  TPoint a, b;  // client origins on the screen; hwnd 0 is the screen itself
  if (from) {
    TWindow* w = FindWindowObject(from);
    if (!w) return 0;
    a = ClientOrigin(*w);
  }
  if (to) {
    TWindow* w = FindWindowObject(to);
    if (!w) return 0;
    b = ClientOrigin(*w);
  }
  int dx = a.X - b.X, dy = a.Y - b.Y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].X += dx;
    points[i].Y += dy;
  }
  return static_cast<int>(MAKELPARAM(dx, dy));
}
