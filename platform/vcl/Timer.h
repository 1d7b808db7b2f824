// TTimer: a component that raises OnTimer every Interval milliseconds while Enabled, through
// a window-message timer on its own hidden window.
#pragma once

#include "platform/base/Component.h"
#include "platform/base/Events.h"
#include "platform/user/Messages.h"

class TTimer : public TComponent {
  SK_CLASS(TTimer, TComponent)

 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  // Milliseconds; 0 stops the timer.
  UINT Interval() const { return FInterval; }
  void SetInterval(UINT Value);
  const TNotifyEvent& OnTimer() const { return FOnTimer; }
  void SetOnTimer(const TNotifyEvent& Value);

 protected:
  // Raises OnTimer; exceptions are reported by the application, not passed to the loop.
  virtual void Timer();

 private:
  // Sets or kills the platform timer to match Enabled, Interval and OnTimer; raises
  // EOutOfResources when the platform refuses the timer.
  void UpdateTimer();
  void WndProc(TMessage& Message);

  HWND FWindowHandle;
  UINT FInterval = 1000;
  bool FEnabled = true;
  TNotifyEvent FOnTimer;
};
