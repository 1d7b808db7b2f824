// TControlScrollBar: one scroll bar of a scrolling control, its range, position and steps,
// and the requests of the window's bar (arrows, pages, thumb, ends).
#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/base/Publisher.h"
#include "platform/user/ScrollBars.h"
#include "platform/vcl/ScrollBox.h"

SK_PUBLISH(TControlScrollBar) {
  p.Int("Increment", &T::Increment, &T::SetIncrement, 8);
  p.Int("Position", &T::Position, &T::SetPosition, 0);
  p.Int("Range", &T::Range, &T::SetRange, 0).Stored(&T::IsRangeStored);
  p.Bool("Tracking", &T::Tracking, &T::SetTracking, false);
  p.Bool("Visible", &T::Visible, &T::SetVisible, true);
}

TControlScrollBar::TControlScrollBar(TScrollingWinControl* AControl, TScrollBarKind AKind)
    : FControl(AControl), FKind(AKind) {}

void TControlScrollBar::Assign(TPersistent* Source) {
  auto* src = dynamic_cast<TControlScrollBar*>(Source);
  if (!src) return inherited::Assign(Source);
  FIncrement = src->FIncrement;
  FTracking = src->FTracking;
  SetVisible(src->FVisible);
  SetRange(src->FRange);
  SetPosition(src->FPosition);
}

bool TControlScrollBar::IsRangeStored() const { return !FControl->AutoScroll(); }

int TControlScrollBar::ControlSize() const {
  return FKind == sbHorizontal ? FControl->ClientWidth() : FControl->ClientHeight();
}

int TControlScrollBar::MaxPosition() const { return std::max(FRange - ControlSize(), 0); }

bool TControlScrollBar::IsScrollBarVisible() const {
  if (!FControl->HandleAllocated()) return FVisible && FRange > ControlSize();
  DWORD style = static_cast<DWORD>(GetWindowLong(FControl->Handle(), GWL_STYLE));
  return (style & (FKind == sbHorizontal ? WS_HSCROLL : WS_VSCROLL)) != 0;
}

void TControlScrollBar::SetRange(int Value) {
  // An explicit range is the control's, no longer measured from the children.
  FControl->FAutoScroll = false;
  FRange = std::max(Value, 0);
  FControl->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  FControl->UpdateScrollBars();
}

void TControlScrollBar::SetPosition(int Value) {
  // While a form file is read the children already stand where this position puts them.
  if (FControl->ComponentState().Contains(csReading)) {
    FPosition = Value;
    return;
  }
  Value = std::clamp(Value, 0, MaxPosition());
  if (Value == FPosition) return;
  int delta = FPosition - Value;
  FPosition = Value;
  if (FKind == sbHorizontal)
    FControl->ScrollBy(delta, 0);
  else
    FControl->ScrollBy(0, delta);
  if (FControl->HandleAllocated()) SetScrollPos(FControl->Handle(), FKind == sbHorizontal ? SB_HORZ : SB_VERT, FPosition, TRUE);
}

void TControlScrollBar::ScrollMessage(WPARAM Request) {
  int page = std::max(ControlSize() * 9 / 10, 1);
  // The thumb's place comes in the request's high word, too short for ranges past 16 bits:
  // those read the bar's track position.
  auto trackPos = [&] {
    if (FRange <= 0xFFFF) return static_cast<int>(HIWORD(Request));
    SCROLLINFO info;
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(FControl->Handle(), FKind == sbHorizontal ? SB_HORZ : SB_VERT, &info);
    return info.nTrackPos;
  };
  switch (static_cast<int>(LOWORD(Request))) {
    case SB_LINEUP: SetPosition(FPosition - FIncrement); break;
    case SB_LINEDOWN: SetPosition(FPosition + FIncrement); break;
    case SB_PAGEUP: SetPosition(FPosition - page); break;
    case SB_PAGEDOWN: SetPosition(FPosition + page); break;
    case SB_THUMBPOSITION: SetPosition(trackPos()); break;
    case SB_THUMBTRACK:
      if (FTracking) SetPosition(trackPos());
      break;
    case SB_TOP: SetPosition(0); break;
    case SB_BOTTOM: SetPosition(MaxPosition()); break;
    default: break;
  }
}
