// The GUI thread's message queue: posting, retrieval in priority order (posted, quit, input,
// timers), dispatching and waiting.
#include <algorithm>
#include <deque>

#include "platform/base/Exceptions.h"
#include "platform/kernel/Clock.h"
#include "platform/kernel/LastError.h"
#include "platform/user/EventSource.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/QueueInternal.h"
#include "platform/user/WindowSurfaces.h"

namespace sk_user {
namespace {

const HWND kThreadMessagesOnly = HWND(0xFFFFFFFFu);
// A runaway poster fails instead of eating all memory.
constexpr std::size_t kMaxPosted = 10000;

struct TInputEntry {
  MSG Msg;
  bool Raw = false;  // not routed yet
  TRawInput In;
  std::uint64_t Id = 0;
};

struct TQueue {
  std::deque<MSG> Posted;
  std::deque<TInputEntry> Input;
  std::uint64_t NextInputId = 0;
  bool QuitPending = false;
  int QuitCode = 0;
  MSG Last;
  TEventSource* Source = nullptr;
};

TQueue& Queue() {
  static TQueue queue;
  return queue;
}

MSG MakeMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  MSG m;
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = GetTickCount();
  GetCursorPos(&m.pt);
  return m;
}

bool TakeFrom(std::deque<MSG>& list, MSG& msg, HWND filter, UINT filterMin, UINT filterMax,
              bool remove) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!PassesFilter(*it, filter, filterMin, filterMax)) continue;
    msg = *it;
    if (remove) list.erase(it);
    return true;
  }
  return false;
}

// Routes raw input in order until an entry passes the filter, and takes that entry. Routing
// may send messages whose handlers use the queue, so entries are found again by identifier.
bool TakeInput(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
  auto& list = Queue().Input;
  std::size_t i = 0;
  while (i < list.size()) {
    if (list[i].Raw) {
      std::uint64_t id = list[i].Id;
      TRawInput in = list[i].In;
      MSG routed;
      bool keep = RouteInput(in, routed);
      auto it = std::find_if(list.begin(), list.end(), [&](const TInputEntry& e) { return e.Id == id; });
      if (it == list.end()) {
        i = 0;  // a handler took it: look again from the start
        continue;
      }
      i = std::size_t(it - list.begin());
      if (!keep) {
        list.erase(it);
        continue;
      }
      it->Raw = false;
      it->Msg = routed;
    }
    if (!PassesFilter(list[i].Msg, filter, filterMin, filterMax)) {
      ++i;
      continue;
    }
    msg = list[i].Msg;
    if (remove) list.erase(list.begin() + std::ptrdiff_t(i));
    return true;
  }
  return false;
}

bool TakeQuit(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
  TQueue& q = Queue();
  if (!q.QuitPending || !q.Posted.empty()) return false;  // quit only once nothing else is posted
  MSG quit = MakeMessage(HWND(), WM_QUIT, static_cast<WPARAM>(q.QuitCode), 0);
  if (!PassesFilter(quit, filter, filterMin, filterMax)) return false;
  msg = quit;
  if (remove) q.QuitPending = false;
  return true;
}

bool ValidFilter(HWND filter) {
  return !filter || filter == kThreadMessagesOnly || FindWindowObject(filter);
}

bool Peek(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
  TQueue& q = Queue();
  PresentChanges();
  if (q.Source) q.Source->Pump();
  PostReadyWatches();
  // WM_PAINT stays until the window is validated, so taking it removes nothing.
  bool found = TakeFrom(q.Posted, msg, filter, filterMin, filterMax, remove) ||
               TakeQuit(msg, filter, filterMin, filterMax, remove) ||
               TakeInput(msg, filter, filterMin, filterMax, remove) ||
               TakePaintMessage(msg, filter, filterMin, filterMax) ||
               TakeDueTimer(msg, filter, filterMin, filterMax, remove);
  if (found && remove) q.Last = msg;
  return found;
}

// Waits for the event source and the watched descriptors; false when nothing can come.
bool WaitForSourceOrWatches(TEventSource* source, std::int64_t timeoutNs) {
  const int sourceFd = source ? source->Descriptor() : -1;
  // A source without a descriptor only says whether it holds events.
  if (source && sourceFd < 0 && source->Wait(0)) return true;
  if (WaitForWatches(sourceFd, timeoutNs)) return true;
  return source && source->Wait(timeoutNs);
}

// Waits until a message that passes the filter may be pending (see WaitMessage).
void WaitFor(HWND filter, UINT filterMin, UINT filterMax) {
  MSG msg;
  if (Peek(msg, filter, filterMin, filterMax, false)) return;
  TQueue& q = Queue();
  TClockSource& clock = Clock();
  std::int64_t due = NextTimerDueNs(filter, filterMin, filterMax);
  if (clock.IsVirtual()) {
    // Virtual time: jump to the next due timer instead of sleeping.
    if (due >= 0) {
      clock.PassNs(due - clock.NowNs());
      return;
    }
    if (WaitForSourceOrWatches(q.Source, -1)) return;
  } else {
    std::int64_t timeout = due >= 0 ? std::max<std::int64_t>(0, due - clock.NowNs()) : -1;
    if (WaitForSourceOrWatches(q.Source, timeout)) return;
    if (due >= 0) {
      clock.PassNs(due - clock.NowNs());
      return;
    }
  }
  throw EInvalidOperation(
      "Waiting for a message that can never arrive: no message is queued, no timer is set and "
      "no event source is installed");
}

}  // namespace

bool PassesFilter(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax) {
  if (filter == kThreadMessagesOnly) {
    if (msg.hwnd) return false;
  } else if (filter && msg.hwnd != filter) {
    return false;
  }
  if (filterMin == 0 && filterMax == 0) return true;
  return msg.message >= filterMin && msg.message <= filterMax;
}

bool IsMessagePosted(HWND hwnd, UINT msg, WPARAM wParam) {
  return std::any_of(Queue().Posted.begin(), Queue().Posted.end(), [&](const MSG& m) {
    return m.hwnd == hwnd && m.message == msg && m.wParam == wParam;
  });
}

void ForgetWindowMessages(HWND hwnd) {
  std::erase_if(Queue().Posted, [&](const MSG& m) { return m.hwnd == hwnd; });
  std::erase_if(Queue().Input, [&](const TInputEntry& e) { return !e.Raw && e.Msg.hwnd == hwnd; });
}

void PostRawInput(const TRawInput& input) {
  TQueue& q = Queue();
  TInputEntry e;
  e.Raw = true;
  e.In = input;
  e.Id = q.NextInputId++;
  q.Input.push_back(e);
}

bool NextInputIsChar() {
  const auto& list = Queue().Input;
  if (list.empty()) return false;
  const TInputEntry& e = list.front();
  return (e.Raw ? e.In.Msg : e.Msg.message) == WM_CHAR;
}

}  // namespace sk_user

using namespace sk_user;

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !FindWindowObject(hwnd)) return FALSE;
  if (Queue().Posted.size() >= kMaxPosted) {
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return FALSE;
  }
  Queue().Posted.push_back(MakeMessage(hwnd, msg, wParam, lParam));
  return TRUE;
}

BOOL PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (threadId != GetCurrentThreadId()) return FALSE;  // there is one GUI thread
  return PostMessage(HWND(), msg, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  Queue().QuitPending = true;
  Queue().QuitCode = exitCode;
}

void PostInputMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !FindWindowObject(hwnd)) return;
  TQueue& q = Queue();
  TInputEntry e;
  e.Msg = MakeMessage(hwnd, msg, wParam, lParam);
  e.Id = q.NextInputId++;
  q.Input.push_back(e);
}

void SetEventSource(TEventSource* source) { Queue().Source = source; }

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (!msg || !ValidFilter(hwnd)) return FALSE;
  return Peek(*msg, hwnd, filterMin, filterMax, removeFlags & PM_REMOVE);
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg || !ValidFilter(hwnd)) return -1;
  while (!Peek(*msg, hwnd, filterMin, filterMax, true)) WaitFor(hwnd, filterMin, filterMax);
  return msg->message == WM_QUIT ? 0 : 1;
}

void WaitMessage() { WaitFor(HWND(), 0, 0); }

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    // Only a callback that belongs to a live timer is called: lParam is never trusted.
    TIMERPROC proc = FindTimerProc(msg->hwnd, msg->wParam);
    if (proc && reinterpret_cast<LPARAM>(proc) == msg->lParam)
      proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  if (!msg->hwnd) return 0;
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LONG GetMessageTime() { return static_cast<LONG>(Queue().Last.time); }
