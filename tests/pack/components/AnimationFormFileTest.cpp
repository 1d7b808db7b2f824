// Animations in a form file: one outside any list is a component of the form, one in a list is
// nested in the list's object, and a component that refers to either reads back.
#include "ComponentsFixture.h"

#include <memory>

#include "pack/components/QelFxForm.h"
#include "platform/base/FormReader.h"
#include "platform/base/FormWriter.h"
#include "platform/vcl/Forms.h"

namespace {

using AnimationFormFile = ComponentsTest;

// Steps on by one character after a match, not by the length of the part, so overlapping matches
// count too: "aa" in "aaa" gives 2.
size_t Occurrences(const String& text, const String& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != String::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(AnimationFormFile, AnimationsWithAndWithoutAListReadBackWithTheReferencesToThem) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetName("Shown");
  auto* loose = new TQelFxAnimation(form.get());
  loose->SetName("Loose");
  loose->SetTime(650);
  auto* list = new TQelFxAnimationList(form.get());
  list->SetName("List1");
  auto* listed = new TQelFxAnimation(form.get());
  listed->SetName("Listed");
  // The form still owns the animation; Add only gives it the list as its parent, and that decides
  // where it is written.
  list->Add(listed);
  auto* shaper = new TQelFxAnimationForm(form.get());
  shaper->SetName("Shaper");
  shaper->SetShowAnimation(loose);

  const String text = WriteComponentToText(form.get());
  // The line break and the exact indent pin the depth: two spaces is a direct child of the form,
  // four a child of the list.
  EXPECT_EQ(Occurrences(text, "\n  object Loose: TQelFxAnimation\n"), 1u) << text;
  EXPECT_EQ(Occurrences(text, "\n    object Listed: TQelFxAnimation\n"), 1u) << text;
  // With no indent in the search this matches at any depth, so a second copy written directly
  // under the form would make it 2.
  EXPECT_EQ(Occurrences(text, "object Listed:"), 1u) << text;

  TForm copy(nullptr);
  ReadComponentFromText(text, &copy);
  auto* looseBack = dynamic_cast<TQelFxAnimation*>(copy.FindComponent("Loose"));
  auto* listBack = dynamic_cast<TQelFxAnimationList*>(copy.FindComponent("List1"));
  auto* shaperBack = dynamic_cast<TQelFxAnimationForm*>(copy.FindComponent("Shaper"));
  ASSERT_TRUE(looseBack && listBack && shaperBack);
  // Compared with the animation found in the copy, so a reference still pointing into the original
  // form would fail.
  EXPECT_EQ(shaperBack->ShowAnimation(), looseBack);
  EXPECT_EQ(looseBack->Time(), 650);
  EXPECT_EQ(looseBack->Parent(), nullptr);
  ASSERT_EQ(listBack->Count(), 1);
  // The copy finds the listed animation by name as well, so after reading it again has the form as
  // owner and the list as parent.
  EXPECT_EQ(listBack->Items(0), copy.FindComponent("Listed"));
  EXPECT_EQ(WriteComponentToText(&copy), text);
}

}  // namespace
