// TTimer: defaults, the published properties, and how Enabled, Interval and OnTimer drive
// the platform timer.
#include "AppFixture.h"
#include "platform/base/PropertyInfo.h"
#include "platform/user/Timers.h"
#include "platform/vcl/Timer.h"

namespace {

using Timer = AppTest;

TEST_F(Timer, DefaultsAndPublishedProperties) {
  TTimer timer(nullptr);
  EXPECT_EQ(timer.Interval(), 1000u);
  EXPECT_TRUE(timer.Enabled());
  const TPropInfo* interval = FindPropInfo(TTimer::StaticClass(), "Interval");
  ASSERT_NE(interval, nullptr);
  EXPECT_EQ(interval->OrdDefault, 1000);
  EXPECT_NE(FindPropInfo(TTimer::StaticClass(), "Enabled"), nullptr);
  EXPECT_NE(FindPropInfo(TTimer::StaticClass(), "OnTimer"), nullptr);
}

TEST_F(Timer, EnabledIntervalAndHandlerControlTheTicks) {
  TTimer timer(nullptr);
  std::vector<std::uint64_t> at;
  timer.SetInterval(50);
  AdvanceVirtualClock(500);
  Application->ProcessMessages();  // no handler yet: no timer runs
  timer.SetOnTimer([&](TObject*) { at.push_back(Elapsed()); });
  while (at.size() < 2) Application->HandleMessage();  // each either waits or handles one
  EXPECT_EQ(at, (std::vector<std::uint64_t>{550, 600}));
  timer.SetEnabled(false);
  AdvanceVirtualClock(500);
  Application->ProcessMessages();
  EXPECT_EQ(at.size(), 2u);
  timer.SetEnabled(true);  // restarts the period
  AdvanceVirtualClock(40);
  timer.SetInterval(20);  // so does a new interval: due at 1160, not 1150
  while (at.size() < 3) Application->HandleMessage();
  EXPECT_EQ(at.back(), 1160u);
  timer.SetInterval(0);  // an interval of 0 stops it
  EXPECT_THROW(Application->HandleMessage(), EInvalidOperation);  // nothing can come now
}

TEST_F(Timer, TimersOwnedByAComponentStopWithIt) {
  auto* owner = new TComponent(nullptr);
  auto* timer = new TTimer(owner);
  int ticks = 0;
  timer->SetInterval(10);
  timer->SetOnTimer([&](TObject*) { ++ticks; });
  while (ticks < 1) Application->HandleMessage();
  delete owner;
  AdvanceVirtualClock(100);
  Application->ProcessMessages();
  EXPECT_EQ(ticks, 1);
}

TEST_F(Timer, ARefusedPlatformTimerRaises) {
  std::vector<UINT_PTR> taken;
  while (UINT_PTR id = SetTimer(HWND(), 0, 1000, nullptr)) taken.push_back(id);
  ASSERT_FALSE(taken.empty());
  TTimer timer(nullptr);
  try {
    timer.SetOnTimer([](TObject*) {});
    FAIL() << "the timer was made";
  } catch (EOutOfResources& e) {
    EXPECT_EQ(e.Message(), "Not enough timers available");
  }
  KillTimer(HWND(), taken.back());
  timer.SetInterval(10);  // one free again
  for (UINT_PTR id : taken) KillTimer(HWND(), id);
}

}  // namespace
