// TRadioButton: checking one unchecks its sibling radio buttons; arrow keys move the check
// among them.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/vcl/StdCtrls.h"

// Implements a radio button whose group is simply the radio buttons sharing its parent. SetChecked
// is the centre: it clears the siblings, moves the tab stop and raises the click, and the arrow
// keys go through it too. Dispatch has to claim the arrows first, or dialog navigation would take
// them before KeyDown.
SK_PUBLISH(TRadioButton) {
  p.Bool("Checked", &T::Checked, &T::SetChecked, false);
  p.Enum("Alignment", &T::Alignment, &T::SetAlignment, AlignmentNames(), taRightJustify);
}

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
  SetBounds(0, 0, 113, 17);
  // Only the checked button of a group is reached by Tab.
  SetTabStop(false);
}

void TRadioButton::SetChecked(bool Value) {
  if (FChecked == Value) return;
  FChecked = Value;
  SetTabStop(Value);
  Invalidate();
  if (!Value) return;
  if (FParent) {
    for (int i = 0; i < FParent->ControlCount(); ++i) {
      auto* sibling = dynamic_cast<TRadioButton*>(FParent->Controls(i));
      // Unchecking returns before this loop, so the call goes no deeper.
      if (sibling && sibling != this) sibling->SetChecked(false);
    }
  }
  // Raised last, so a handler finds the siblings already unchecked.
  if (!ComponentState().Contains(csLoading)) Click();
}

void TRadioButton::SetAlignment(TLeftRight Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

void TRadioButton::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_GETDLGCODE) {
    Message.Result = DLGC_WANTARROWS;
    return;
  }
  inherited::Dispatch(Message);
}

void TRadioButton::KeyDown(WORD& Key, TShiftState Shift) {
  inherited::KeyDown(Key, Shift);
  // The four arrow codes are consecutive: left, up, right, down. An inherited handler that sets
  // Key to 0 also ends here.
  if (Key < VK_LEFT || Key > VK_DOWN || !FParent) return;
  const bool forward = Key == VK_RIGHT || Key == VK_DOWN;
  // The radio buttons of the parent in tab order; the next one that can take the focus.
  std::vector<TRadioButton*> group;
  for (TWinControl* c : FParent->TabList())
    if (auto* radio = dynamic_cast<TRadioButton*>(c)) group.push_back(radio);
  auto self = std::find(group.begin(), group.end(), this);
  if (self == group.end()) return;
  const int n = static_cast<int>(group.size());
  const int at = static_cast<int>(self - group.begin());
  for (int step = 1; step < n; ++step) {
    // Adding n before the second remainder keeps the index positive when going back: from 0 of 3,
    // (-1 % 3 + 3) % 3 gives 2, the last button.
    TRadioButton* next = group[static_cast<size_t>(((at + (forward ? step : -step)) % n + n) % n)];
    if (!next->CanFocus()) continue;
    next->SetFocus();
    next->SetChecked(true);
    break;
  }
  // The arrow counts as handled even when no other button could take the focus.
  Key = 0;
}

void TRadioButton::PaintButton(TCanvas* Canvas) {
  UINT state = DFCS_BUTTONRADIO;
  if (FChecked) state |= DFCS_CHECKED;
  if (Pressed()) state |= DFCS_PUSHED;
  PaintCheckControl(this, Canvas, state, FAlignment, Focused(), CaptionFlags());
}

[[maybe_unused]] static const bool Registered = (RegisterClasses({TRadioButton::StaticClass()}), true);
