// The virtual clock: readings move only when stepped, Sleep steps it, switching keeps time
// monotonic, and every reading (counter, tick count) comes from the one installed source.
#include <gtest/gtest.h>

#include "platform/kernel/Clock.h"

namespace {

class VirtualClockTest : public ::testing::Test {
 protected:
  void SetUp() override { SetVirtualClock(true); }
  void TearDown() override { SetVirtualClock(false); }
};

TEST_F(VirtualClockTest, StandsStillUntilStepped) {
  std::int64_t a = 0, b = 0, freq = 0;
  ASSERT_TRUE(QueryPerformanceFrequency(&freq));
  ASSERT_TRUE(QueryPerformanceCounter(&a));
  ASSERT_TRUE(QueryPerformanceCounter(&b));
  EXPECT_EQ(a, b);
  std::uint64_t t0 = GetTickCount64();
  AdvanceVirtualClock(20);
  ASSERT_TRUE(QueryPerformanceCounter(&b));
  EXPECT_EQ(b - a, freq / 50);  // 20 ms
  EXPECT_EQ(GetTickCount64() - t0, 20u);
  Sleep(380);
  EXPECT_EQ(GetTickCount64() - t0, 400u);
  EXPECT_EQ(static_cast<DWORD>(GetTickCount() - static_cast<DWORD>(t0)), 400u);
}

TEST_F(VirtualClockTest, SwitchingKeepsTimeMonotonic) {
  AdvanceVirtualClock(-5);  // ignored: time never runs backwards
  AdvanceVirtualClock(3600 * 1000);  // an hour ahead of the real clock
  std::int64_t before = ClockNowNs();
  SetVirtualClock(false);
  EXPECT_GE(ClockNowNs(), before);
  EXPECT_FALSE(IsVirtualClock());
  std::int64_t real = ClockNowNs();
  AdvanceVirtualClock(1000000);  // off: no effect on the real clock
  SetVirtualClock(true);
  EXPECT_TRUE(IsVirtualClock());
  EXPECT_GE(ClockNowNs(), real);
  EXPECT_LT(ClockNowNs(), real + 1000000LL * 1000000);
}

TEST(ClockSourceTest, InstalledSourceDrivesEveryReading) {
  struct TFixed : TClockSource {
    std::int64_t Now = 7000000000;
    std::int64_t NowNs() override { return Now; }
    void PassNs(std::int64_t ns) override { Now += 2 * ns; }
    bool IsVirtual() const override { return true; }
  } fixed;
  SetClockSource(&fixed);
  EXPECT_EQ(GetTickCount64(), 7000u);
  Sleep(10);
  EXPECT_EQ(GetTickCount64(), 7020u);
  EXPECT_TRUE(Clock().IsVirtual());
  SetClockSource(nullptr);
  EXPECT_FALSE(Clock().IsVirtual());
  EXPECT_FALSE(QueryPerformanceCounter(nullptr));
  EXPECT_FALSE(QueryPerformanceFrequency(nullptr));
}

}  // namespace
