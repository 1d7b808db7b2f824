// Timers under the virtual clock: exact tick counts, the schedule that neither drifts nor
// bursts after a late loop, priority below posted messages, resetting, callbacks, and waits
// that move virtual time to the next due timer.
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Timers.h"

using namespace test_user;

namespace {

class Timers : public ::testing::Test {
 protected:
  void SetUp() override {
    SetVirtualClock(true);
    Window = MakeWindow(WS_POPUP, HWND(), [this](HWND, UINT msg, WPARAM id, LPARAM) -> std::optional<LRESULT> {
      if (msg == WM_TIMER) Ticks.push_back({id, GetTickCount64() - Start});
      return std::nullopt;
    });
    Start = GetTickCount64();
  }
  void TearDown() override {
    ResetWindows();
    SetVirtualClock(false);
  }
  // Handles everything that is pending, as a message loop pass does.
  static std::vector<UINT> Pump() {
    std::vector<UINT> got;
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
      got.push_back(msg.message);
      DispatchMessage(&msg);
    }
    return got;
  }
  struct TTick {
    UINT_PTR Id;
    std::uint64_t At;  // virtual ms since the test started
    friend bool operator==(const TTick&, const TTick&) = default;
  };
  HWND Window;
  std::uint64_t Start = 0;
  std::vector<TTick> Ticks;
};

TEST_F(Timers, TwentyMillisecondsOverFourHundredGiveTwentyTicks) {
  ASSERT_EQ(SetTimer(Window, 1, 20, nullptr), 1u);
  for (int ms = 0; ms < 400; ++ms) {
    AdvanceVirtualClock(1);
    Pump();
  }
  ASSERT_EQ(Ticks.size(), 20u);
  for (std::size_t i = 0; i < Ticks.size(); ++i) EXPECT_EQ(Ticks[i].At, 20 * (i + 1));
}

TEST_F(Timers, ALateLoopGetsOneTickPerTimerAndTheScheduleKeepsItsPhase) {
  SetTimer(Window, 1, 20, nullptr);
  SetTimer(Window, 2, 50, nullptr);
  AdvanceVirtualClock(205);
  EXPECT_EQ(Pump(), (std::vector<UINT>{WM_TIMER, WM_TIMER}));
  EXPECT_EQ(Ticks, (std::vector<TTick>{{1, 205}, {2, 205}}));
  Ticks.clear();
  AdvanceVirtualClock(14);  // 219: timer 1 is next due at 220, not at 225
  EXPECT_TRUE(Pump().empty());
  AdvanceVirtualClock(1);
  Pump();
  AdvanceVirtualClock(30);  // 250: both due again
  Pump();
  EXPECT_EQ(Ticks, (std::vector<TTick>{{1, 220}, {1, 250}, {2, 250}}));
}

TEST_F(Timers, TicksWaitForPostedMessages) {
  SetTimer(Window, 1, 20, nullptr);
  AdvanceVirtualClock(20);
  PostMessage(Window, WM_USER, 0, 0);
  PostMessage(HWND(), WM_APP, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, HWND(), WM_TIMER, WM_TIMER, PM_NOREMOVE));  // due, but only
  EXPECT_EQ(Pump(), (std::vector<UINT>{WM_USER, WM_APP, WM_TIMER}));        // after the rest
  // Looking without removing keeps it due; there is never more than one per timer.
  AdvanceVirtualClock(100);
  ASSERT_TRUE(PeekMessage(&msg, Window, 0, 0, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessage(&msg, Window, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(Pump(), (std::vector<UINT>{WM_TIMER}));
}

TEST_F(Timers, SettingATimerAgainRestartsItsPeriod) {
  SetTimer(Window, 1, 20, nullptr);
  AdvanceVirtualClock(15);
  SetTimer(Window, 1, 20, nullptr);
  AdvanceVirtualClock(5);
  EXPECT_TRUE(Pump().empty());
  AdvanceVirtualClock(15);
  Pump();
  EXPECT_EQ(Ticks, (std::vector<TTick>{{1, 35}}));
  EXPECT_TRUE(KillTimer(Window, 1));
  EXPECT_FALSE(KillTimer(Window, 1));
  AdvanceVirtualClock(100);
  EXPECT_TRUE(Pump().empty());
  SetTimer(Window, 3, 0, nullptr);  // below the minimum period
  AdvanceVirtualClock(USER_TIMER_MINIMUM);
  EXPECT_EQ(Pump(), (std::vector<UINT>{WM_TIMER}));
}

std::vector<UINT_PTR> gCallbacks;
void OnTick(HWND hwnd, UINT msg, UINT_PTR id, DWORD) {
  EXPECT_EQ(hwnd, HWND());
  EXPECT_EQ(msg, WM_TIMER);
  gCallbacks.push_back(id);
}
void Forged(HWND, UINT, UINT_PTR, DWORD) { ADD_FAILURE() << "a forged callback ran"; }

TEST_F(Timers, ThreadTimersWithCallbacks) {
  gCallbacks.clear();
  UINT_PTR a = SetTimer(HWND(), 0, 30, &OnTick);
  UINT_PTR b = SetTimer(HWND(), 0, 30, &OnTick);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(SetTimer(HWND(), a, 40, &OnTick), a);  // an existing id is reset, not added
  AdvanceVirtualClock(30);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.lParam, reinterpret_cast<LPARAM>(&OnTick));
  EXPECT_EQ(DispatchMessage(&msg), 0);
  EXPECT_EQ(gCallbacks, (std::vector<UINT_PTR>{b}));
  // A WM_TIMER whose lParam is not the callback of a live timer calls nothing.
  PostMessage(HWND(), WM_TIMER, a, reinterpret_cast<LPARAM>(&Forged));
  PostMessage(HWND(), WM_TIMER, 12345, 0x1234);
  Pump();
  KillTimer(HWND(), a);
  KillTimer(HWND(), b);
  AdvanceVirtualClock(100);
  Pump();
  EXPECT_EQ(gCallbacks, (std::vector<UINT_PTR>{b}));
}

TEST_F(Timers, WaitingMovesVirtualTimeToTheNextDueTimer) {
  SetTimer(Window, 1, 20, nullptr);
  SetTimer(Window, 2, 12, nullptr);
  MSG msg;
  ASSERT_EQ(GetMessage(&msg, HWND(), 0, 0), 1);  // blocks only virtually
  EXPECT_EQ(msg.wParam, 2u);
  EXPECT_EQ(GetTickCount64() - Start, 12u);
  KillTimer(Window, 2);
  WaitMessage();
  EXPECT_EQ(GetTickCount64() - Start, 20u);
  WaitMessage();  // the tick is pending: no time passes
  EXPECT_EQ(GetTickCount64() - Start, 20u);
  // A filtered wait skips to the timer that passes the filter.
  HWND other = MakeWindow(WS_POPUP);
  SetTimer(other, 5, 100, nullptr);
  while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
  }
  ASSERT_EQ(GetMessage(&msg, other, 0, 0), 1);
  EXPECT_EQ(msg.hwnd, other);
  EXPECT_EQ(GetTickCount64() - Start, 120u);  // set at 20 with a period of 100
}

}  // namespace
