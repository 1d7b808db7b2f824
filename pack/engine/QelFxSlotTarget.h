// What a running transition depends on: the control behind its canvas and its settings.
// When either goes, or the control's window is hidden or its modal form closes, the transition
// has nowhere left to play and its slot ends.
#pragma once

#include "platform/base/Component.h"

class TCanvas;
class TControl;

class TQelFxSlotTarget : public TComponent {
  SK_CLASS(TQelFxSlotTarget, TComponent)
 public:
  // Watches Settings, and the control when Canvas is a control's canvas.
  TQelFxSlotTarget(TCanvas* Canvas, TComponent* Settings);
  // True once the control or the settings are destroyed, or the control stopped being on the
  // screen (hidden, or its modal form closing) after it was there at the start.
  bool Lost() const;
  // False once the control behind the canvas was destroyed: the canvas went with it.
  bool CanvasExists() const { return !FControlGone; }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  bool ControlOnScreen() const;

  TControl* FControl = nullptr;
  TComponent* FSettings = nullptr;
  bool FControlGone = false;
  bool FSettingsGone = false;
  bool FOnScreenAtStart = false;
};
