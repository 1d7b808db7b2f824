// Composition of windows from their retained surfaces: each window's visible pieces are found
// topmost first, so that each pixel is taken from exactly one layer however many lie below it.
#include "platform/display/Compose.h"

#include <cstring>

using namespace sk_user;

namespace {

bool Shows(const TWindow& w) { return (w.Style & WS_VISIBLE) && w.Rect.Width() > 0 && w.Rect.Height() > 0; }

// Hands out the pieces of w (outer corner at `at`) and its visible descendants inside area,
// and takes the part that w covers out of area.
void PiecesOf(TWindow& w, TPoint at, TGdiRegion& area, const TPutPiece& put) {
  if (!Shows(w)) return;
  TGdiRegion covered = area;
  ClipToWindow(covered, w, at, {w.Rect.Width(), w.Rect.Height()});
  if (covered.IsEmpty()) return;
  area.Subtract(covered);
  TWindowPaint& p = PaintOf(w);
  // Children show only inside the client area; what they leave is the window's own.
  TGdiRegion own = covered;
  if (!w.Children.empty()) {
    TRect client = ClientInWindow(w);
    OffsetRect(client, at.X, at.Y);
    TGdiRegion inClient = covered;
    inClient.IntersectRect(client);
    own.Subtract(inClient);
    for (HWND h : w.Children) {  // the top child first
      if (inClient.IsEmpty()) break;
      TWindow* child = FindWindowObject(h);
      if (child) PiecesOf(*child, {client.Left + child->Rect.Left, client.Top + child->Rect.Top}, inClient, put);
    }
    own.Combine(own, inClient, RGN_OR);
  }
  if (!own.IsEmpty()) put(p, at, own);
}

// Copies each piece of a layer into dst.
TPutPiece CopyInto(TSurface& dst) {
  return [&dst](const TWindowPaint& layer, TPoint layerAt, const TGdiRegion& piece) {
    CopyPiece(layer.Pixels, layerAt, dst, piece);
  };
}

}  // namespace

void ClipToWindow(TGdiRegion& area, const TWindow& w, TPoint at, TSize size) {
  area.IntersectRect(Bounds(at.X, at.Y, size.cx, size.cy));
  if (const TGdiRegion* rgn = WindowRegionOf(w)) {
    TGdiRegion shape = *rgn;
    shape.Offset(at.X, at.Y);
    area.Intersect(shape);
  }
}

void CopyPiece(const TSurface& src, TPoint at, TSurface& dst, const TGdiRegion& piece) {
  int count = 0;
  const pixman_box32_t* boxes = piece.Boxes(count);
  for (int i = 0; i < count; ++i) {
    const pixman_box32_t& b = boxes[i];
    for (int y = b.y1; y < b.y2; ++y)
      std::memcpy(dst.Row(y) + std::size_t(b.x1) * 4, src.Row(y - at.Y) + std::size_t(b.x1 - at.X) * 4,
                  std::size_t(b.x2 - b.x1) * 4);
  }
}

void ForEachPiece(HWND hwnd, TPoint at, const TGdiRegion& clip, const TPutPiece& put) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return;
  TGdiRegion area = clip;
  PiecesOf(*w, at, area, put);
}

void ComposeWindow(HWND hwnd, TSurface& dst, TPoint at, const TGdiRegion& clip) {
  TGdiRegion area = clip;
  area.IntersectRect(dst.Bounds());
  ForEachPiece(hwnd, at, area, CopyInto(dst));
}

void ComposeScreen(TSurface& dst, const TGdiRegion& clip) {
  TGdiRegion area = clip;
  area.IntersectRect(dst.Bounds());
  const TPutPiece copy = CopyInto(dst);
  for (HWND h : TopLevelWindows()) {  // the top window first
    if (area.IsEmpty()) break;
    if (TWindow* w = FindWindowObject(h)) PiecesOf(*w, w->Rect.TopLeft(), area, copy);
  }
}
