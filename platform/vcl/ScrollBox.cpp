// TScrollingWinControl and TScrollBox: children scrolled under the window's own scroll bars,
// the ranges measured from the children, the bars kept in step with the client area, and the
// scroll box's sunken border.
#include <algorithm>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/ScrollBars.h"
#include "platform/vcl/ScrollBox.h"

namespace {

// Posted to the control's own window when a position lies beyond its shrunken range: the
// content is scrolled back once the change of the children that caused it is complete.
constexpr UINT WM_CLAMPSCROLL = WM_USER + 0x100;

}  // namespace

SK_PUBLISH(TScrollingWinControl) {
  p.Bool("AutoScroll", &T::AutoScroll, &T::SetAutoScroll, true);
  p.Object("HorzScrollBar", &T::HorzScrollBar);
  p.Object("VertScrollBar", &T::VertScrollBar);
}

SK_PUBLISH(TScrollBox) {
  p.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, {"bsNone", "bsSingle"}, bsSingle);
}

bool RegisterScrollBox() {
  static const bool done = (RegisterClasses({TScrollBox::StaticClass()}), true);
  return done;
}

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner)
    : TWinControl(AOwner),
      FHorzScrollBar(std::make_unique<TControlScrollBar>(this, sbHorizontal)),
      FVertScrollBar(std::make_unique<TControlScrollBar>(this, sbVertical)) {}

TScrollingWinControl::~TScrollingWinControl() = default;

void TScrollingWinControl::SetAutoScroll(bool Value) {
  if (FAutoScroll == Value) return;
  FAutoScroll = Value;
  if (!Value) {
    FHorzScrollBar->FRange = 0;
    FVertScrollBar->FRange = 0;
  }
  CalcAutoRange();
  UpdateScrollBars();
}

void TScrollingWinControl::CalcAutoRange() {
  if (!FAutoScroll || ComponentState().Contains(csLoading)) return;
  // Children at the left or top (or not aligned) reach as far as their far edge; those
  // aligned to the right or bottom add their size beyond that.
  int right = 0, rightAligned = 0, bottom = 0, bottomAligned = 0;
  for (TControl* c : FControls) {
    if (!c->Visible()) continue;
    TAlign a = c->Align();
    if (a == alNone || a == alLeft) right = std::max(right, FHorzScrollBar->FPosition + c->Left() + c->Width());
    if (a == alRight) rightAligned += c->Width();
    if (a == alNone || a == alTop) bottom = std::max(bottom, FVertScrollBar->FPosition + c->Top() + c->Height());
    if (a == alBottom) bottomAligned += c->Height();
  }
  FHorzScrollBar->FRange = right + rightAligned;
  FVertScrollBar->FRange = bottom + bottomAligned;
}

void TScrollingWinControl::UpdateScrollBars() {
  if (!HandleAllocated() || FUpdatingBars || ComponentState().Contains(csLoading)) return;
  FUpdatingBars = true;
  try {
    // Showing one bar narrows the client area for the other: a second round settles it.
    for (int round = 0; round < 2; ++round) {
      for (TControlScrollBar* bar : {FHorzScrollBar.get(), FVertScrollBar.get()}) {
        int which = bar->Kind() == sbHorizontal ? SB_HORZ : SB_VERT;
        if (!bar->FVisible) {
          ShowScrollBar(Handle(), which, FALSE);
          continue;
        }
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = std::max(bar->FRange - 1, 0);
        info.nPage = static_cast<UINT>(std::max(bar->ControlSize(), 0));
        info.nPos = bar->FPosition;
        SetScrollInfo(Handle(), which, &info, TRUE);
      }
    }
  } catch (...) {
    FUpdatingBars = false;
    throw;
  }
  FUpdatingBars = false;
  for (TControlScrollBar* bar : {FHorzScrollBar.get(), FVertScrollBar.get()})
    if (bar->FPosition > (bar->FVisible ? bar->MaxPosition() : 0)) {
      PostMessage(Handle(), WM_CLAMPSCROLL, 0, 0);
      break;
    }
}

void TScrollingWinControl::ClampPositions() {
  CalcAutoRange();
  UpdateScrollBars();
  for (TControlScrollBar* bar : {FHorzScrollBar.get(), FVertScrollBar.get()})
    bar->SetPosition(bar->FVisible ? std::min(bar->FPosition, bar->MaxPosition()) : 0);
}

void TScrollingWinControl::ScrollBy(int DeltaX, int DeltaY) {
  if (DeltaX == 0 && DeltaY == 0) return;
  DisableAlign();
  try {
    for (TControl* c : FControls) c->SetBounds(c->Left() + DeltaX, c->Top() + DeltaY, c->Width(), c->Height());
  } catch (...) {
    EnableAlign();
    throw;
  }
  EnableAlign();
  Invalidate();
}

void TScrollingWinControl::AdjustClientRect(TRect& Rect) {
  int w = std::max(FHorzScrollBar->FRange, ClientWidth()), h = std::max(FVertScrollBar->FRange, ClientHeight());
  Rect = Bounds(-FHorzScrollBar->FPosition, -FVertScrollBar->FPosition, w, h);
}

void TScrollingWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  TRect client = ClientRect();
  inherited::AlignControls(AControl, Rect);
  CalcAutoRange();
  UpdateScrollBars();
  // The bars took or gave back room: the aligned children follow the new client area.
  if (ClientRect() != client) {
    TRect r;
    AdjustClientRect(r);
    inherited::AlignControls(AControl, r);
  }
}

void TScrollingWinControl::CreateWnd() {
  inherited::CreateWnd();
  UpdateScrollBars();
}

void TScrollingWinControl::Loaded() {
  inherited::Loaded();
  CalcAutoRange();
  UpdateScrollBars();
}

void TScrollingWinControl::Dispatch(TMessage& Message) {
  // The window's own bars report with no control window in lParam.
  if ((Message.Msg == WM_HSCROLL || Message.Msg == WM_VSCROLL) && Message.LParam == 0) {
    (Message.Msg == WM_HSCROLL ? FHorzScrollBar : FVertScrollBar)->ScrollMessage(Message.WParam);
    Message.Result = 0;
    return;
  }
  if (Message.Msg == WM_CLAMPSCROLL) return ClampPositions();
  inherited::Dispatch(Message);
}

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
  SetBounds(FLeft, FTop, 185, 41);
}

void TScrollBox::SetBorderStyle(TBorderStyle Value) {
  if (Value != bsSingle) Value = bsNone;
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  if (FBorderStyle == bsSingle) Params.ExStyle |= WS_EX_CLIENTEDGE;
}
