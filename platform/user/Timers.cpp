// The timer table and the making of WM_TIMER messages from it.
#include "platform/user/Timers.h"

#include <algorithm>
#include <map>

#include "platform/kernel/Clock.h"
#include "platform/kernel/LastError.h"
#include "platform/user/QueueInternal.h"
#include "platform/user/WindowTable.h"

namespace sk_user {
namespace {

constexpr std::size_t kMaxTimers = 10000;
constexpr std::int64_t kNsPerMs = 1000000;

struct TTimerEntry {
  HWND Window;
  UINT_PTR Id = 0;
  std::int64_t PeriodNs = 0;
  std::int64_t DueNs = 0;
  TIMERPROC Proc = nullptr;
  std::uint64_t Sequence = 0;  // order of creation: the tie-break for equal due times
};

using TTimerKey = std::pair<std::uint32_t, UINT_PTR>;  // window handle value, identifier

// The map sorts by window handle first, which keeps a window's timers side by side for
// ForgetWindowTimers. Timers without a window share handle value 0 and take their identifiers from
// NextThreadId.
struct TTimerTable {
  std::map<TTimerKey, TTimerEntry> Entries;
  UINT_PTR NextThreadId = 1;
  std::uint64_t NextSequence = 0;
};

TTimerTable& Timers() {
  static TTimerTable table;
  return table;
}

TTimerEntry* Find(HWND hwnd, UINT_PTR id) {
  auto it = Timers().Entries.find({hwnd.Value, id});
  return it == Timers().Entries.end() ? nullptr : &it->second;
}

// Skips identifiers still in use and 0, which SetTimer returns for failure.
UINT_PTR FreshThreadTimerId() {
  TTimerTable& t = Timers();
  while (t.NextThreadId == 0 || Find(HWND(), t.NextThreadId)) ++t.NextThreadId;
  return t.NextThreadId++;
}

}  // namespace

namespace {

bool Passes(const TTimerEntry& e, HWND filter, UINT filterMin, UINT filterMax) {
  MSG msg;
  msg.hwnd = e.Window;
  msg.message = WM_TIMER;
  return PassesFilter(msg, filter, filterMin, filterMax);
}

}  // namespace

// The result may already lie in the past, when a timer is due but not yet taken.
std::int64_t NextTimerDueNs(HWND filter, UINT filterMin, UINT filterMax) {
  std::int64_t due = -1;
  for (const auto& [key, e] : Timers().Entries)
    if ((due < 0 || e.DueNs < due) && Passes(e, filter, filterMin, filterMax)) due = e.DueNs;
  return due;
}

bool TakeDueTimer(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
  std::int64_t now = ClockNowNs();
  TTimerEntry* best = nullptr;
  for (auto& [key, e] : Timers().Entries) {
    // Skips timers not yet due and those that lose to the best so far; on equal due times the
    // older timer wins.
    if (e.DueNs > now ||
        (best && (e.DueNs > best->DueNs || (e.DueNs == best->DueNs && e.Sequence > best->Sequence))))
      continue;
    if (Passes(e, filter, filterMin, filterMax)) best = &e;
  }
  if (!best) return false;
  msg = MSG();
  msg.hwnd = best->Window;
  msg.message = WM_TIMER;
  msg.wParam = best->Id;
  msg.lParam = reinterpret_cast<LPARAM>(best->Proc);
  msg.time = GetTickCount();
  // Without remove the timer stays due, so the next call can return it again.
  if (remove) {
    // Missed ticks merge into one message and the rhythm is kept: period 10, due 100 and now 135
    // give 110, then 110 + 3 * 10 = 140. The period is never zero because SetTimer clamps it.
    best->DueNs += best->PeriodNs;
    if (best->DueNs <= now)  // the loop was late: skip the missed ticks
      best->DueNs += ((now - best->DueNs) / best->PeriodNs + 1) * best->PeriodNs;
  }
  return true;
}

TIMERPROC FindTimerProc(HWND hwnd, UINT_PTR id) {
  TTimerEntry* e = Find(hwnd, id);
  return e ? e->Proc : nullptr;
}

// The half-open range from (handle, 0) to (handle + 1, 0) covers every identifier of the window.
void ForgetWindowTimers(HWND hwnd) {
  auto& entries = Timers().Entries;
  entries.erase(entries.lower_bound({hwnd.Value, 0}), entries.lower_bound({hwnd.Value + 1, 0}));
}

}  // namespace sk_user

using namespace sk_user;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC callback) {
  if (hwnd && !FindWindowObject(hwnd)) return 0;
  elapseMs = std::clamp(elapseMs, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  // Without a window, the caller's identifier counts only if it names an existing timer; otherwise
  // a fresh one is chosen, so callers must keep the returned value.
  if (!hwnd && (id == 0 || !Find(HWND(), id))) id = FreshThreadTimerId();
  TTimerEntry* e = Find(hwnd, id);
  // Setting an existing timer again restarts its period and replaces the callback, but keeps its
  // Sequence and is not held to the limit.
  if (!e) {
    if (Timers().Entries.size() >= kMaxTimers) {
      SetLastError(ERROR_NO_SYSTEM_RESOURCES);
      return 0;
    }
    e = &Timers().Entries[{hwnd.Value, id}];
    e->Window = hwnd;
    e->Id = id;
    e->Sequence = Timers().NextSequence++;
  }
  e->PeriodNs = static_cast<std::int64_t>(elapseMs) * kNsPerMs;
  e->DueNs = ClockNowNs() + e->PeriodNs;
  e->Proc = callback;
  // A window's timer may have identifier 0; returning 1 keeps that success apart from failure.
  return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  return Timers().Entries.erase({hwnd.Value, id}) ? TRUE : FALSE;
}
