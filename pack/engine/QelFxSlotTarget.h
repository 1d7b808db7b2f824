// What a running transition depends on: the control behind its canvas, the control whose
// change it shows, and its settings. When one of them goes, or a control leaves the screen
// (hidden, or its modal form closing), the transition has nowhere left to play and ends.
#pragma once

#include "platform/base/Component.h"

class TCanvas;
class TControl;
class TQelFxAnimationRec;

class TQelFxSlotTarget : public TComponent {
  SK_CLASS(TQelFxSlotTarget, TComponent)
 public:
  // Watches the control when Canvas is a control's canvas, and Settings (may be null) with
  // the control it names as shown.
  TQelFxSlotTarget(TCanvas* Canvas, TQelFxAnimationRec* Settings);
  // True once something watched was destroyed, or a control that was on the screen at the
  // start is no longer there.
  bool Lost() const;
  // False once the control behind the canvas was destroyed: the canvas went with it.
  bool CanvasExists() const { return !FCanvasControl.Gone; }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  struct TWatched {
    TControl* Control = nullptr;
    bool OnScreenAtStart = false;
    bool Gone = false;
  };
  void Watch(TWatched& Watched, TControl* Control);
  static bool Left(const TWatched& Watched);

  TWatched FCanvasControl;
  TWatched FShownControl;
  TQelFxAnimationRec* FSettings = nullptr;
  bool FSettingsGone = false;
};
