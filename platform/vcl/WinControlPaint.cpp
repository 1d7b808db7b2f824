// A windowed control's painting: the background from its brush (in the border width band too),
// WM_PAINT into its own surface or into a device context given in wParam, its graphic children
// painted at their places, PaintTo, invalidation, and the look changes that repaint it.
#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Painting.h"
#include "platform/vcl/Controls.h"

namespace {

HDC DCOf(WPARAM w) { return HDC(static_cast<std::uint32_t>(w)); }

// Runs paint with the DC's state saved and restored around it, also when paint throws.
template <class F>
void WithSavedDC(HDC dc, F&& paint) {
  int saved = SaveDC(dc);
  try {
    paint();
  } catch (...) {
    RestoreDC(dc, saved);
    throw;
  }
  RestoreDC(dc, saved);
}

}  // namespace

void PaintOnCanvas(TControlCanvas& Canvas, HDC DC, const std::function<void()>& Paint) {
  Canvas.Lock();
  // The canvas gives up the handle it holds before it borrows DC.
  Canvas.FreeHandle();
  WithSavedDC(DC, [&] {
    Canvas.SetHandle(DC);
    try {
      Paint();
    } catch (...) {
      Canvas.SetHandle(HDC());
      Canvas.Unlock();
      throw;
    }
    // The canvas lets go of DC before WithSavedDC restores the state, so it does not still hold a
    // DC whose selected objects change beneath it.
    Canvas.SetHandle(HDC());
  });
  Canvas.Unlock();
}

void TWinControl::WMPaint(TMessage& Message) { PaintHandler(Message); }

void TWinControl::PaintHandler(TMessage& Message) {
  HDC dc = DCOf(Message.WParam);
  PAINTSTRUCT ps;
  // Without a DC in wParam the paint is for the window itself, and BeginPaint must be matched by
  // EndPaint on both ways out. A DC given by the caller, as PaintTo does, is neither begun nor
  // ended here.
  if (!dc) {
    if (!FHandle) return;
    dc = BeginPaint(FHandle, &ps);
  }
  try {
    // The saved state keeps clipping or origin changes made by PaintWindow away from the graphic
    // children, which are painted afterwards and so lie on top.
    WithSavedDC(dc, [&] { PaintWindow(dc); });
    PaintControls(dc, nullptr);
  } catch (...) {
    if (!Message.WParam) EndPaint(FHandle, &ps);
    throw;
  }
  if (!Message.WParam) EndPaint(FHandle, &ps);
  Message.Result = 0;
}

void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintControls(HDC DC, TControl* First) {
  auto it = FControls.begin();
  if (First) {
    // Painting starts with the control after First; if First is not in the list, nothing is
    // painted.
    it = std::find(FControls.begin(), FControls.end(), First);
    if (it != FControls.end()) ++it;
  }
  for (; it != FControls.end(); ++it) {
    TControl* c = *it;
    // Windowed children are skipped because they paint through their own windows.
    if (c->Is<TWinControl>() || !c->Visible()) continue;
    TRect r = c->BoundsRect();
    if (!RectVisible(DC, &r)) continue;
    WithSavedDC(DC, [&] {
      // The origin moves first, so the clip is given in the child's coordinates: for a child at
      // 30, 20 and 50 wide, its x 0 to 50 covers x 30 to 80 here.
      OffsetViewportOrgEx(DC, c->Left(), c->Top(), nullptr);
      IntersectClipRect(DC, 0, 0, c->Width(), c->Height());
      c->Perform(WM_PAINT, WPARAM(DC.Value), 0);
    });
  }
}

void TWinControl::WMEraseBkgnd(TMessage& Message) {
  HDC dc = DCOf(Message.WParam);
  if (!dc) return;
  TRect r = ClientRect();
  TBrush* brush = (ParentBackground() && FParent) ? FParent->Brush() : FBrush.get();
  FillRect(dc, &r, brush->Handle());
  // A nonzero result tells the sender that the background is already erased.
  Message.Result = 1;
}

void TWinControl::WMNCPaint(TMessage& Message) {
  DefaultHandler(Message);
  if (FBorderWidth <= 0 || !FHandle) return;
  // The border width band shows the control's background, not the frame's face colour.
  RECT window;
  GetWindowRect(FHandle, &window);
  TPoint origin = ClientOrigin();
  TRect client = ClientRect();
  // A window DC starts at the window's corner, not the client's. For a window at x 100 with its
  // client origin at 108 and 200 wide, the client becomes 8 to 208, and a border of 5 gives a band
  // from 3 to 213.
  OffsetRect(client, origin.X - window.Left, origin.Y - window.Top);
  TRect band = client;
  InflateRect(band, FBorderWidth, FBorderWidth);
  HDC dc = GetWindowDC(FHandle);
  // With the client area excluded, the fill touches only the ring around it.
  ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
  FillRect(dc, &band, FBrush->Handle());
  ReleaseDC(FHandle, dc);
}

void TWinControl::PaintTo(HDC DC, int X, int Y) {
  HandleNeeded();
  WithSavedDC(DC, [&] {
    OffsetViewportOrgEx(DC, X, Y, nullptr);
    IntersectClipRect(DC, 0, 0, FWidth, FHeight);
    // Only the frame is printed here; the client area follows below, after the origin has moved to
    // its corner.
    SendMessage(FHandle, WM_PRINT, WPARAM(DC.Value), PRF_NONCLIENT);
    RECT window;
    GetWindowRect(FHandle, &window);
    TPoint origin = ClientOrigin();
    TRect client = ClientRect();
    OffsetViewportOrgEx(DC, origin.X - window.Left, origin.Y - window.Top, nullptr);
    IntersectClipRect(DC, 0, 0, client.Width(), client.Height());
    Perform(WM_ERASEBKGND, WPARAM(DC.Value));
    Perform(WM_PAINT, WPARAM(DC.Value));
    // Windowed children come last, over the background and the graphic children, each with its own
    // children by recursion.
    for (TControl* c : FControls) {
      auto* win = dynamic_cast<TWinControl*>(c);
      if (win && win->Visible()) win->PaintTo(DC, win->Left(), win->Top());
    }
  });
}

void TWinControl::Invalidate() {
  if (HandleAllocated() && !ComponentState().Contains(csDestroying))
    InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Update() {
  if (HandleAllocated()) UpdateWindow(FHandle);
}

void TWinControl::NotifyControls(UINT Msg) {
  TMessage m{Msg, 0, 0, 0};
  Broadcast(m);
}

void TWinControl::Broadcast(TMessage& Message) {
  // A copy is walked because a handler may add or remove children during the loop.
  std::vector<TControl*> controls = FControls;
  for (TControl* c : controls) {
    c->WindowProc()(Message);
    // The first nonzero Result ends the round, so a child answering a NotifyControls message must
    // leave it 0 for its later siblings to hear it.
    if (Message.Result != 0) return;
  }
}

void TWinControl::CMColorChanged(TMessage& Message) {
  // The brush takes the new colour before the children are told, since a child may erase its
  // background with this brush.
  FBrush->SetColor(FColor);
  NotifyControls(CM_PARENTCOLORCHANGED);
  inherited::CMColorChanged(Message);
}

void TWinControl::CMFontChanged(TMessage& Message) {
  NotifyControls(CM_PARENTFONTCHANGED);
  inherited::CMFontChanged(Message);
}

void TWinControl::CMVisibleChanged(TMessage&) { RequestAlign(); }
