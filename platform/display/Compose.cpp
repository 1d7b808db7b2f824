// Composition of windows from their retained surfaces.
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

}  // namespace

void ComposeWindow(HWND hwnd, TSurface& dst, TPoint at, const TGdiRegion& clip) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !(w->Style & WS_VISIBLE) || w->Rect.Width() <= 0 || w->Rect.Height() <= 0) return;
  TWindowPaint& p = PaintOf(*w);
  TGdiRegion shown = clip;
  shown.IntersectRect(dst.Bounds());
  shown.IntersectRect(Bounds(at.X, at.Y, w->Rect.Width(), w->Rect.Height()));
  if (const TGdiRegion* rgn = WindowRegionOf(*w)) {
    TGdiRegion shape = *rgn;
    shape.Offset(at.X, at.Y);
    shown.Intersect(shape);
  }
  if (shown.IsEmpty()) return;
  CopyRegion(p.Pixels, at, dst, shown);
  // Children show only inside the client area, the bottom one first.
  TRect client = ClientInWindow(*w);
  OffsetRect(client, at.X, at.Y);
  shown.IntersectRect(client);
  std::vector<HWND> children(w->Children.rbegin(), w->Children.rend());
  for (HWND h : children) {
    TWindow* child = FindWindowObject(h);
    if (!child) continue;
    ComposeWindow(h, dst, {client.Left + child->Rect.Left, client.Top + child->Rect.Top}, shown);
  }
}

void ComposeScreen(TSurface& dst) {
  TGdiRegion all(dst.Bounds());
  std::vector<HWND> windows(TopLevelWindows().rbegin(), TopLevelWindows().rend());
  for (HWND h : windows)
    if (TWindow* w = FindWindowObject(h)) ComposeWindow(h, dst, w->Rect.TopLeft(), all);
}
