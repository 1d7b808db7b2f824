// Check boxes and radio buttons: the states a click steps through, OnClick on every change
// (not while loading), Space, siblings unchecked by a radio button, arrow keys, and the box,
// mark and side of the caption as painted.
#include "StdButtonsFixture.h"
#include "platform/vcl/Colors.h"

namespace test_stdbuttons {
namespace {

using CheckBox = StdButtonsTest;

TEST_F(CheckBox, ReadsItsSettingsWithoutClicking) {
  EXPECT_EQ(Form->CheckBox1->State(), cbChecked);
  EXPECT_TRUE(Form->CheckBox1->Checked());
  EXPECT_EQ(Form->CheckBox1->Alignment(), taRightJustify);
  EXPECT_EQ(Form->CheckBox2->State(), cbGrayed);
  EXPECT_FALSE(Form->CheckBox2->Checked());
  EXPECT_TRUE(Form->CheckBox2->AllowGrayed());
  EXPECT_EQ(Form->CheckBox2->Alignment(), taLeftJustify);
  EXPECT_TRUE(Form->Log.empty());
}

TEST_F(CheckBox, ClicksStepThroughTheStates) {
  ShowForm();
  const std::vector<TCheckBoxState> plain = {cbUnchecked, cbChecked, cbUnchecked};
  const std::vector<TCheckBoxState> grayed = {cbChecked, cbUnchecked, cbGrayed, cbChecked};
  for (TCheckBoxState s : plain) {
    ClickAt(Form->CheckBox1, 5, 8);
    EXPECT_EQ(Form->CheckBox1->State(), s);
  }
  for (TCheckBoxState s : grayed) {
    ClickAt(Form->CheckBox2, 5, 8);
    EXPECT_EQ(Form->CheckBox2->State(), s);
  }
  EXPECT_EQ(Form->Log.size(), plain.size() + grayed.size());
  EXPECT_TRUE(Form->CheckBox2->Focused());
}

TEST_F(CheckBox, SpaceAndCodeChangesRaiseOnClickOnlyOnChange) {
  ShowForm();
  Form->CheckBox1->SetFocus();
  PressKey(VK_SPACE);
  EXPECT_FALSE(Form->CheckBox1->Checked());
  Form->CheckBox1->SetChecked(true);
  Form->CheckBox1->SetChecked(true);  // no change, no event
  EXPECT_EQ(Form->Log, (std::vector<String>{"CheckBox1", "CheckBox1"}));
  Form->CheckBox1->SetEnabled(false);
  ClickAt(Form->CheckBox1, 5, 8);
  EXPECT_TRUE(Form->CheckBox1->Checked());
}

TEST_F(CheckBox, BoxSideMarkAndDisabledLook) {
  ShowForm();
  // Box at the left (13 x 13, centred in the height of 17): white inside, a dark check mark.
  auto checked = Capture(Form->CheckBox1);
  const TRect leftBox = Rect(2, 4, 11, 13);
  EXPECT_TRUE(HasColor(*checked, leftBox, clWindow));
  EXPECT_TRUE(HasDarkPixel(*checked, leftBox));
  EXPECT_TRUE(HasDarkPixel(*checked, Rect(18, 0, 90, 17)));  // the caption beside it
  Form->CheckBox1->SetChecked(false);
  EXPECT_FALSE(HasDarkPixel(*Capture(Form->CheckBox1), leftBox));

  // Left-justified: the caption at the left, the box at the right edge.
  Form->CheckBox2->SetState(cbChecked);
  auto right = Capture(Form->CheckBox2);
  const TRect rightBox = Rect(97 - 11, 4, 97 - 2, 13);
  EXPECT_TRUE(HasColor(*right, rightBox, clWindow));
  EXPECT_TRUE(HasDarkPixel(*right, rightBox));
  EXPECT_FALSE(HasColor(*right, leftBox, clWindow));

  Form->CheckBox2->SetEnabled(false);
  auto disabled = Capture(Form->CheckBox2);
  EXPECT_FALSE(HasColor(*disabled, rightBox, clWindow));  // greyed box
  EXPECT_FALSE(HasDarkPixel(*disabled, Rect(0, 0, 80, 17)));  // embossed caption
}

TEST_F(CheckBox, FocusRectangleGoesAroundTheCaption) {
  ShowForm();
  Form->Button3->SetFocus();
  Application->ProcessMessages();
  auto unfocused = Capture(Form->CheckBox1);
  Form->CheckBox1->SetFocus();
  Application->ProcessMessages();
  auto focused = Capture(Form->CheckBox1);
  TRect changed{1000, 1000, -1, -1};
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 97; ++x)
      if (focused->Canvas()->Pixels(x, y) != unfocused->Canvas()->Pixels(x, y))
        changed = Rect(std::min(changed.Left, x), std::min(changed.Top, y), std::max(changed.Right, x + 1),
                       std::max(changed.Bottom, y + 1));
  ASSERT_LT(changed.Left, changed.Right);
  EXPECT_GE(changed.Left, 13 + 3);   // right of the box
  EXPECT_LE(changed.Right, 13 + 5 + 70);  // not much past the caption
  EXPECT_GT(changed.Height(), 10);   // a frame around the line, not a mark in it
}

using RadioButton = StdButtonsTest;

TEST_F(RadioButton, CheckingOneUnchecksItsSiblingsOnly) {
  ShowForm();
  EXPECT_TRUE(Form->Radio1->Checked());
  EXPECT_TRUE(Form->Radio1->TabStop());
  EXPECT_FALSE(Form->Radio2->TabStop());
  ClickAt(Form->Radio2, 5, 8);
  EXPECT_TRUE(Form->Radio2->Checked());
  EXPECT_FALSE(Form->Radio1->Checked());
  EXPECT_FALSE(Form->Radio3->Checked());
  EXPECT_TRUE(Form->Outside->Checked());  // another parent
  EXPECT_TRUE(Form->Radio2->TabStop());
  EXPECT_FALSE(Form->Radio1->TabStop());
  ClickAt(Form->Radio2, 5, 8);  // already checked: nothing changes
  EXPECT_EQ(Form->Log, std::vector<String>{"Radio2"});
}

TEST_F(RadioButton, ArrowKeysMoveTheCheckAndWrap) {
  ShowForm();
  Form->Radio1->SetFocus();
  Application->ProcessMessages();
  PressKey(VK_DOWN);
  EXPECT_TRUE(Form->Radio2->Focused());
  EXPECT_TRUE(Form->Radio2->Checked());
  Form->Radio3->SetEnabled(false);
  PressKey(VK_RIGHT);  // skips the disabled one, round to the first
  EXPECT_TRUE(Form->Radio1->Focused());
  EXPECT_TRUE(Form->Radio1->Checked());
  PressKey(VK_UP);
  EXPECT_TRUE(Form->Radio2->Checked());
  EXPECT_FALSE(Form->Radio1->Checked());
  EXPECT_EQ(Form->Log, (std::vector<String>{"Radio2", "Radio1", "Radio2"}));
}

TEST_F(RadioButton, PaintsTheDotWhenChecked) {
  ShowForm();
  const TRect dot = Rect(5, 7, 8, 10);  // the middle of the 13-pixel button at (0, 2)
  EXPECT_TRUE(HasDarkPixel(*Capture(Form->Radio1), dot));
  EXPECT_FALSE(HasDarkPixel(*Capture(Form->Radio2), dot));
}

}  // namespace
}  // namespace test_stdbuttons
