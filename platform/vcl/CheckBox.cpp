// TCustomCheckBox/TCheckBox: a box that a click or Space steps through its states.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/vcl/StdCtrls.h"

namespace {
// Keeps a three-state check box whose changes go through SetState, which repaints and raises
// Click. Toggle picks the next state, and PaintButton turns the current one into frame-control
// flags. The names here and the flags in boxStates follow the order of TCheckBoxState.
const TEnumNames StateNames = {"cbUnchecked", "cbChecked", "cbGrayed"};
}

SK_PUBLISH(TCustomCheckBox) {
  p.Enum("State", &T::State, &T::SetState, StateNames, cbUnchecked);
  // Not stored, as State already carries the value.
  p.Bool("Checked", &T::Checked, &T::SetChecked, false).Stored(false);
  p.Bool("AllowGrayed", &T::AllowGrayed, &T::SetAllowGrayed, false);
  p.Enum("Alignment", &T::Alignment, &T::SetAlignment, AlignmentNames(), taRightJustify);
}
SK_CLASS_IMPL(TCheckBox)

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 97, 17); }

void TCustomCheckBox::SetState(TCheckBoxState Value) {
  if (FState == Value) return;
  FState = Value;
  Invalidate();
  // Assigning State in code clicks as well; only loading is exempt, so reading a form fires no
  // handlers.
  if (!ComponentState().Contains(csLoading)) Click();
}

void TCustomCheckBox::SetAlignment(TLeftRight Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

void TCustomCheckBox::Toggle() {
  switch (FState) {
    // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it, a box
    // already grayed still moves on to checked.
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TCustomCheckBox::PaintButton(TCanvas* Canvas) {
  static const UINT boxStates[] = {DFCS_BUTTONCHECK, DFCS_CHECKED, DFCS_CHECKED | DFCS_BUTTON3STATE};
  UINT state = boxStates[FState];
  if (Pressed()) state |= DFCS_PUSHED;
  PaintCheckControl(this, Canvas, state, FAlignment, Focused(), CaptionFlags());
}

[[maybe_unused]] static const bool Registered =
    (RegisterClasses({TCustomCheckBox::StaticClass(), TCheckBox::StaticClass()}), true);
