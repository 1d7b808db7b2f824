// Coordinates: window and client rectangles and the mapping between windows and the screen.
#include "platform/user/WindowTable.h"

using namespace sk_user;

namespace {

// Screen position of the window's client area.
TPoint ClientOrigin(const TWindow& w) {
  // ClientRect is relative to the parent's client area, so the origins are added up to the
  // top-level window. A child client at (10, 20) in a parent client at (100, 130) lies at (110,
  // 150) on the screen.
  TPoint p = w.ClientRect.TopLeft();
  if (TWindow* parent = FindWindowObject(w.Parent)) {
    TPoint q = ClientOrigin(*parent);
    p.X += q.X;
    p.Y += q.Y;
  }
  return p;
}

}  // namespace

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !rect) return FALSE;
  *rect = w->Rect;
  // A child's Rect is relative to its parent's client area and needs the shift; a top-level
  // window's Rect is in screen coordinates already.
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
  // With from at (100, 50) and to at (30, 20) the shift is (70, 30), so the point (5, 5) becomes
  // (75, 35).
  int dx = a.X - b.X, dy = a.Y - b.Y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].X += dx;
    points[i].Y += dy;
  }
  // The shift is returned even without points, dx in the low word and dy in the high word.
  return static_cast<int>(MAKELPARAM(dx, dy));
}
