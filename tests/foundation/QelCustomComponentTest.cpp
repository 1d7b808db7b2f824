// Update brackets of the base component: when OnChange fires and when it does not.
#include <gtest/gtest.h>

#include "foundation/QelCustomComponent.h"

namespace {

struct Step {
  const char* name;
  int begins;              // BeginUpdate calls first
  std::vector<bool> ends;  // then EndUpdate with these values
  std::vector<int> firedAfter;  // change count after each EndUpdate
};

TEST(QelCustomComponent, EndUpdateNotifiesOnlyWhenTheOutermostBracketClosesWithTrue) {
  const Step steps[] = {
      {"nested", 2, {true, true}, {0, 1}},
      {"no bracket open", 0, {true}, {1}},
      {"closed with false", 1, {false}, {0}},
      {"false then true at depth 0", 2, {false, false, true}, {0, 0, 1}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    TQelCustomComponent c(nullptr);
    int fired = 0;
    c.SetOnChange([&](TObject* sender) {
      EXPECT_EQ(sender, &c);
      ++fired;
    });
    for (int i = 0; i < s.begins; ++i) c.BeginUpdate();
    EXPECT_EQ(c.IsUpdating(), s.begins > 0);
    for (std::size_t i = 0; i < s.ends.size(); ++i) {
      c.EndUpdate(s.ends[i]);
      EXPECT_EQ(fired, s.firedAfter[i]) << "after EndUpdate #" << i;
    }
    EXPECT_FALSE(c.IsUpdating());
  }
}

TEST(QelCustomComponent, ReportsItsPackageThroughTheLibraryInterface) {
  TQelCustomComponent c(nullptr);
  const IQelComponent& intf = c;
  EXPECT_EQ(intf.getQelPackage(), 28);
}

}  // namespace
