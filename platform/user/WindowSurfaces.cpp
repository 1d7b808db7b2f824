// Each window's retained 32-bit surface of its outer size: made on first use, resized with the
// window (keeping what fits), freed with the window; and the hooks that keep the display
// backend told about top-level windows.
#include <algorithm>
#include <cstring>

#include "platform/base/OutOfMemory.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Activation.h"
#include "platform/user/InputInternal.h"
#include "platform/user/WindowSurfaces.h"

namespace sk_user {
namespace {

// Windows whose Damage is not empty, in the order they were first drawn on.
std::vector<HWND>& DamagedWindows() {
  static std::vector<HWND> windows;
  return windows;
}

// Points the open DCs at the (reallocated) surface again.
void RetargetDCs(TWindow& w, TWindowPaint& p) {
  TRect client = ClientInWindow(w);
  for (const TWindowPaint::TOpenDC& open : p.DCs) {
    TGdiRegion vis(open.Whole ? p.Pixels.Bounds() : client);
    SetSurfaceDC(open.Dc, &p.Pixels, open.Whole ? TPoint{} : client.TopLeft(), &vis);
  }
}

// New pixel memory for the surface, keeping what fits of the old pixels.
void Reallocate(TWindow& w, TWindowPaint& p, int width, int height, std::unique_ptr<TPixelStore> store) {
  std::vector<BYTE> storage;
  if (!store) AllocateOrRaise("Out of memory", [&] { storage.resize(std::size_t(width) * std::size_t(height) * 4); });
  BYTE* bits = store ? store->Bits() : storage.data();
  int keepW = std::min(width, p.Pixels.Width), keepH = std::min(height, p.Pixels.Height);
  // A surface without columns keeps nothing (and has no pixel memory to copy into).
  if (keepW <= 0) keepH = 0;
  for (int y = 0; y < keepH; ++y)
    std::memcpy(bits + std::size_t(y) * std::size_t(width) * 4, p.Pixels.Row(y), std::size_t(keepW) * 4);
  p.Storage = std::move(storage);
  p.Store = std::move(store);
  p.Pixels.Bits = bits;
  p.Pixels.Width = width;
  p.Pixels.Height = height;
  p.Pixels.Stride = width * 4;
  p.Update.IntersectRect(p.Pixels.Bounds());
  p.Damage.IntersectRect(p.Pixels.Bounds());
  RetargetDCs(w, p);
}

void Resize(TWindow& w, TWindowPaint& p, int width, int height) {
  TDisplayBackend* backend = DisplayBackend();
  Reallocate(w, p, width, height, backend ? backend->NewPixelStore(width, height) : nullptr);
}

}  // namespace

TWindowPaint& PaintOf(TWindow& w) {
  if (!w.Surface) {
    auto made = std::make_unique<TWindowPaint>(w.Handle);
    made->Pixels.Watcher = made.get();
    w.Surface = std::move(made);
  }
  auto& p = static_cast<TWindowPaint&>(*w.Surface);
  int width = w.Rect.Width(), height = w.Rect.Height();
  if (p.Pixels.Width != width || p.Pixels.Height != height || !p.Pixels.Bits)
    Resize(w, p, width, height);
  return p;
}

TRect ClientInWindow(const TWindow& w) {
  TRect r = w.ClientRect;
  OffsetRect(r, -w.Rect.Left, -w.Rect.Top);
  return r;
}

const TGdiRegion* WindowRegionOf(const TWindow& w) {
  auto* p = static_cast<TWindowPaint*>(w.Surface.get());
  if (!p || !p->WindowRgn) return nullptr;
  auto* rgn = GdiFind<TRegionObject>(p->WindowRgn);
  return rgn ? &rgn->Region : nullptr;
}

TWindow& TopLevelOf(TWindow& w, TPoint* offset) {
  TWindow* cur = &w;
  TPoint at;
  while (TWindow* parent = cur->Parent ? FindWindowObject(cur->Parent) : nullptr) {
    at.X += cur->Rect.Left + parent->ClientRect.Left - parent->Rect.Left;
    at.Y += cur->Rect.Top + parent->ClientRect.Top - parent->Rect.Top;
    cur = parent;
  }
  if (offset) *offset = at;
  return *cur;
}

void SurfaceChanged(TWindow& w, const TRect& rect) {
  TDisplayBackend* backend = DisplayBackend();
  if (!backend || IsRectEmpty(rect)) return;
  TPoint at;
  TWindow& top = TopLevelOf(w, &at);
  TRect r = rect;
  OffsetRect(r, at.X, at.Y);
  backend->SurfaceChanged(top.Handle, r);
}

void ReleasePixelStores() {
  std::vector<HWND> pending = TopLevelWindows();
  while (!pending.empty()) {
    TWindow* w = FindWindowObject(pending.back());
    pending.pop_back();
    if (!w) continue;
    pending.insert(pending.end(), w->Children.begin(), w->Children.end());
    auto* p = static_cast<TWindowPaint*>(w->Surface.get());
    if (p && p->Store) Reallocate(*w, *p, p->Pixels.Width, p->Pixels.Height, nullptr);
  }
}

void PresentChanges() {
  std::vector<HWND> damaged;
  damaged.swap(DamagedWindows());
  for (HWND h : damaged) {
    TWindow* w = FindWindowObject(h);
    if (!w || !w->Surface) continue;
    auto& p = static_cast<TWindowPaint&>(*w->Surface);
    int count = 0;
    const pixman_box32_t* boxes = p.Damage.Boxes(count);
    for (int i = 0; i < count; ++i) SurfaceChanged(*w, {boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
    p.Damage.SetEmpty();
  }
  if (TDisplayBackend* backend = DisplayBackend()) backend->Present();
}

void NotifyBackend(HWND hwnd, TWindowChange change) {
  TDisplayBackend* backend = DisplayBackend();
  TWindow* w = FindWindowObject(hwnd);
  if (backend && w && !w->Parent) backend->WindowChanged(hwnd, change);
}

void ChildAreaChanged(TWindow& child, const TRect& rect) {
  TWindow* parent = child.Parent ? FindWindowObject(child.Parent) : nullptr;
  if (!parent) return;
  TRect r = rect;
  TPoint client = ClientInWindow(*parent).TopLeft();
  OffsetRect(r, client.X, client.Y);
  SurfaceChanged(*parent, r);
}

void WindowPosChanged(HWND hwnd, const TRect& oldRect, bool wasShown, bool zChanged, UINT flags) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return;
  bool shown = w->Style & WS_VISIBLE;
  bool sized = oldRect.Width() != w->Rect.Width() || oldRect.Height() != w->Rect.Height();
  // Pixels of the parent that nobody redraws show or hide: both places are composed again.
  if (w->Parent && (shown != wasShown || oldRect != w->Rect || zChanged)) {
    if (wasShown) ChildAreaChanged(*w, oldRect);
    if (shown) ChildAreaChanged(*w, w->Rect);
  }
  if (sized) PaintOf(*w);
  // A window that appears or changes size paints itself afresh; a move keeps its pixels.
  if ((shown && !wasShown) || (sized && !(flags & SWP_NOREDRAW)) || (flags & SWP_FRAMECHANGED))
    InvalidateWhole(*w, shown && !wasShown);
  if (shown != wasShown) NotifyBackend(hwnd, shown ? wcShown : wcHidden);
  if (!w->Parent && shown && !wasShown && !(flags & SWP_NOACTIVATE) && !(w->ExStyle & WS_EX_NOACTIVATE) &&
      !(w->Style & WS_DISABLED))
    Activate(hwnd, WA_ACTIVE);
  if (!w->Parent && !shown && wasShown) ActiveWindowLeaving(hwnd);
  if (!(w = FindWindowObject(hwnd))) return;
  if (sized || oldRect.TopLeft() != w->Rect.TopLeft()) NotifyBackend(hwnd, wcMoved);
  if (zChanged) NotifyBackend(hwnd, wcZOrder);
}

void WindowCreated(HWND hwnd) { NotifyBackend(hwnd, wcCreated); }

void ForgetWindowDisplay(HWND hwnd) {
  ActiveWindowLeaving(hwnd);
  ForgetCaret(hwnd);
  ForgetWindowInput(hwnd);
  NotifyBackend(hwnd, wcDestroyed);
}

}  // namespace sk_user

void TWindowPaint::Drawn(const TRect& rect) {
  // Runs for every drawing call: a rectangle already covered costs one comparison.
  TRect box = Damage.Box();
  if (Damage.Kind() == SIMPLEREGION && rect.Left >= box.Left && rect.Top >= box.Top &&
      rect.Right <= box.Right && rect.Bottom <= box.Bottom)
    return;
  if (Damage.IsEmpty()) sk_user::DamagedWindows().push_back(Window);
  Damage.Combine(Damage, TGdiRegion(rect), RGN_OR);
  // Many small pieces (text, lines) cost more to put one by one than their box at once.
  int count = 0;
  Damage.Boxes(count);
  if (count > 16) Damage.SetRect(Damage.Box());
}

TWindowPaint::~TWindowPaint() {
  sk_user::ValidateAll(*this);
  for (const TOpenDC& open : DCs) DeleteDC(open.Dc);
  if (WindowRgn) DeleteObject(WindowRgn);
}
