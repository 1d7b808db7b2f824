// Watching the controls and the settings of a running transition.
#include "pack/engine/QelFxSlotTarget.h"

#include <initializer_list>

#include "pack/engine/QelFxAnimationRec.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"

// Records at the start of a transition which controls it depends on and whether they were on
// screen, then tells whether that still holds. Destruction arrives through Notification, which
// clears the pointer and sets a flag, while hiding and modal closing are found by looking again in
// Lost.
SK_CLASS_IMPL(TQelFxSlotTarget)

namespace {

bool OnScreen(const TControl* Control) {
  if (!Control->Showing()) return false;
  const TCustomForm* form = Control->ParentForm();
  // A modal form with a ModalResult set is already closing, so its controls count as off screen
  // even while they still show.
  return !form || !form->FormState().Contains(fsModal) || form->ModalResult() == mrNone;
}

}  // namespace

TQelFxSlotTarget::TQelFxSlotTarget(TCanvas* Canvas, TQelFxAnimationRec* Settings)
    : TComponent(nullptr), FSettings(Settings) {
  if (auto* canvas = dynamic_cast<TControlCanvas*>(Canvas)) Watch(FCanvasControl, canvas->Control());
  if (FSettings) {
    Watch(FShownControl, FSettings->ShownControl());
    FreeNotification(FSettings);
  }
}

void TQelFxSlotTarget::Watch(TWatched& Watched, TControl* Control) {
  if (!Control) return;
  Watched.Control = Control;
  Watched.OnScreenAtStart = OnScreen(Control);
  FreeNotification(Control);
}

bool TQelFxSlotTarget::Left(const TWatched& Watched) {
  // Gone comes first because Control is null by then; an unfilled watch stops at OnScreenAtStart,
  // which is false.
  return Watched.Gone || (Watched.OnScreenAtStart && !OnScreen(Watched.Control));
}

bool TQelFxSlotTarget::Lost() const { return FSettingsGone || Left(FCanvasControl) || Left(FShownControl); }

void TQelFxSlotTarget::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  // Both watches may hold the same control, so the loop goes on after a match.
  for (TWatched* watched : {&FCanvasControl, &FShownControl}) {
    if (AComponent == watched->Control) {
      watched->Control = nullptr;
      watched->Gone = true;
    }
  }
  if (AComponent == FSettings) {
    FSettings = nullptr;
    FSettingsGone = true;
  }
}
