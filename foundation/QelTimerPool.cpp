// TQelTimerPool and TQelTimerItem: adding and removing logical timers, the hidden window's
// tick and the firing of each item.
#include "foundation/QelTimerPool.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Timers.h"
#include "platform/user/UtilityWindows.h"
#include "platform/vcl/Application.h"

// Drives many logical timers from a single window timer. AddTimer puts an item in FList and has
// UpdateTimer start the window timer; WM_TIMER messages then pass through WndProc to Tick, which
// fires the enabled items whose HitValue divides FPCounter. The pool deletes its items, and an
// item's destructor takes it out of the pool's list. FFLag stops ticks from nesting, and FUpdate
// holds them back during a removal.
SK_CLASS_IMPL(TQelTimerItem)
SK_CLASS_IMPL(TQelTimerPool)

namespace {
constexpr UINT_PTR PoolTimerId = 1;
}

TQelTimerItem::TQelTimerItem(TQelTimerPool* aOwner, TQelTimerList* aList, std::uint16_t aIndex)
    : FIdent(aIndex), FList(aList), FOwner(aOwner) {
  if (!aOwner || !aList) throw EInvalidOperation(ClassName() + ": Invalid Owner or List");
  // This must already fit the default FInterval, because SetInterval returns early when given that
  // same value. A pool interval of 50 gives 1000 / 50 = 20; max keeps the later modulo from
  // dividing by zero.
  FInternal = std::max(1, FInterval / std::max<int>(1, aOwner->MinInterval()));
}

TQelTimerItem::~TQelTimerItem() {
  FEnabled = false;
  FOnTimer = nullptr;
  const auto it = std::find(FList->begin(), FList->end(), this);
  if (it != FList->end()) FList->erase(it);
}

void TQelTimerItem::SetCallCount(std::int32_t Value) {
  if (Value == FCallCount) return;
  // Anything below -1 becomes -1, which FCounter never reaches, so the item fires without limit.
  FCallCount = std::max(Value, -1);
  if (FCallCount == 0) SetEnabled(false);
}

void TQelTimerItem::SetEnabled(bool Value) {
  // An item whose call count is 0 cannot be enabled until SetCallCount gives it another value.
  if (Value == FEnabled || (Value && FCallCount == 0)) return;
  FEnabled = Value;
  FCounter = 0;
}

void TQelTimerItem::SetInterval(std::uint16_t Value) {
  const int poolInterval = FOwner->MinInterval();
  if (Value == 0) Value = static_cast<std::uint16_t>(poolInterval);
  // Unsuitable values are dropped silently: with a pool interval of 50, 120 changes nothing while
  // 150 gives a HitValue of 3.
  if (Value == FInterval || Value % poolInterval != 0) return;
  FInternal = Value / poolInterval;
  FInterval = Value;
  FCounter = 0;
}

void TQelTimerItem::Timer() {
  if (!FEnabled) return;
  FCounter = FCounter == INT32_MAX ? 0 : FCounter + 1;
  // Cleared before the callback, so that the callback can enable the item again for a new round.
  // SetEnabled is not used because it would zero FCounter, which the pool's event still receives.
  if (FCounter == FCallCount) FEnabled = false;
  // Copies: the callback may free this item.
  if (FOnTimer) {
    const TNotifyEvent handler = FOnTimer;
    // The sender is the pool, not the item. No member may be touched after this call.
    handler(FOwner);
  } else if (FOwner->OnTimer()) {
    const TQelTimerPoolEvent handler = FOwner->OnTimer();
    handler(FOwner, FIdent, FCounter);
  }
}

TQelTimerPool::TQelTimerPool(TComponent* AOwner) : TQelCustomComponent(AOwner) {}

TQelTimerPool* TQelTimerPool::CreateRunTime(TComponent* aOwner, TQelTimerInterval MinInterval) {
  auto* pool = new TQelTimerPool(aOwner);
  // At least 1, since intervals are divided by this value.
  pool->FInterval = std::max<TQelTimerInterval>(1, MinInterval);
  return pool;
}

TQelTimerPool::~TQelTimerPool() {
  // The items must go while FList still exists, because their destructors search it.
  ClearTimers();
  if (FHWND) DeallocateHWnd(FHWND);
}

void TQelTimerPool::SetMinInterval(TQelTimerInterval Value) {
  const TComponentState state = ComponentState();
  if (Value == 0 || !(state.Contains(csLoading) || state.Contains(csDesigning))) return;
  FInterval = Value;
}

int TQelTimerPool::ActiveTimers() const {
  return static_cast<int>(std::count_if(FList.begin(), FList.end(),
                                        [](const TQelTimerItem* item) { return item->Enabled(); }));
}

int TQelTimerPool::IndexOf(std::uint16_t Ident) const {
  for (std::size_t i = 0; i < FList.size(); ++i) {
    if (FList[i]->Ident() == Ident) return static_cast<int>(i);
  }
  return -1;
}

TQelTimerItem* TQelTimerPool::GetTimer(std::uint16_t Ident) const {
  const int index = IndexOf(Ident);
  return index < 0 ? nullptr : FList[static_cast<std::size_t>(index)];
}

int TQelTimerPool::AddTimer(std::uint16_t Ident, std::uint16_t wInterval,
                            const TNotifyEvent& CallProc) {
  const int found = IndexOf(Ident);
  if (found >= 0) throw Exception(Format("List index out of bounds (%d)", found));
  // The first test also catches 0, which the modulo alone would let through.
  if (wInterval < FInterval || wInterval % FInterval != 0) {
    throw Exception("Interval not compatible with MinInterval property!");
  }
  auto* item = new TQelTimerItem(this, &FList, Ident);
  FList.push_back(item);
  item->SetInterval(wInterval);
  item->SetOnTimer(CallProc);
  // Restarts the window timer and sets FPCounter back to 1, so the items already running start a
  // new phase too.
  UpdateTimer(true);
  return static_cast<int>(FList.size()) - 1;
}

int TQelTimerPool::AddTimerExt(std::uint16_t Ident, std::uint16_t wInterval,
                               std::int32_t iCallCount, bool bEnabled,
                               const TNotifyEvent& CallProc) {
  const int index = AddTimer(Ident, wInterval, CallProc);
  TQelTimerItem* item = FList[static_cast<std::size_t>(index)];
  // With an iCallCount of 0 the item ends up disabled even when bEnabled is true.
  item->SetCallCount(iCallCount);
  item->SetEnabled(bEnabled);
  return index;
}

void TQelTimerPool::RemoveTimer(std::uint16_t Ident) {
  // The old value is put back at the end, so a removal inside another one does not release the
  // ticks early.
  const std::uint8_t saved = FUpdate;
  FUpdate = 1;
  if (TQelTimerItem* item = GetTimer(Ident)) {
    item->SetEnabled(false);
    item->SetOnTimer(nullptr);
    delete item;
    if (FList.empty()) UpdateTimer(false);
  }
  FUpdate = saved;
}

// Each delete shortens FList through the item's destructor, which is what ends the loop.
void TQelTimerPool::ClearTimers() {
  UpdateTimer(false);
  while (!FList.empty()) delete FList.back();
}

void TQelTimerPool::UpdateTimer(bool Active) {
  if (ComponentState().Contains(csDesigning)) return;
  if (Active && !FHWND) FHWND = AllocateHWnd([this](TMessage& m) { WndProc(m); });
  if (FHWND) {
    FActive = false;
    KillTimer(FHWND, PoolTimerId);
  }
  if (Active && ActiveTimers() > 0) {
    if (SetTimer(FHWND, PoolTimerId, FInterval, nullptr) == 0) {
      throw EOutOfResources("Not enough timers available");
    }
    FPCounter = 1;
    FActive = true;
  }
}

void TQelTimerPool::WndProc(TMessage& Message) {
  if (Message.Msg != WM_TIMER) {
    Message.Result = DefWindowProc(FHWND, Message.Msg, Message.WParam, Message.LParam);
    return;
  }
  // A callback that runs its own message loop can bring in another WM_TIMER; that tick is dropped,
  // not queued.
  if (FFLag) return;
  // The guard also clears when a callback raises, so the pool keeps ticking afterwards.
  struct TFlagGuard {
    bool& flag;
    ~TFlagGuard() { flag = false; }
  } guard{FFLag};
  FFLag = true;
  try {
    Tick();
  } catch (...) {
    // Without an Application to show the error, it goes on to whoever dispatched the message.
    if (!Application) throw;
    Application->HandleException(this);
  }
}

void TQelTimerPool::Tick() {
  if (FUpdate != 0) return;
  // Over a copy: a callback may remove items (itself included); those still to come are
  // looked up again, so a removed one is not called.
  const TQelTimerList items = FList;
  for (TQelTimerItem* item : items) {
    if (std::find(FList.begin(), FList.end(), item) == FList.end()) continue;
    // FPCounter starts at 1, so an item with HitValue 3 first fires on the third tick, after its
    // full interval, then on the sixth.
    if (item->Enabled() && FPCounter % item->HitValue() == 0) item->Timer();
  }
  FPCounter = FPCounter == INT32_MAX ? 0 : FPCounter + 1;
}
