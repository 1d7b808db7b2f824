// Font and colour inheritance: children with ParentFont/ParentColor follow their parent down
// the tree, a child's own setting stops that, and turning the flag back on takes the
// parent's again; captions follow names while unset.
#include "ControlFixture.h"

namespace test_controls {
namespace {

using Look = ControlTest;

TEST_F(Look, FontAndColourFollowTheParentUntilSetOwn) {
  TForm form(nullptr);
  TTestPanel* panel = new TTestPanel(&form);
  panel->SetParent(&form);
  TTestShape* shape = new TTestShape(&form);
  shape->SetParent(panel);
  TTestPanel* inner = new TTestPanel(&form);
  inner->SetParent(panel);

  form.Font()->SetName("Serif");
  form.SetColor(clTeal);
  for (TControl* c : std::initializer_list<TControl*>{panel, shape, inner}) {
    EXPECT_EQ(c->Font()->Name(), "Serif") << c->ClassName();
    EXPECT_EQ(c->Color(), clTeal) << c->ClassName();
    EXPECT_TRUE(c->ParentFont());
    EXPECT_TRUE(c->ParentColor());
  }
  EXPECT_EQ(inner->Brush()->Color(), clTeal);

  panel->Font()->SetHeight(-20);  // its own font now, passed on below it
  panel->SetColor(clMaroon);
  form.Font()->SetName("Mono");
  form.SetColor(clOlive);
  EXPECT_FALSE(panel->ParentFont());
  EXPECT_FALSE(panel->ParentColor());
  EXPECT_EQ(panel->Font()->Name(), "Serif");
  EXPECT_EQ(inner->Font()->Height(), -20);
  EXPECT_EQ(shape->Color(), clMaroon);
  EXPECT_EQ(inner->Color(), clMaroon);

  panel->SetParentFont(true);
  panel->SetParentColor(true);
  EXPECT_EQ(panel->Font()->Name(), "Mono");
  EXPECT_EQ(inner->Font()->Name(), "Mono");
  EXPECT_EQ(shape->Color(), clOlive);

  // A control put on another parent takes that parent's look.
  TTestPanel* other = new TTestPanel(&form);
  other->SetParent(&form);
  other->SetColor(clPurple);
  shape->SetParent(other);
  EXPECT_EQ(shape->Color(), clPurple);
}

TEST_F(Look, CaptionFollowsTheNameWhileUnsetAndReachesTheWindow) {
  TForm form(nullptr);
  form.SetName("Main");
  EXPECT_EQ(form.Caption(), "Main");
  TTestPanel* panel = new TTestPanel(&form);
  panel->SetParent(&form);
  panel->SetName("Panel9");
  EXPECT_EQ(panel->Caption(), "Panel9");
  panel->SetCaption("Own");
  panel->SetName("Panel10");
  EXPECT_EQ(panel->Caption(), "Own");
  form.Show();
  EXPECT_EQ(GetWindowTextString(panel->Handle()), "Own");
  panel->SetText("Changed");
  EXPECT_EQ(GetWindowTextString(panel->Handle()), "Changed");
}

}  // namespace
}  // namespace test_controls
