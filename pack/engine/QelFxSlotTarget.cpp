// Watching the control and the settings of a running transition.
#include "pack/engine/QelFxSlotTarget.h"

#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"

SK_CLASS_IMPL(TQelFxSlotTarget)

TQelFxSlotTarget::TQelFxSlotTarget(TCanvas* Canvas, TComponent* Settings) : TComponent(nullptr), FSettings(Settings) {
  if (auto* canvas = dynamic_cast<TControlCanvas*>(Canvas)) FControl = canvas->Control();
  if (FControl) FreeNotification(FControl);
  if (FSettings) FreeNotification(FSettings);
  FOnScreenAtStart = ControlOnScreen();
}

bool TQelFxSlotTarget::ControlOnScreen() const {
  if (!FControl || !FControl->Showing()) return false;
  const TCustomForm* form = FControl->ParentForm();
  return !form || !form->FormState().Contains(fsModal) || form->ModalResult() == mrNone;
}

bool TQelFxSlotTarget::Lost() const {
  return FControlGone || FSettingsGone || (FOnScreenAtStart && !ControlOnScreen());
}

void TQelFxSlotTarget::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FControl) {
    FControl = nullptr;
    FControlGone = true;
  }
  if (AComponent == FSettings) {
    FSettings = nullptr;
    FSettingsGone = true;
  }
}
