// Rectangle helpers: empty results are normalised to all zeros as the platform does.
#include "platform/base/Types.h"

#include <algorithm>

// Rectangle arithmetic on half-open TRect values. Intersection and union return whether the result
// has any area, while the other functions that change a rectangle return true in every case. The
// result is complete before dst is written, so dst may be the same object as a or b.
bool IntersectRect(TRect& dst, const TRect& a, const TRect& b) {
  // Spans 0 to 10 and 10 to 20 give left 10 and right 10, which is empty: rectangles that merely
  // touch do not intersect.
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (r.IsEmpty()) {
    dst = TRect{};
    return false;
  }
  dst = r;
  return true;
}

bool UnionRect(TRect& dst, const TRect& a, const TRect& b) {
  if (a.IsEmpty() && b.IsEmpty()) {
    dst = TRect{};
    return false;
  }
  // An empty rectangle must not stretch the union towards its position.
  if (a.IsEmpty()) {
    dst = b;
  } else if (b.IsEmpty()) {
    dst = a;
  } else {
    dst = {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
           std::max(a.Bottom, b.Bottom)};
  }
  return true;
}

bool OffsetRect(TRect& r, int dx, int dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
  return true;
}

bool InflateRect(TRect& r, int dx, int dy) {
  r.Left -= dx;
  r.Right += dx;
  r.Top -= dy;
  r.Bottom += dy;
  return true;
}

bool PtInRect(const TRect& r, TPoint p) { return r.Contains(p); }
bool IsRectEmpty(const TRect& r) { return r.IsEmpty(); }
bool EqualRect(const TRect& a, const TRect& b) { return a == b; }

bool SetRect(TRect& r, int left, int top, int right, int bottom) {
  r = {left, top, right, bottom};
  return true;
}

bool SetRectEmpty(TRect& r) {
  r = TRect{};
  return true;
}

bool CopyRect(TRect& dst, const TRect& src) {
  dst = src;
  return true;
}
