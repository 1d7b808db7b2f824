// Published property tables: order along the class chain, republished entries, stored tests.
#include "platform/base/FormWriter.h"
#include "platform/base/Publisher.h"
#include "tests/platform/base/FormSample.h"

#include <gtest/gtest.h>

namespace published_test {

// Republishes Time with another default and adds a property stored only when it says so.
class TFastRec : public form_sample::TSampleRec {
  SK_CLASS(TFastRec, form_sample::TSampleRec)
 public:
  // The constructor sets the same 100 that is published as the default for Time, so an untouched
  // component writes no Time line. The two numbers must stay equal.
  explicit TFastRec(TComponent* AOwner) : TSampleRec(AOwner) { SetTime(100); }
  int Level() const { return FLevel; }
  void SetLevel(int v) { FLevel = v; }
  bool LevelStored() const { return FLevel > 2; }

 private:
  int FLevel = 0;
};
// Level is listed before Time, yet Time keeps the place its ancestor gave it and Level goes to the
// end.
SK_PUBLISH(TFastRec) {
  p.Int("Level", &T::Level, &T::SetLevel).Stored(&T::LevelStored);
  p.Int("Time", &T::Time, &T::SetTime, 100);
}

}  // namespace published_test
using published_test::TFastRec;

TEST(Published, OrderFollowsTheClassChainAndRepublishingKeepsThePlace) {
  std::vector<String> names;
  for (const TPropInfo& p : GetPublishedInfo(TFastRec::StaticClass()).Properties) names.push_back(p.Name);
  ASSERT_GE(names.size(), 5u);
  EXPECT_EQ(names[0], "Name");
  EXPECT_EQ(names[1], "Tag");
  EXPECT_EQ(names[2], "Effect");
  EXPECT_EQ(names[3], "Time");
  EXPECT_EQ(names.back(), "Level");
  // The lookup ignores case. Republishing changes the default for this class alone: the ancestor
  // still has 400.
  EXPECT_EQ(FindPropInfo(TFastRec::StaticClass(), "TIME")->OrdDefault, 100);
  EXPECT_EQ(FindPropInfo(form_sample::TSampleRec::StaticClass(), "Time")->OrdDefault, 400);
  EXPECT_EQ(FindPropInfo(form_sample::TSampleRec::StaticClass(), "Level"), nullptr);
  EXPECT_NE(FindPublishedMethod(form_sample::TSampleForm::StaticClass(), "startclick"), nullptr);
}

TEST(Published, WriterUsesTheDerivedDefaultAndTheStoredTest) {
  TFastRec rec(nullptr);
  rec.SetName("R");
  // Level 2 fails the stored test, which asks for more than 2, and Time equals its default, so
  // just the header and end are written.
  rec.SetLevel(2);
  EXPECT_EQ(WriteComponentToText(&rec), "object R: TFastRec\nend\n");
  // 400 is the ancestor's default but not this class's, so it has to be written.
  rec.SetTime(400);
  rec.SetLevel(3);
  EXPECT_EQ(WriteComponentToText(&rec), "object R: TFastRec\n  Time = 400\n  Level = 3\nend\n");
}
