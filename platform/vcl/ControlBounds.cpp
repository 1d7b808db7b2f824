// TControl's place: bounds, client area and coordinates, alignment requests, z-order among
// its siblings and invalidation of the area it covers.
#include <algorithm>

#include "platform/user/Painting.h"
#include "platform/vcl/Controls.h"

// Position and size are limited separately: a width of -5 becomes 0, while a left of -5 stays,
// since controls may lie partly outside their parent.
TRect TControl::ClampedBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  auto coord = [](int v) { return std::clamp(v, -MaxControlCoord, MaxControlCoord); };
  auto size = [](int v) { return std::clamp(v, 0, MaxControlCoord); };
  return Bounds(coord(ALeft), coord(ATop), size(AWidth), size(AHeight));
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TRect r = ClampedBounds(ALeft, ATop, AWidth, AHeight);
  // Compared after clamping, so a request that clamps to the present bounds causes no repaint, no
  // resize event and no realignment.
  if (r == BoundsRect()) return;
  bool sizeChanged = r.Width() != FWidth || r.Height() != FHeight;
  Invalidate();  // the parent repaints where the control was
  UpdateBoundsRect(r);
  Invalidate();
  BoundsChanged(sizeChanged);
  RequestAlign();
}

void TControl::UpdateBoundsRect(const TRect& R) {
  FLeft = R.Left;
  FTop = R.Top;
  FWidth = R.Width();
  FHeight = R.Height();
  // While AlignControls moves an anchored control the reference stays fixed. Each placement is
  // then computed from the same start, and the rounding of halved distances does not add up.
  if (!FAnchoring) UpdateAnchorRules();
}

void TControl::UpdateAnchorRules() {
  if (!FParent || ComponentState().Contains(csLoading)) return;
  FAnchorBounds = BoundsRect();
  TRect client;
  FParent->AdjustClientRect(client);
  FAnchorParentSize = {client.Width(), client.Height()};
}

namespace {
// One direction: the near and far edge of the control after the parent grew by delta.
void Anchor(int& nearEdge, int& farEdge, int delta, bool nearAnchor, bool farAnchor) {
  // For edges 10 and 50 and a delta of 20, both anchors give 10 and 70, the far one alone 30 and
  // 70, neither 20 and 60. The near anchor alone changes nothing.
  if (nearAnchor && farAnchor) {
    farEdge += delta;
  } else if (farAnchor) {
    nearEdge += delta;
    farEdge += delta;
  } else if (!nearAnchor) {
    nearEdge += delta / 2;
    farEdge += delta / 2;
  }
}
}  // namespace

TRect TControl::AnchoredBounds(TSize ParentClient) const {
  TRect r = FAnchorBounds;
  Anchor(r.Left, r.Right, ParentClient.cx - FAnchorParentSize.cx, FAnchors.Contains(akLeft), FAnchors.Contains(akRight));
  Anchor(r.Top, r.Bottom, ParentClient.cy - FAnchorParentSize.cy, FAnchors.Contains(akTop), FAnchors.Contains(akBottom));
  // A shrinking parent can push the far edge past the near one: edges 10 and 50 with a delta of
  // -60 give 10 and -10, raised here to an empty 10 and 10. FAnchorBounds is untouched, so the
  // size returns when the parent grows.
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

void TControl::BoundsChanged(bool SizeChanged) {
  // A pure move raises no OnResize, nor do the sizes set while loading.
  if (SizeChanged && !ComponentState().Contains(csLoading)) Resize();
}

void TControl::Resize() {
  if (FOnResize) FOnResize(this);
}

void TControl::RequestAlign() {
  if (FParent) FParent->Realign();
}

TRect TControl::ClientRect() { return Rect(0, 0, FWidth, FHeight); }

void TControl::SetClientWidth(int Value) {
  // Keeps whatever lies between outer and client width: with 200 outside and 184 inside, a Value
  // of 100 sets the width to 116.
  SetWidth(FWidth - ClientWidth() + std::clamp(Value, 0, MaxControlCoord));
}

void TControl::SetClientHeight(int Value) {
  SetHeight(FHeight - ClientHeight() + std::clamp(Value, 0, MaxControlCoord));
}

TPoint TControl::ClientOrigin() {
  // The recursion ends at a control without a parent, whose Left and Top are taken as screen
  // coordinates.
  if (!FParent) return {FLeft, FTop};
  TPoint p = FParent->ClientOrigin();
  return {p.X + FLeft, p.Y + FTop};
}

TPoint TControl::ClientToScreen(const TPoint& P) {
  TPoint o = ClientOrigin();
  return {P.X + o.X, P.Y + o.Y};
}

TPoint TControl::ScreenToClient(const TPoint& P) {
  TPoint o = ClientOrigin();
  return {P.X - o.X, P.Y - o.Y};
}

void TControl::Invalidate() {
  if (!FParent || !FParent->HandleAllocated() || FParent->ComponentState().Contains(csDestroying)) return;
  TRect r = BoundsRect();
  // The rectangle is in the parent's client coordinates because the parent's window is the one
  // repainted. Its background is erased unless the control is opaque.
  InvalidateRect(FParent->Handle(), &r, !FControlStyle.Contains(csOpaque));
}

void TControl::Update() {
  if (FParent) FParent->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::BringToFront() {
  if (FParent) {
    auto& list = FParent->FControls;
    // The end of FControls is the front. The erase needs the control to be in the list, which
    // holds as long as FParent and the parent's list change together.
    list.erase(std::find(list.begin(), list.end(), this));
    list.push_back(this);
  }
  // A windowed control also has a place in the window system's own order. Without a handle only
  // the list changes.
  if (auto* win = dynamic_cast<TWinControl*>(this); win && win->HandleAllocated())
    SetWindowPos(win->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Invalidate();
}

void TControl::SendToBack() {
  if (FParent) {
    auto& list = FParent->FControls;
    list.erase(std::find(list.begin(), list.end(), this));
    // The start of the list is the back, the reverse of BringToFront.
    list.insert(list.begin(), this);
  }
  if (auto* win = dynamic_cast<TWinControl*>(this); win && win->HandleAllocated())
    SetWindowPos(win->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Invalidate();
}
