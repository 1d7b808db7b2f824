// TQelTimerPool: one window-message timer on a hidden window that drives many logical timers
// (TQelTimerItem), each firing on every n-th tick of the pool's minimum interval.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/QelCustomComponent.h"
#include "platform/base/EventType.h"
#include "platform/user/UserTypes.h"

class TQelTimerPool;
struct TMessage;

using TQelTimerInterval = std::uint16_t;  // 1..65535 ms
using TQelTimerPoolEvent = TEvent<void(TObject* Sender, std::uint16_t Ident, std::int32_t Counter)>;
using TQelTimerList = std::vector<class TQelTimerItem*>;

class TQelTimerItem : public TObject {
  SK_CLASS(TQelTimerItem, TObject)

 public:
  // Raises EInvalidOperation "<class>: Invalid Owner or List" without owner or list. The
  // item does not add itself to the list; the pool does.
  TQelTimerItem(TQelTimerPool* aOwner, TQelTimerList* aList, std::uint16_t aIndex);
  // Disables the item and takes it out of its list.
  ~TQelTimerItem() override;

  // One firing: counts, disables itself at CallCount, then calls OnTimer or the pool's event.
  void Timer();

  std::int32_t CallCount() const { return FCallCount; }
  void SetCallCount(std::int32_t Value);
  std::int32_t Counter() const { return FCounter; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  std::uint16_t Ident() const { return FIdent; }
  std::uint16_t Interval() const { return FInterval; }
  // Only multiples of the pool's interval are taken; 0 means the pool's interval.
  void SetInterval(std::uint16_t Value);
  // Every how many pool ticks the item fires.
  std::int32_t HitValue() const { return FInternal; }
  const TNotifyEvent& OnTimer() const { return FOnTimer; }
  void SetOnTimer(const TNotifyEvent& Value) { FOnTimer = Value; }

 private:
  std::int32_t FCallCount = -1;
  std::int32_t FCounter = 0;
  bool FEnabled = true;
  std::uint16_t FIdent;
  std::uint16_t FInterval = 1000;
  std::int32_t FInternal;
  TQelTimerList* FList;
  TQelTimerPool* FOwner;
  TNotifyEvent FOnTimer;
};

class TQelTimerPool : public TQelCustomComponent {
  SK_CLASS(TQelTimerPool, TQelCustomComponent)

 public:
  explicit TQelTimerPool(TComponent* AOwner);
  // The pool an application makes in code, with its tick period.
  static TQelTimerPool* CreateRunTime(TComponent* aOwner, TQelTimerInterval MinInterval);
  ~TQelTimerPool() override;

  // Results are the new item's index. Raise Exception for a duplicate Ident (the list-index
  // message with the index found) or an interval that is not a positive multiple of
  // MinInterval, EOutOfResources when the window system refuses the timer.
  int AddTimer(std::uint16_t Ident, std::uint16_t wInterval, const TNotifyEvent& CallProc);
  int AddTimerExt(std::uint16_t Ident, std::uint16_t wInterval, std::int32_t iCallCount,
                  bool bEnabled, const TNotifyEvent& CallProc);
  void RemoveTimer(std::uint16_t Ident);
  void ClearTimers();
  int IndexOf(std::uint16_t Ident) const;
  TQelTimerItem* GetTimer(std::uint16_t Ident) const;
  bool HasTimerProc() const { return static_cast<bool>(FOnTimerEvent); }

  // Settable only while loading from a form or designing; ignored at run time.
  TQelTimerInterval MinInterval() const { return FInterval; }
  void SetMinInterval(TQelTimerInterval Value);
  int ActiveTimers() const;
  int Count() const { return static_cast<int>(FList.size()); }
  bool Active() const { return FActive; }
  // The hidden window that receives the ticks (0 until the first timer is added).
  HWND Handle() const { return FHWND; }
  const TQelTimerPoolEvent& OnTimer() const { return FOnTimerEvent; }
  void SetOnTimer(const TQelTimerPoolEvent& Value) { FOnTimerEvent = Value; }

 private:
  void UpdateTimer(bool Active);
  void WndProc(TMessage& Message);
  void Tick();

  bool FActive = false;
  bool FFLag = false;
  HWND FHWND;
  std::int32_t FPCounter = 0;
  TQelTimerInterval FInterval = 1000;
  TQelTimerList FList;
  std::uint8_t FUpdate = 0;
  TQelTimerPoolEvent FOnTimerEvent;
};
