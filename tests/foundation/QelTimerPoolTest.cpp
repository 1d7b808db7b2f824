// The timer pool on the virtual clock: interval checks, call counts, hit values, removal
// during a tick, and exceptions raised by callbacks.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/QelTimerPool.h"
#include "tests/foundation/QelAppFixture.h"

namespace {

// The pool has no owner, so the unique_ptr frees it. It ticks every 50 ms, which makes Run(200)
// worth about four ticks.
class QelTimerPoolTest : public QelAppTest {
 protected:
  std::unique_ptr<TQelTimerPool> Pool{TQelTimerPool::CreateRunTime(nullptr, 50)};
};

TEST_F(QelTimerPoolTest, RejectsIntervalsThatAreNoMultipleOfTheMinimumAndDuplicateIdents) {
  // 75 is no multiple of 50, 25 lies below it, and 0 is refused here although SetInterval accepts
  // it.
  for (int interval : {75, 25, 0}) {
    SCOPED_TRACE(interval);
    try {
      Pool->AddTimer(1, static_cast<std::uint16_t>(interval), nullptr);
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Interval not compatible with MinInterval property!");
    }
  }
  // A refused timer leaves nothing behind in the pool.
  EXPECT_EQ(Pool->Count(), 0);
  EXPECT_EQ(Pool->AddTimer(7, 100, nullptr), 0);
  EXPECT_EQ(Pool->AddTimer(8, 100, nullptr), 1);
  try {
    Pool->AddTimer(8, 100, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    // The index in the message is that of the item already holding the ident: 8 was added second,
    // so 1.
    EXPECT_EQ(e.Message(), "List index out of bounds (1)");
  }
  EXPECT_EQ(Pool->Count(), 2);
}

TEST_F(QelTimerPoolTest, ItemCreatedWithoutOwnerRaises) {
  TQelTimerList list;
  try {
    // The list is valid, so the missing owner alone is enough to raise.
    TQelTimerItem item(nullptr, &list, 1);
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "TQelTimerItem: Invalid Owner or List");
  }
}

TEST_F(QelTimerPoolTest, CallCountLimitsFiringsAndLeavesTheItemDisabledInThePool) {
  int fired = 0;
  Pool->AddTimerExt(1, 100, 3, true, [&](TObject* sender) {
    EXPECT_EQ(sender, Pool.get());
    ++fired;
  });
  TQelTimerItem* item = Pool->GetTimer(1);
  ASSERT_NE(item, nullptr);
  // The hit value is the number of ticks between firings: 100 / 50 = 2.
  EXPECT_EQ(item->HitValue(), 2);
  // Time enough for ten firings, so the stop at three comes from the call count.
  Run(1000);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(item->Counter(), 3);
  EXPECT_FALSE(item->Enabled());
  EXPECT_EQ(Pool->Count(), 1);
  EXPECT_TRUE(Pool->Active());  // disabling items does not stop the pool
  item->SetCallCount(0);
  item->SetEnabled(true);
  EXPECT_FALSE(item->Enabled());  // a call count of 0 keeps it off
}

TEST_F(QelTimerPoolTest, IntervalZeroFiresOnEveryTickAndNonMultiplesAreIgnored) {
  int fired = 0;
  Pool->AddTimer(1, 200, [&](TObject*) { ++fired; });
  TQelTimerItem* item = Pool->GetTimer(1);
  // 70 is no multiple of 50, so the call changes nothing: the item keeps 200 ms, fires every
  // fourth tick and gets two calls in 400 ms.
  item->SetInterval(70);
  EXPECT_EQ(item->Interval(), 200);
  EXPECT_EQ(item->HitValue(), 4);
  Run(400);
  EXPECT_EQ(fired, 2);
  // 0 is stored as the pool's minimum interval, giving a hit value of 1 and ten calls in 500 ms.
  item->SetInterval(0);
  EXPECT_EQ(item->Interval(), 50);
  EXPECT_EQ(item->HitValue(), 1);
  fired = 0;
  Run(500);
  EXPECT_EQ(fired, 10);
}

TEST_F(QelTimerPoolTest, PoolEventServesItemsWithoutHandlerAndRemovalStopsThePool) {
  std::vector<std::pair<int, int>> calls;
  Pool->SetOnTimer([&](TObject*, std::uint16_t ident, std::int32_t counter) { calls.emplace_back(ident, counter); });
  // Without a handler of its own, the item reports through the pool's event, which gets its ident
  // and a counter that starts at 1.
  Pool->AddTimer(9, 50, nullptr);
  Run(100);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{9, 1}, {9, 2}}));
  Pool->RemoveTimer(9);
  // Removing the last item stops the pool, whereas disabling it would not.
  EXPECT_FALSE(Pool->Active());
  Run(200);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(QelTimerPoolTest, CallbackMayRemoveItselfAndOthers) {
  int first = 0, third = 0;
  Pool->AddTimer(1, 50, [&](TObject*) {
    ++first;
    Pool->RemoveTimer(1);
    // Item 2 is due on this very tick but has not had its turn, so its removal must take effect
    // while the pool is still going through its items.
    Pool->RemoveTimer(2);
  });
  Pool->AddTimer(2, 50, [&](TObject*) { ADD_FAILURE() << "removed before its turn"; });
  Pool->AddTimer(3, 50, [&](TObject*) { ++third; });
  Run(200);
  EXPECT_EQ(first, 1);
  // Four ticks fit into 200 ms; the check leaves room for item 3 to miss one.
  EXPECT_GE(third, 3);
  EXPECT_EQ(Pool->Count(), 1);
}

TEST_F(QelTimerPoolTest, ATimerThatRemovesItselfLetsTheNextFireOnTheSameTick) {
  int second = 0, third = 0;
  Pool->AddTimer(1, 50, [&](TObject*) { Pool->RemoveTimer(1); });
  Pool->AddTimer(2, 50, [&](TObject*) { ++second; });
  Pool->AddTimer(3, 50, [&](TObject*) { ++third; });
  Run(200);
  EXPECT_GT(third, 0);
  // Items 2 and 3 have the same interval, so their counts must match. If the removal made the pool
  // skip the item after it, second would end one short of third.
  EXPECT_EQ(second, third);
}

TEST_F(QelTimerPoolTest, CallbackExceptionGoesToTheApplicationAndTheTicksGoOn) {
  int fired = 0;
  TObject* reportedSender = nullptr;
  Application->SetOnException([&](TObject* sender, Exception& e) {
    reportedSender = sender;
    EXPECT_EQ(e.Message(), "boom");
  });
  Pool->AddTimer(1, 50, [&](TObject*) {
    // Only the first call raises; the later ones show that the item stays enabled and the pool
    // keeps ticking.
    if (++fired == 1) throw Exception("boom");
  });
  Run(200);
  // The application is given the pool as sender, not the timer item.
  EXPECT_EQ(reportedSender, Pool.get());
  EXPECT_GE(fired, 3);
}

TEST_F(QelTimerPoolTest, MinIntervalChangesOnlyWhileDesigningOrLoading) {
  // A pool made for run time silently keeps its 50 ms, since existing intervals and hit values are
  // based on it.
  Pool->SetMinInterval(20);
  EXPECT_EQ(Pool->MinInterval(), 50);
  TQelTimerPool designed(nullptr);
  EXPECT_EQ(designed.MinInterval(), 1000);
  // The designing state lifts the lock, and the new value replaces the default of 1000.
  designed.SetDesigning(true);
  designed.SetMinInterval(20);
  EXPECT_EQ(designed.MinInterval(), 20);
}

}  // namespace
