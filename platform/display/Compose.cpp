// Composition of windows from their retained surfaces, topmost first, so that each pixel is
// copied once however many layers lie below it.
#include "platform/display/Compose.h"

#include <cstring>

#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

void CopyRegion(const TSurface& src, TPoint at, TSurface& dst, const TGdiRegion& area) {
  int count = 0;
  const pixman_box32_t* boxes = area.Boxes(count);
  for (int i = 0; i < count; ++i) {
    const pixman_box32_t& b = boxes[i];
    for (int y = b.y1; y < b.y2; ++y)
      std::memcpy(dst.Row(y) + std::size_t(b.x1) * 4, src.Row(y - at.Y) + std::size_t(b.x1 - at.X) * 4,
                  std::size_t(b.x2 - b.x1) * 4);
  }
}

bool Shows(const TWindow& w) { return (w.Style & WS_VISIBLE) && w.Rect.Width() > 0 && w.Rect.Height() > 0; }

// Draws w (outer corner at `at`) and its visible descendants into the part of area that w
// covers, and takes that part out of area.
void ComposeInto(TWindow& w, TSurface& dst, TPoint at, TGdiRegion& area) {
  if (!Shows(w)) return;
  TGdiRegion covered = area;
  covered.IntersectRect(Bounds(at.X, at.Y, w.Rect.Width(), w.Rect.Height()));
  if (const TGdiRegion* rgn = WindowRegionOf(w)) {
    TGdiRegion shape = *rgn;
    shape.Offset(at.X, at.Y);
    covered.Intersect(shape);
  }
  if (covered.IsEmpty()) return;
  area.Subtract(covered);
  TWindowPaint& p = PaintOf(w);
  // Children show only inside the client area; what they leave is the window's own.
  TRect client = ClientInWindow(w);
  OffsetRect(client, at.X, at.Y);
  TGdiRegion own = covered;
  if (!w.Children.empty()) {
    TGdiRegion inClient = covered;
    inClient.IntersectRect(client);
    own.Subtract(inClient);
    for (HWND h : w.Children) {  // the top child first
      if (inClient.IsEmpty()) break;
      TWindow* child = FindWindowObject(h);
      if (child) ComposeInto(*child, dst, {client.Left + child->Rect.Left, client.Top + child->Rect.Top}, inClient);
    }
    own.Combine(own, inClient, RGN_OR);
  }
  CopyRegion(p.Pixels, at, dst, own);
}

}  // namespace

void ComposeWindow(HWND hwnd, TSurface& dst, TPoint at, const TGdiRegion& clip) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return;
  TGdiRegion area = clip;
  area.IntersectRect(dst.Bounds());
  ComposeInto(*w, dst, at, area);
}

void ComposeScreen(TSurface& dst, const TGdiRegion& clip) {
  TGdiRegion area = clip;
  area.IntersectRect(dst.Bounds());
  for (HWND h : TopLevelWindows()) {  // the top window first
    if (area.IsEmpty()) break;
    if (TWindow* w = FindWindowObject(h)) ComposeInto(*w, dst, w->Rect.TopLeft(), area);
  }
}
