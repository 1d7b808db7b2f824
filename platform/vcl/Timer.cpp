// TTimer over a hidden utility window and its window-message timer 1.
#include "platform/vcl/Timer.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Publisher.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Timers.h"
#include "platform/user/UtilityWindows.h"
#include "platform/vcl/Application.h"

// Runs one platform timer on a hidden window and turns its WM_TIMER messages into OnTimer. Each
// setter ends in UpdateTimer, so the timer runs only with a handler, a nonzero interval and
// Enabled set.
SK_PUBLISH(TTimer) {
  p.Bool("Enabled", &T::Enabled, &T::SetEnabled, true);
  p.Int("Interval", &T::Interval, &T::SetInterval, 1000);
  p.Event("OnTimer", &T::OnTimer, &T::SetOnTimer);
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  FWindowHandle = AllocateHWnd([this](TMessage& m) { WndProc(m); });
}

TTimer::~TTimer() {
  // With FEnabled cleared, UpdateTimer only kills the timer; this needs the window, which is
  // therefore released last.
  FEnabled = false;
  UpdateTimer();
  DeallocateHWnd(FWindowHandle);
}

void TTimer::WndProc(TMessage& Message) {
  if (Message.Msg != WM_TIMER) {
    Message.Result = DefWindowProc(FWindowHandle, Message.Msg, Message.WParam, Message.LParam);
    return;
  }
  try {
    Timer();
  } catch (...) {
    // Without an Application there is nobody to report to, so the exception travels on.
    if (!Application) throw;
    Application->HandleException(this);
  }
}

void TTimer::UpdateTimer() {
  // Killing first restarts the wait: a new interval counts in full from now.
  KillTimer(FWindowHandle, 1);
  if (FInterval != 0 && FEnabled && FOnTimer && !SetTimer(FWindowHandle, 1, FInterval, nullptr))
    throw EOutOfResources("Not enough timers available");
}

void TTimer::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  UpdateTimer();
}

void TTimer::SetInterval(UINT Value) {
  if (Value == FInterval) return;
  FInterval = Value;
  UpdateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent& Value) {
  FOnTimer = Value;
  UpdateTimer();
}

void TTimer::Timer() {
  if (FOnTimer) FOnTimer(this);
}
