// The GUI thread's message queue: posting, retrieval in priority order (posted, quit, input,
// timers), dispatching and waiting.
#include <deque>

#include "platform/base/Exceptions.h"
#include "platform/kernel/Clock.h"
#include "platform/kernel/LastError.h"
#include "platform/user/EventSource.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/QueueInternal.h"
#include "platform/user/WindowTable.h"

namespace sk_user {
namespace {

const HWND kThreadMessagesOnly = HWND(0xFFFFFFFFu);
// A runaway poster fails instead of eating all memory.
constexpr std::size_t kMaxPosted = 10000;

struct TQueue {
  std::deque<MSG> Posted;
  std::deque<MSG> Input;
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
  if (q.Source) q.Source->Pump();
  // Painting will take its place between input and timers.
  bool found = TakeFrom(q.Posted, msg, filter, filterMin, filterMax, remove) ||
               TakeQuit(msg, filter, filterMin, filterMax, remove) ||
               TakeFrom(q.Input, msg, filter, filterMin, filterMax, remove) ||
               TakeDueTimer(msg, filter, filterMin, filterMax, remove);
  if (found && remove) q.Last = msg;
  return found;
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
    if (q.Source && q.Source->Wait(-1)) return;
  } else {
    std::int64_t timeout = due >= 0 ? std::max<std::int64_t>(0, due - clock.NowNs()) : -1;
    if (q.Source && q.Source->Wait(timeout)) return;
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

void ForgetWindowMessages(HWND hwnd) {
  for (std::deque<MSG>* list : {&Queue().Posted, &Queue().Input})
    std::erase_if(*list, [&](const MSG& m) { return m.hwnd == hwnd; });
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
  Queue().Input.push_back(MakeMessage(hwnd, msg, wParam, lParam));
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

BOOL TranslateMessage(const MSG*) { return FALSE; }

LONG GetMessageTime() { return static_cast<LONG>(Queue().Last.time); }
