// Ownership, names, notifications and free notifications of TComponent; the class registry.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Component.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormReader.h"
#include "platform/base/Publisher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace component_test {

// Where watchers write their notifications. It is null outside the fixture, and then nothing is
// recorded.
std::vector<std::string>* gLog = nullptr;

// Records every notification it receives as "<self>:<op>:<other>".
class TWatcher : public TComponent {
  SK_CLASS(TWatcher, TComponent)
 public:
  using TComponent::TComponent;
  TComponent* Ref = nullptr;
  // Asks c to report its destruction, which is needed when c has a different owner and the
  // ordinary broadcast would not reach this watcher. Null just drops the reference.
  void SetRef(TComponent* c) {
    Ref = c;
    if (c) c->FreeNotification(this);
  }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    inherited::Notification(AComponent, Operation);
    // The other component's name is read here, so a component must still have it while its removal
    // is being announced.
    if (gLog) gLog->push_back(Name() + (Operation == opInsert ? ":ins:" : ":rem:") + AComponent->Name());
    // Drops the reference before the component is gone, so Ref does not dangle.
    if (Operation == opRemove && AComponent == Ref) Ref = nullptr;
  }
};
SK_CLASS_IMPL(TWatcher)

class TOwnerWithField : public TComponent {
  SK_CLASS(TOwnerWithField, TComponent)
 public:
  using TComponent::TComponent;
  // Not assigned by any test: the component system fills and clears it as owned components take or
  // lose the name.
  TWatcher* Button1 = nullptr;
};
// Publishing ties the name Button1 to the member, which is how naming a child can reach it.
SK_PUBLISH(TOwnerWithField) { p.Field("Button1", &T::Button1); }

// Shares only TComponent with TWatcher, so it cannot be stored in a TWatcher pointer.
class TOtherWatcher : public TComponent {
  SK_CLASS(TOtherWatcher, TComponent)
 public:
  using TComponent::TComponent;
};
SK_CLASS_IMPL(TOtherWatcher)

}  // namespace component_test
using namespace component_test;

// Gives each test an empty log and points the watchers at it.
struct ComponentFixture : ::testing::Test {
  std::vector<std::string> log;
  void SetUp() override { gLog = &log; }
  // The log dies with the fixture, so the global pointer must not outlive it.
  void TearDown() override { gLog = nullptr; }
};

TEST_F(ComponentFixture, OwnerDeletesItsComponentsAndTracksIndexes) {
  auto* owner = new TComponent(nullptr);
  auto* a = new TComponent(owner);
  auto* b = new TComponent(owner);
  auto* c = new TComponent(owner);
  EXPECT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(b->Owner(), owner);
  EXPECT_EQ(b->ComponentIndex(), 1);
  // Moves c to the front, giving c, a, b; after a is deleted, b closes up to index 1.
  c->SetComponentIndex(0);
  EXPECT_EQ(owner->Components(0), c);
  EXPECT_EQ(owner->Components(1), a);
  delete a;  // leaves its owner's list
  EXPECT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ(owner->Components(1), b);
  try {
    owner->Components(2);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (2)");
  }
  auto* other = new TComponent(nullptr);
  // Inserting takes b out of its first owner, so it is in one list only and is freed once, with
  // other.
  other->InsertComponent(b);  // moves between owners
  EXPECT_EQ(b->Owner(), other);
  EXPECT_EQ(owner->ComponentCount(), 1);
  delete other;
  delete owner;  // LeakSanitizer checks that c went with it
}

TEST_F(ComponentFixture, NamesAreValidatedAndUniqueAmongSiblings) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("Button1");
  // Lookup ignores letter case, and so does the check for duplicates below.
  EXPECT_EQ(owner.FindComponent("BUTTON1"), a);
  struct Case {
    const char* name;
    const char* message;
  };
  // A leading digit, a space, and a sibling's name in another case. Each message quotes the name
  // as it was given.
  for (Case c : {Case{"1abc", "'1abc' is not a valid component name"},
                 Case{"a b", "'a b' is not a valid component name"},
                 Case{"button1", "A component named button1 already exists"}}) {
    try {
      b->SetName(c.name);
      ADD_FAILURE() << c.name;
    } catch (const EComponentError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  // None of the refused names may stick, not even in part.
  EXPECT_EQ(b->Name(), "");
  a->SetName("BUTTON1");  // a new letter case of its own name is fine
  EXPECT_EQ(a->Name(), "BUTTON1");
  b->SetName("_b2");
  EXPECT_EQ(b->GetNamePath(), "_b2");
  // A named component cannot join an owner that has the name already.
  TComponent stranger(nullptr);
  auto* dup = new TComponent(&stranger);
  dup->SetName("Button1");
  EXPECT_THROW(owner.InsertComponent(dup), EComponentError);
  // The clash is found before the move begins, so dup keeps its old owner, which will still free
  // it.
  EXPECT_EQ(dup->Owner(), &stranger);
}

TEST_F(ComponentFixture, NameLookupFollowsRenamesMovesAndRemoval) {
  TComponent owner(nullptr), other(nullptr);
  auto* a = new TComponent(&owner);
  a->SetName("Alpha");
  // Renaming must drop the old key as well as add the new one, or the search for alpha would still
  // find the component.
  a->SetName("Beta");
  EXPECT_EQ(owner.FindComponent("alpha"), nullptr);
  EXPECT_EQ(owner.FindComponent("BETA"), a);
  // An empty name takes the component out of the lookup but leaves it owned.
  a->SetName("");
  EXPECT_EQ(owner.FindComponent("Beta"), nullptr);
  a->SetName("Beta");
  other.InsertComponent(a);
  EXPECT_EQ(owner.FindComponent("Beta"), nullptr);
  EXPECT_EQ(other.FindComponent("beta"), a);
  auto* b = new TComponent(&owner);
  b->SetName("Beta");  // the name is free again in the old owner
  EXPECT_EQ(owner.FindComponent("Beta"), b);
  // Two owners each hold a Beta at this point; removing one must not disturb the other's entry.
  delete a;
  EXPECT_EQ(other.FindComponent("Beta"), nullptr);
  EXPECT_EQ(owner.FindComponent("Beta"), b);
}

TEST_F(ComponentFixture, InsertRemoveAndDestructionAreBroadcastToTheOwnersComponents) {
  auto* owner = new TComponent(nullptr);
  auto* w1 = new TWatcher(owner);
  w1->SetName("W1");
  auto* w2 = new TWatcher(owner);
  w2->SetName("W2");
  // Throws away what was recorded while the two watchers were being created and named.
  log.clear();
  auto* plain = new TComponent(nullptr);
  plain->SetName("P");
  owner->InsertComponent(plain);
  // Components are told from last to first. P is a plain component and records nothing itself.
  EXPECT_EQ(log, (std::vector<std::string>{"W2:ins:P", "W1:ins:P"}));
  log.clear();
  delete w1;
  // A component being destroyed gets no notice of its own removal, so W1 leaves no entry.
  EXPECT_EQ(log, (std::vector<std::string>{"W2:rem:W1"}));
  log.clear();
  // Ends the ownership without freeing anything, so the test has to delete plain itself.
  owner->RemoveComponent(plain);
  EXPECT_EQ(log, (std::vector<std::string>{"W2:rem:P"}));
  EXPECT_EQ(plain->Owner(), nullptr);
  delete plain;
  delete owner;
}

TEST_F(ComponentFixture, InsertionsAreNotPassedOnWhileTheOwnerIsRead) {
  // The reader looks classes up by name, so TWatcher must be registered before the text is read.
  RegisterClass(TWatcher::StaticClass());
  TComponent owner(nullptr);
  ReadComponentFromText("object O: TComponent\n object W1: TWatcher end\n object W2: TWatcher end\n"
                        " object W3: TWatcher end\nend\n", &owner);
  // The registry is shared by the whole process, and a later test expects TWatcher to be absent
  // from it.
  UnRegisterClass(TWatcher::StaticClass());
  EXPECT_EQ(owner.ComponentCount(), 3);
  // Without the hold-back during reading, W1 would have recorded the arrival of W2 and W3.
  EXPECT_EQ(log, std::vector<std::string>{});
  new TComponent(&owner);  // after reading, insertions are broadcast again
  // The new component has no name, hence the empty last part, and the order is again last to
  // first.
  EXPECT_EQ(log, (std::vector<std::string>{"W3:ins:", "W2:ins:", "W1:ins:"}));
}

TEST_F(ComponentFixture, FreeNotificationReachesComponentsOutsideTheOwnerTree) {
  auto* formA = new TComponent(nullptr);
  auto* formB = new TComponent(nullptr);
  // Target and watcher have different owners, so only the link made by SetRef can carry the news.
  auto* target = new TComponent(formA);
  target->SetName("Target");
  auto* watcher = new TWatcher(formB);
  watcher->SetName("W");
  watcher->SetRef(target);
  EXPECT_TRUE(target->ComponentState().Contains(csFreeNotification));
  delete target;
  EXPECT_EQ(watcher->Ref, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"W:rem:Target"}));

  // After RemoveFreeNotification nothing is told; destroying the watcher first leaves no
  // dangling link in the target.
  auto* t2 = new TComponent(formA);
  t2->SetName("T2");
  watcher->SetRef(t2);
  // The watcher's Ref keeps the address of t2, because nobody reports its end; it is replaced
  // below before anything follows it.
  t2->RemoveFreeNotification(watcher);
  log.clear();
  delete t2;
  EXPECT_TRUE(log.empty());
  auto* t3 = new TComponent(formA);
  watcher->SetRef(t3);
  // Destroying the watcher must also remove it from the list t3 keeps, since the links run both
  // ways.
  delete formB;  // the watcher goes first
  delete formA;  // t3 must not call the freed watcher
}

TEST_F(ComponentFixture, StateFlagsAndLoaded) {
  TComponent owner(nullptr);
  auto* child = new TComponent(&owner);
  // Reaches the children already there, and a child created later takes the flag from its owner.
  owner.SetDesigning(true);
  EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
  auto* late = new TComponent(&owner);
  EXPECT_TRUE(late->ComponentState().Contains(csDesigning));
  // Sets the flag directly, as no reader is at work here; Loaded is what clears it again.
  sk_detail::ComponentStreaming::Include(child, csLoading);
  child->Loaded();
  EXPECT_FALSE(child->ComponentState().Contains(csLoading));
  child->Updating();
  EXPECT_TRUE(child->ComponentState().Contains(csUpdating));
  child->Updated();
  EXPECT_FALSE(child->ComponentState().Contains(csUpdating));
  // Marks the owner and its children without freeing them. The real destruction follows when owner
  // leaves scope.
  owner.Destroying();
  EXPECT_TRUE(child->ComponentState().Contains(csDestroying));
}

TEST_F(ComponentFixture, PublishedFieldFollowsTheOwnedComponentOfItsName) {
  TOwnerWithField owner(nullptr);
  auto* w = new TWatcher(&owner);
  w->SetName("Button1");
  // Taking the name was enough to fill the field, and giving it up empties it again.
  EXPECT_EQ(owner.Button1, w);
  w->SetName("Other");
  EXPECT_EQ(owner.Button1, nullptr);
  w->SetName("Button1");
  auto* wrongType = new TOtherWatcher(&owner);
  // The name is still held by w at this point, so it is refused as a duplicate whatever the class.
  EXPECT_THROW(wrongType->SetName("Button1"), EComponentError);
  // Deleting the component must clear the field, which would otherwise point at freed memory.
  delete w;
  EXPECT_EQ(owner.Button1, nullptr);
  wrongType->SetName("Button1");  // a component of another class leaves the field alone
  EXPECT_EQ(owner.Button1, nullptr);
}

TEST(ClassRegistry, FindGetRegisterAndUnregister) {
  // GetClass answers an unknown name with null, while FindClass throws. This relies on earlier
  // tests having taken TWatcher out of the registry.
  EXPECT_EQ(GetClass("TWatcher"), nullptr);
  try {
    FindClass("TWatcher");
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), "Class TWatcher not found");
  }
  EXPECT_TRUE(RegisterClass(TWatcher::StaticClass()));
  EXPECT_TRUE(RegisterClass(TWatcher::StaticClass()));  // twice is harmless
  // Class names are found without regard to letter case.
  EXPECT_EQ(FindClass("twatcher"), TWatcher::StaticClass());
  EXPECT_EQ(GetClass("TComponent"), TComponent::StaticClass());  // ancestors come along
  // Registration climbs from TWatcher to TComponent but does not reach TObject.
  EXPECT_EQ(GetClass("TObject"), nullptr);
  UnRegisterClass(TOtherWatcher::StaticClass());  // not registered: no effect
  UnRegisterClass(TWatcher::StaticClass());
  EXPECT_EQ(GetClass("TWatcher"), nullptr);
  RegisterClasses({TWatcher::StaticClass(), TOtherWatcher::StaticClass()});
  EXPECT_NE(GetClass("TOtherWatcher"), nullptr);
  // Leaves the shared registry without the test classes, so the order of tests does not matter.
  UnRegisterClass(TWatcher::StaticClass());
  UnRegisterClass(TOtherWatcher::StaticClass());
}

namespace component_test::other {
// A different class under an already registered name.
class TWatcher : public TComponent {
  // Gives this class the same registered name as the outer TWatcher, although C++ keeps the two
  // apart by namespace.
  SK_CLASS(TWatcher, TComponent)
 public:
  using TComponent::TComponent;
};
SK_CLASS_IMPL(TWatcher)
}  // namespace component_test::other

// A name belongs to the first class registered under it. A second class is turned down with false,
// and unregistering that second class must not free a name it never held.
TEST(ClassRegistry, FirstClassKeepsAName) {
  EXPECT_TRUE(RegisterClass(TWatcher::StaticClass()));
  EXPECT_FALSE(RegisterClass(component_test::other::TWatcher::StaticClass()));
  EXPECT_EQ(FindClass("TWatcher"), TWatcher::StaticClass());
  UnRegisterClass(component_test::other::TWatcher::StaticClass());  // not the holder
  EXPECT_EQ(FindClass("TWatcher"), TWatcher::StaticClass());
  UnRegisterClass(TWatcher::StaticClass());
}
