/*
 * Tests a collection that creates, owns, orders and copies its items, and the hooks it calls as it
 * changes. Small helper classes stand in for real ones: an item with one value, a collection that
 * records its Update and Notify calls, and a persistent object that is neither item nor
 * collection. Changes start at either end, through the collection's methods or by moving or
 * deleting an item, and both have to leave the same consistent list. The recording vectors pile
 * up, so tests clear them before the step they examine.
 */
#include "platform/base/Collection.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace collection_test {

class TPointItem : public TCollectionItem {
  SK_CLASS(TPointItem, TCollectionItem)
 public:
  explicit TPointItem(TCollection* Collection) : TCollectionItem(Collection) {}
  int X = 0;
  // Copies X from another point. A null source fails the cast as well, so it reaches the inherited
  // method along with foreign classes.
  void Assign(TPersistent* Source) override {
    if (auto* p = dynamic_cast<TPointItem*>(Source)) {
      X = p->X;
      return;
    }
    inherited::Assign(Source);
  }
  String DisplayName() const override { return Format("Point %d", X); }
};
SK_CLASS_IMPL(TPointItem)

// Records the hooks: Update's argument and Notify's actions.
class TWatchedCollection : public TCollection {
 public:
  TWatchedCollection() : TCollection(TPointItem::StaticClass()) {}
  // Null means the collection as a whole changed; otherwise the entry is the one item that did.
  std::vector<TCollectionItem*> Updates;
  // Some of these items are freed by the time a test looks, so the pointers may be compared but
  // not followed.
  std::vector<std::pair<TCollectionItem*, TCollectionNotification>> Notes;

 protected:
  void Update(TCollectionItem* Item) override { Updates.push_back(Item); }
  void Notify(TCollectionItem* Item, TCollectionNotification Action) override {
    Notes.emplace_back(Item, Action);
  }
};

// A persistent object with no collection behaviour, used as an owner, as a source that cannot be
// assigned and as an item class that must be refused.
class TOwnerThing : public TPersistent {
  SK_CLASS(TOwnerThing, TPersistent)
};
SK_CLASS_IMPL(TOwnerThing)

std::vector<int> Ids(const TCollection& c) {
  // Lists the IDs in index order, so one comparison checks both which items are left and how they
  // are arranged.
  std::vector<int> out;
  for (int i = 0; i < c.Count(); ++i) out.push_back(c.Items(i)->ID());
  return out;
}

}  // namespace collection_test
using namespace collection_test;

TEST(Collection, AddCreatesItemsOfItsClassWithIdsThatAreNeverReused) {
  TCollection points(TPointItem::StaticClass());
  for (int i = 0; i < 3; ++i) {
    auto* item = dynamic_cast<TPointItem*>(points.Add());
    ASSERT_NE(nullptr, item);
    item->X = i * 10;
    EXPECT_EQ(i, item->Index());
    EXPECT_EQ(&points, item->Collection());
  }
  // Frees ID 0. The next Add gets 3 and the Insert after it 4, because the counter only goes up.
  points.Delete(0);
  points.Add();
  EXPECT_EQ((std::vector<int>{1, 2, 3}), Ids(points));
  // IDs and indexes part ways after a deletion: ID 2 now sits at index 1.
  EXPECT_EQ(points.Items(1), points.FindItemID(2));
  EXPECT_EQ(nullptr, points.FindItemID(0));
  points.Insert(0);
  EXPECT_EQ((std::vector<int>{4, 1, 2, 3}), Ids(points));
  EXPECT_EQ("Point 10", points.Items(1)->DisplayName());
}

TEST(Collection, SetIndexMovesTheItemAndChecksTheRange) {
  TCollection points(TPointItem::StaticClass());
  for (int i = 0; i < 4; ++i) points.Add();
  // The target is the index after the move. Taking ID 0 out leaves 1, 2, 3, and putting it at 2
  // gives 1, 2, 0, 3.
  points.Items(0)->SetIndex(2);
  EXPECT_EQ((std::vector<int>{1, 2, 0, 3}), Ids(points));
  points.Items(3)->SetIndex(0);
  EXPECT_EQ((std::vector<int>{3, 1, 2, 0}), Ids(points));
  try {
    // With four items the last valid index is 3.
    points.Items(0)->SetIndex(4);
    ADD_FAILURE() << "no exception";
  } catch (const EListError& e) {
    EXPECT_EQ("List index out of bounds (4)", e.Message());
  }
  EXPECT_THROW(points.Items(4), EListError);
  EXPECT_THROW(points.Items(-1), EListError);
  EXPECT_THROW(points.Insert(5), EListError);
  EXPECT_THROW(points.Delete(4), EListError);
  // The refused calls must not have added or removed anything.
  EXPECT_EQ(4, points.Count());
}

TEST(Collection, ItemsBelongToTheirCollection) {
  auto points = std::make_unique<TCollection>(TPointItem::StaticClass());
  TCollection others(TPointItem::StaticClass());
  for (int i = 0; i < 3; ++i) points->Add();
  TCollectionItem* middle = points->Items(1);
  delete middle;  // leaves the collection
  EXPECT_EQ(2, points->Count());
  EXPECT_EQ((std::vector<int>{0, 2}), Ids(*points));
  TCollectionItem* moved = points->Items(0);
  // The item leaves its old list and joins the end of the new one, which then becomes responsible
  // for freeing it.
  moved->SetCollection(&others);
  EXPECT_EQ(1, points->Count());
  EXPECT_EQ(&others, moved->Collection());
  EXPECT_EQ(0, moved->Index());
  points.reset();  // frees its last item; the moved one lives on with the other collection
  EXPECT_EQ(1, others.Count());
  // An item built directly joins the collection it is given.
  auto* direct = new TPointItem(&others);
  EXPECT_EQ(1, direct->Index());
  // Frees both the moved item and the one built with new, so the test deletes neither.
  others.Clear();
  EXPECT_EQ(0, others.Count());
}

TEST(Collection, UpdateHooksFollowChangesAndUpdateBrackets) {
  TWatchedCollection points;
  TCollectionItem* first = points.Add();
  // Adding changes the list itself, so it is reported with null and not with the new item.
  EXPECT_EQ((std::vector<TCollectionItem*>{nullptr}), points.Updates);
  points.Updates.clear();

  first->SetDisplayName("renamed");  // one item changed
  EXPECT_EQ((std::vector<TCollectionItem*>{first}), points.Updates);
  points.Updates.clear();

  // Brackets nest. The inner EndUpdate must stay silent, and the outer one reports the four
  // changes as a single null update.
  points.BeginUpdate();
  points.BeginUpdate();
  points.Add();
  points.Add()->SetIndex(0);
  // Removes the original first item: the order was the second new item, first, then the first new
  // item.
  points.Delete(1);
  points.EndUpdate();
  EXPECT_TRUE(points.Updates.empty());
  points.EndUpdate();
  EXPECT_EQ((std::vector<TCollectionItem*>{nullptr}), points.Updates);

  points.Notes.clear();
  TCollectionItem* last = points.Items(1);
  // Delete through the collection announces cnDeleting before cnExtracting, while deleting the
  // item directly gives cnExtracting alone.
  points.Delete(1);
  TCollectionItem* next = points.Items(0);
  delete next;
  using N = std::pair<TCollectionItem*, TCollectionNotification>;
  EXPECT_EQ((std::vector<N>{N{last, cnDeleting}, N{last, cnExtracting}, N{next, cnExtracting}}), points.Notes);
}

TEST(Collection, AssignCopiesThroughItemAssign) {
  TCollection source(TPointItem::StaticClass());
  for (int x : {3, 5, 7}) static_cast<TPointItem*>(source.Add())->X = x;
  TWatchedCollection dest;
  // An item already present, to show that Assign replaces the contents and does not append to
  // them.
  dest.Add();
  dest.Updates.clear();
  dest.Assign(&source);
  ASSERT_EQ(3, dest.Count());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(static_cast<TPointItem*>(source.Items(i))->X, static_cast<TPointItem*>(dest.Items(i))->X);
  }
  EXPECT_EQ(1u, dest.Updates.size());  // one update for the whole copy

  TPointItem lone(nullptr);
  lone.X = 42;
  // Copies the values of lone into item 0 and does not take lone itself, which lives on the stack
  // and still has index -1 afterwards.
  dest.SetItems(0, &lone);
  EXPECT_EQ(42, static_cast<TPointItem*>(dest.Items(0))->X);
  EXPECT_EQ(-1, lone.Index());

  TOwnerThing thing;
  try {
    dest.Assign(&thing);
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    // The message says TCollection although dest is a TWatchedCollection, which has no SK_CLASS
    // line and so no class name of its own.
    EXPECT_EQ("Cannot assign a TOwnerThing to a TCollection.", e.Message());
  }
}

TEST(Collection, NamePathsComeFromTheOwnerAndThePropertyName) {
  TOwnerThing owner;
  TOwnedCollection items(&owner, TPointItem::StaticClass());
  EXPECT_EQ(&owner, items.Owner());
  items.Add();
  items.Add();
  // Without a property name the path is only the class name. Once the name is set, the path runs
  // from the owner through the property, and items add their index in brackets.
  EXPECT_EQ("TOwnedCollection", items.GetNamePath());
  items.SetPropName("Points");
  EXPECT_EQ("TOwnerThing.Points", items.GetNamePath());
  EXPECT_EQ("TOwnerThing.Points[1]", items.Items(1)->GetNamePath());
  EXPECT_EQ(&items, items.Items(0)->GetOwner());
  TCollection plain(TPointItem::StaticClass());
  EXPECT_EQ(nullptr, plain.Owner());
  TPointItem lone(nullptr);
  EXPECT_EQ("TPointItem", lone.GetNamePath());
}

TEST(Collection, AnItemClassThatIsNoCollectionItemIsRefused) {
  TCollection wrong(TOwnerThing::StaticClass());
  // The wrong class is noticed when an item is to be created, not when the collection is built,
  // and nothing may be left in the list.
  EXPECT_THROW(wrong.Add(), EInvalidOperation);
  EXPECT_EQ(0, wrong.Count());
  TCollection classless(nullptr);
  EXPECT_THROW(classless.Add(), EInvalidOperation);
}
