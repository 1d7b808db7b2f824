/*
 * Exercises TList's range checks, notifications, resizing and reordering, then the ownership that
 * TObjectList adds. The plain lists hold untyped pointers to four namespace-level ints, so entries
 * are compared by address and nothing needs freeing. A recording subclass turns the notification
 * hook into a log that is compared whole, while a counting object shows when an owning list
 * destroys an entry.
 */
#include "platform/base/Exceptions.h"
#include "platform/base/Lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace lists_test {

// Records every notification as (item, action).
class TRecordingList : public TList {
 public:
  std::vector<std::pair<void*, TListNotification>> Log;

 protected:
  void Notify(void* Ptr, TListNotification Action) override { Log.emplace_back(Ptr, Action); }
};

// Counts its destructions, so that ownership shows.
class TTracked : public TObject {
 public:
  // The counter must outlive the object, because the destructor writes through this pointer.
  explicit TTracked(int* counter) : FCounter(counter) {}
  ~TTracked() override { ++*FCounter; }

 private:
  int* FCounter;
};

// The values matter just to the parity sort; the other tests look at the addresses.
int a = 1, b = 2, c = 3, d = 4;

std::vector<void*> Contents(const TList& list) {
  std::vector<void*> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Items(i));
  return out;
}

}  // namespace lists_test
using namespace lists_test;

TEST(List, OutOfRangeIndexesRaiseWithTheIndex) {
  TList list;
  list.Add(&a);
  list.Add(&b);
  struct Case {
    std::function<void()> op;
    const char* message;
  };
  // The rows run in turn on one list of two entries, so each refused call must leave it as it was
  // for the next row. A capacity of 1 is refused because two entries would not fit.
  const Case cases[] = {
      {[&] { list.Items(2); }, "List index out of bounds (2)"},
      {[&] { list.Items(-1); }, "List index out of bounds (-1)"},
      {[&] { list.SetItems(5, &c); }, "List index out of bounds (5)"},
      {[&] { list.Delete(2); }, "List index out of bounds (2)"},
      {[&] { list.Insert(3, &c); }, "List index out of bounds (3)"},
      {[&] { list.Exchange(0, 7); }, "List index out of bounds (7)"},
      {[&] { list.Move(-3, 0); }, "List index out of bounds (-3)"},
      {[&] { list.SetCount(-1); }, "List count out of bounds (-1)"},
      {[&] { list.SetCapacity(1); }, "List capacity out of bounds (1)"},
  };
  for (const auto& tc : cases) {
    try {
      tc.op();
      ADD_FAILURE() << "no exception for " << tc.message;
    } catch (const EListError& e) {
      EXPECT_EQ(tc.message, e.Message());
    }
  }
  EXPECT_EQ(2, list.Count());
  TList empty;
  EXPECT_THROW(empty.First(), EListError);
  EXPECT_THROW(empty.Last(), EListError);
}

TEST(List, NotifiesAdditionsDeletionsAndExtractions) {
  TRecordingList list;
  list.Add(&a);
  list.Add(nullptr);  // null entries are not announced
  list.Insert(0, &b);
  // The list is b, a, null at this point. Replacing a logs the old pointer as deleted first and
  // the new one as added second.
  list.SetItems(1, &c);  // replaces &a
  // Extract returns the pointer and logs lnExtracted in place of lnDeleted; for an absent pointer
  // it returns null and logs nothing.
  EXPECT_EQ(&c, list.Extract(&c));
  EXPECT_EQ(nullptr, list.Extract(&d));
  // Remove returns the index the entry had, or -1 without a notification when it is absent.
  EXPECT_EQ(0, list.Remove(&b));
  EXPECT_EQ(-1, list.Remove(&b));
  using P = std::pair<void*, TListNotification>;
  std::vector<P> expected = {P{&a, lnAdded},     P{&b, lnAdded},   P{&a, lnDeleted},
                             P{&c, lnAdded},     P{&c, lnExtracted}, P{&b, lnDeleted}};
  EXPECT_EQ(expected, list.Log);
  list.Log.clear();
  list.Add(&a);
  list.Add(&b);
  // Clearing reports from the end backwards, so b is deleted before a.
  list.Clear();
  EXPECT_EQ(0, list.Count());
  // The remaining null from above and the two pointers: only the pointers are deleted.
  expected = {P{&a, lnAdded}, P{&b, lnAdded}, P{&b, lnDeleted}, P{&a, lnDeleted}};
  EXPECT_EQ(expected, list.Log);
}

TEST(List, CountGrowsWithNullsAndShrinksByDeleting) {
  TRecordingList list;
  list.Add(&a);
  list.SetCount(3);
  EXPECT_EQ((std::vector<void*>{&a, nullptr, nullptr}), Contents(list));
  list.Add(&b);
  // Pack squeezes out the nulls and keeps the order of the rest: a, null, null, b becomes a, b.
  list.Pack();
  EXPECT_EQ((std::vector<void*>{&a, &b}), Contents(list));
  list.Log.clear();
  list.SetCount(1);
  EXPECT_EQ(1u, list.Log.size());
  EXPECT_EQ(&b, list.Log[0].first);
  EXPECT_EQ(lnDeleted, list.Log[0].second);
  // Growing promises at least the room asked for, while shrinking to the count gives exactly that.
  list.SetCapacity(100);
  EXPECT_GE(list.Capacity(), 100);
  list.SetCapacity(1);
  EXPECT_EQ(1, list.Capacity());
  EXPECT_EQ(&a, list.First());
}

TEST(List, MovesExchangesAndSortsInPlace) {
  TList list;
  for (int* p : {&a, &b, &c, &d}) list.Add(p);
  // The target index counts in the finished order: moving entry 0 to 2 turns a b c d into b c a d.
  list.Move(0, 2);
  EXPECT_EQ((std::vector<void*>{&b, &c, &a, &d}), Contents(list));
  list.Move(3, 0);
  EXPECT_EQ((std::vector<void*>{&d, &b, &c, &a}), Contents(list));
  list.Exchange(0, 3);
  EXPECT_EQ((std::vector<void*>{&a, &b, &c, &d}), Contents(list));
  EXPECT_EQ(2, list.IndexOf(&c));
  // Sorting by parity keeps the order of equal items.
  list.Sort([](void* x, void* y) { return (*static_cast<int*>(x) % 2) - (*static_cast<int*>(y) % 2); });
  // The comparison sees 0 for even and 1 for odd values, so b (2) and d (4) come before a (1) and
  // c (3).
  EXPECT_EQ((std::vector<void*>{&b, &d, &a, &c}), Contents(list));
  EXPECT_EQ(&c, list.Last());
}

TEST(ObjectList, OwnsAndFreesItsObjectsUnlessExtracted) {
  int freed = 0;
  {
    TObjectList list;
    for (int i = 0; i < 4; ++i) list.Add(new TTracked(&freed));
    list.Delete(0);
    EXPECT_EQ(1, freed);
    // Extract passes ownership to the caller, so the result goes straight into a unique_ptr or it
    // would leak.
    std::unique_ptr<TObject> kept(list.Extract(list.Items(0)));
    EXPECT_EQ(1, freed);
    list.SetItems(0, new TTracked(&freed));  // the replaced object goes
    EXPECT_EQ(2, freed);
  }
  // Five objects were made, four by the loop and one as the replacement, and all are gone after
  // the scope.
  EXPECT_EQ(5, freed);  // two left in the list, then the extracted one

  freed = 0;
  TTracked kept(&freed);
  {
    // Passing false makes the list borrow its entries. The object lives on the stack, so the list
    // must not delete it.
    TObjectList borrowed(false);
    borrowed.Add(&kept);
  }
  EXPECT_EQ(0, freed);
}

TEST(ObjectList, ClassReferenceCreatesAnOwningList) {
  std::unique_ptr<TObject> object(TObjectList::StaticClass()->Create());
  auto* list = dynamic_cast<TObjectList*>(object.get());
  ASSERT_NE(nullptr, list);
  EXPECT_TRUE(list->OwnsObjects());
}
