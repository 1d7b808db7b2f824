// Sending and posting: nested sends, the queue's order and filters, the quit request,
// dispatching, and the event-source hook of the display backend.
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "platform/base/Exceptions.h"
#include "platform/kernel/Clock.h"
#include "platform/kernel/LastError.h"
#include "platform/user/EventSource.h"
#include "platform/user/Timers.h"
#include "platform/user/UtilityWindows.h"

using namespace test_user;

namespace {

class Messages : public ::testing::Test {
 protected:
  // Runs after the test body has returned, when locals that handlers captured by reference are
  // gone; a handler must not touch them for a message that could arrive this late.
  void TearDown() override { ResetWindows(); }
};

// Removes matching messages without dispatching them, so no window procedure runs. PeekMessage
// reports WM_QUIT like other messages, which is why it can appear in the result. The default
// arguments filter nothing.
std::vector<UINT> Drain(HWND filter = HWND(), UINT min = 0, UINT max = 0) {
  std::vector<UINT> got;
  MSG msg;
  while (PeekMessage(&msg, filter, min, max, PM_REMOVE)) got.push_back(msg.message);
  return got;
}

TEST_F(Messages, NestedSendsReturnThroughEveryLevel) {
  // Declared before a because a's handler captures it by reference; it must be assigned before a
  // receives WM_USER.
  HWND b;
  HWND a = MakeWindow(WS_POPUP, HWND(), [&](HWND self, UINT msg, WPARAM w, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_USER) return 1 + SendMessage(b, WM_USER + 1, w + 1, 0);
    if (msg == WM_USER + 2) return LRESULT(w * 10);
    (void)self;
    return std::nullopt;
  });
  b = MakeWindow(WS_POPUP, HWND(), [&](HWND, UINT msg, WPARAM w, LPARAM) -> std::optional<LRESULT> {
    // This enters a's procedure again while its WM_USER call is still waiting for b's answer.
    if (msg == WM_USER + 1) return 1 + SendMessage(a, WM_USER + 2, w + 1, 0);
    return std::nullopt;
  });
  Log().clear();
  // The parameter grows on the way in, 1 to 2 to 3, and a answers 3 * 10 = 30. On the way out b
  // makes it 31 and a makes it 32.
  EXPECT_EQ(SendMessage(a, WM_USER, 1, 0), 1 + 1 + 30);
  EXPECT_EQ(Log(), (std::vector<TLogEntry>{{a, WM_USER}, {b, WM_USER + 1}, {a, WM_USER + 2}}));
}

TEST_F(Messages, PostedMessagesKeepTheirOrderAndFilters) {
  HWND a = MakeWindow(WS_POPUP);
  HWND b = MakeWindow(WS_POPUP);
  PostMessage(a, WM_USER + 1, 0, 0);
  PostMessage(b, WM_USER + 2, 0, 0);
  PostMessage(HWND(), WM_APP, 0, 0);  // a thread message
  PostMessage(a, WM_USER + 3, 0, 0);
  PostMessage(b, WM_COMMAND, 0, 0);
  PostQuitMessage(3);
  // Posted after the quit request, yet it must come out before it.
  PostMessage(a, WM_USER + 4, 0, 0);

  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER + 2);
  // The peek above left its message queued, so it is found again here. WM_COMMAND for b lies below
  // WM_USER, outside the range, and stays for the last drain.
  EXPECT_EQ(Drain(b, WM_USER, WM_USER + 10), (std::vector<UINT>{WM_USER + 2}));
  EXPECT_EQ(Drain(HWND(0xFFFFFFFFu)), (std::vector<UINT>{WM_APP}));  // hwnd 0 only
  // The quit request waits until no posted message is left.
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_USER + 1, WM_USER + 3, WM_COMMAND, WM_USER + 4, WM_QUIT}));

  PostMessage(a, WM_USER, 5, 6);
  PostQuitMessage(9);
  ASSERT_EQ(GetMessage(&msg, HWND(), 0, 0), 1);
  EXPECT_EQ(msg.hwnd, a);
  EXPECT_EQ(msg.wParam, 5u);
  EXPECT_EQ(msg.lParam, 6);
  // GetMessage returns 0 for WM_QUIT, which ends an ordinary message loop; the exit code travels
  // in wParam.
  EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), 0);
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 9u);
  DestroyWindow(b);
  // A destroyed window as filter gives -1, not 0, so a loop that tests only for nonzero would keep
  // running.
  EXPECT_EQ(GetMessage(&msg, b, 0, 0), -1);
  EXPECT_FALSE(PeekMessage(&msg, b, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PeekMessage(nullptr, HWND(), 0, 0, PM_REMOVE));
}

TEST_F(Messages, ARunawayPosterIsStopped) {
  int posted = 0;
  while (PostMessage(HWND(), WM_USER, 0, 0) && posted <= 10000) ++posted;
  // The limit lets 10000 posts succeed and the next one fail, which ends the loop without counting
  // it. The loop's own bound stops it at 10001 if no limit applied.
  EXPECT_EQ(posted, 10000);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_QUOTA);
  EXPECT_EQ(Drain().size(), 10000u);
  EXPECT_TRUE(PostMessage(HWND(), WM_USER, 0, 0));  // room again
}

TEST_F(Messages, DispatchCallsTheProcedureOfTheMessagesWindow) {
  LPARAM seen = 0;
  HWND a = MakeWindow(WS_POPUP, HWND(), [&](HWND, UINT msg, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (msg != WM_USER) return std::nullopt;
    seen = l;
    return 11;
  });
  PostMessage(a, WM_USER, 0, 99);
  PostMessage(HWND(), WM_USER, 0, 1);
  MSG msg;
  ASSERT_EQ(GetMessage(&msg, HWND(), 0, 0), 1);
  // WM_USER is not a key message, so there is nothing to translate.
  EXPECT_FALSE(TranslateMessage(&msg));
  EXPECT_EQ(DispatchMessage(&msg), 11);
  EXPECT_EQ(seen, 99);
  ASSERT_EQ(GetMessage(&msg, HWND(), 0, 0), 1);
  EXPECT_EQ(DispatchMessage(&msg), 0);  // a thread message has no window to go to
  EXPECT_EQ(seen, 99);
}

TEST_F(Messages, UtilityWindowsSendTheirMessagesToAMethod) {
  std::vector<UINT> got;
  COPYDATASTRUCT received;
  HWND util = AllocateHWnd([&](TMessage& m) {
    got.push_back(m.Msg);
    if (m.Msg == WM_COPYDATA) {
      // Copies only the structure: lpData still points at the sender's buffer, which here outlives
      // the checks below.
      received = *reinterpret_cast<const COPYDATASTRUCT*>(m.LParam);
      m.Result = TRUE;
    }
  });
  ASSERT_TRUE(util);
  EXPECT_FALSE(IsWindowVisible(util));
  const char data[] = "abc";
  COPYDATASTRUCT cds{7, sizeof data, data};
  EXPECT_EQ(SendMessage(util, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds)), TRUE);
  EXPECT_EQ(received.dwData, 7u);
  EXPECT_STREQ(static_cast<const char*>(received.lpData), "abc");
  // A method that frees its own window while it runs.
  HWND self = AllocateHWnd([&](TMessage& m) {
    // The handle is captured by reference because it is assigned only after AllocateHWnd returns.
    if (m.Msg == WM_CLOSE) DeallocateHWnd(self);
  });
  SendMessage(self, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(self));
  DeallocateHWnd(util);
  EXPECT_FALSE(IsWindow(util));
  // Freeing the window adds the two destruction messages; nothing from its creation reaches the
  // method.
  EXPECT_EQ(got, (std::vector<UINT>{WM_COPYDATA, WM_DESTROY, WM_NCDESTROY}));
}

// A backend whose events appear when the queue pumps it.
struct TFakeSource : TEventSource {
  HWND Target;
  int PendingEvents = 0;
  int Waits = 0;
  void Pump() override {
    // Counts down to zero, so a later pump does not post the same presses again.
    for (; PendingEvents > 0; --PendingEvents) PostInputMessage(Target, WM_LBUTTONDOWN, 0, 0);
  }
  bool Wait(std::int64_t) override {
    ++Waits;
    // Waiting posts nothing itself; the press enters the queue at the next Pump.
    PendingEvents = 1;  // something arrives while waiting
    return true;
  }
};

TEST_F(Messages, InputFromTheEventSourceComesAfterPostedMessages) {
  HWND w = MakeWindow(WS_POPUP);
  TFakeSource source;
  source.Target = w;
  source.PendingEvents = 2;
  // The source is a local object, so it must be unhooked before the test returns.
  SetEventSource(&source);
  PostMessage(w, WM_USER, 0, 0);
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_USER, WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
  MSG msg;
  // The drain used up both pending presses, so this call finds an empty queue and must wait
  // exactly once.
  EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), 1);  // waits on the source
  EXPECT_EQ(msg.message, WM_LBUTTONDOWN);
  EXPECT_EQ(source.Waits, 1);
  SetEventSource(nullptr);
}

TEST_F(Messages, WaitingForWhatCanNeverArriveRaises) {
  SetVirtualClock(true);
  // With no message, timer or event source, blocking would last forever, so the wait throws under
  // either clock.
  EXPECT_THROW(WaitMessage(), EInvalidOperation);
  MSG msg;
  EXPECT_THROW(GetMessage(&msg, HWND(), 0, 0), EInvalidOperation);
  SetVirtualClock(false);
  EXPECT_THROW(WaitMessage(), EInvalidOperation);
  PostMessage(HWND(), WM_USER, 0, 0);
  WaitMessage();  // returns at once: something is queued
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_USER}));
}

}  // namespace

namespace {

// Under the real clock a wait is bounded by the next due timer and then really passes.
struct TTimeoutRecorder : TEventSource {
  std::vector<std::int64_t> Timeouts;
  void Pump() override {}
  bool Wait(std::int64_t timeoutNs) override {
    Timeouts.push_back(timeoutNs);
    // Lets the whole timeout pass on the clock, so the timer is due when the queue looks again.
    Clock().PassNs(timeoutNs);
    return true;
  }
};

TEST_F(Messages, RealClockWaitsAreBoundedByTheNextTimer) {
  HWND w = MakeWindow(WS_POPUP);
  // The timer repeats, and the second GetMessage below relies on that: it is not set again.
  SetTimer(w, 1, 30, nullptr);
  MSG msg;
  ASSERT_EQ(GetMessage(&msg, HWND(), 0, 0), 1);  // sleeps until the timer is due
  EXPECT_EQ(msg.message, WM_TIMER);
  TTimeoutRecorder source;
  SetEventSource(&source);
  ASSERT_EQ(GetMessage(&msg, HWND(), 0, 0), 1);
  SetEventSource(nullptr);
  EXPECT_EQ(msg.message, WM_TIMER);
  ASSERT_FALSE(source.Timeouts.empty());
  EXPECT_GE(source.Timeouts.front(), 0);
  // The bound is 30 ms in nanoseconds, 30000000. The wait may be shorter because part of the
  // period can already have passed.
  EXPECT_LE(source.Timeouts.front(), 30 * 1000000LL);
}

}  // namespace
