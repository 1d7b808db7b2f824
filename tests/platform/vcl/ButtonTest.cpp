// Push buttons: form-text settings, mouse presses (click, pressed look, dragging off), the
// keys (Space, Enter for the default button, Escape for the cancel button), modal results,
// the disabled state and the default frame that follows the focus.
#include "StdButtonsFixture.h"
#include "platform/base/FormResources.h"
#include "platform/base/FormWriter.h"
#include "platform/vcl/Colors.h"

namespace test_stdbuttons {
namespace {

using Button = StdButtonsTest;

TEST_F(Button, ReadsItsSettingsFromTheFormText) {
  EXPECT_TRUE(Form->OkButton->Default());
  EXPECT_FALSE(Form->OkButton->Cancel());
  EXPECT_EQ(Form->OkButton->ModalResult(), mrOk);
  EXPECT_TRUE(Form->CancelButton->Cancel());
  EXPECT_EQ(Form->CancelButton->ModalResult(), mrCancel);
  EXPECT_EQ(Form->Button3->Caption(), "E&xecute");
  EXPECT_TRUE(Form->Button3->TabStop());
  EXPECT_EQ(Form->Button3->Parent(), Form);
  EXPECT_TRUE(Form->Log.empty());
}

TEST_F(Button, FormTextWrittenReadsBackTheSame) {
  String text = WriteComponentToText(Form);
  EXPECT_NE(text.find("State = cbGrayed"), String::npos) << text;
  // A check box's state is written as State only: Checked comes from the two radio buttons.
  size_t checked = 0;
  for (size_t at = text.find("Checked = True"); at != String::npos; at = text.find("Checked = True", at + 1)) ++checked;
  EXPECT_EQ(checked, 2u);
  EXPECT_NE(text.find("Default = True"), String::npos);
  EXPECT_NE(text.find("AutoSize = False"), String::npos);
  EXPECT_NE(text.find("FocusControl = CheckBox2"), String::npos);
  RegisterFormResource("TButtonsForm", text);
  std::unique_ptr<TButtonsForm> again(new TButtonsForm(nullptr));
  EXPECT_EQ(WriteComponentToText(again.get()), text);
}

TEST_F(Button, MouseClickFocusesClicksAndSetsTheModalResult) {
  ShowForm();
  ClickAt(Form->Button3, 10, 10);
  EXPECT_TRUE(Form->Button3->Focused());
  EXPECT_EQ(Form->Log, std::vector<String>{"Button3"});
  EXPECT_EQ(Form->ModalResult(), mrNone);
  ClickAt(Form->OkButton, 10, 10);
  EXPECT_EQ(Form->Log, (std::vector<String>{"Button3", "OkButton"}));
  EXPECT_EQ(Form->ModalResult(), mrOk);
}

TEST_F(Button, PressedLookWhileHeldAndNoClickWhenReleasedOutside) {
  ShowForm();
  TButton* b = Form->Button3;
  EXPECT_EQ(Capture(b)->Canvas()->Pixels(0, 0), ColorToRGB(clBtnHighlight));  // raised face
  TPoint in = b->ClientToScreen({20, 10});
  Display->MouseMove(in.X, in.Y);
  Display->MouseDown(in.X, in.Y);
  Application->ProcessMessages();
  // Focused and down: the black frame, then the shadow line of the pressed face.
  auto down = Capture(b);
  EXPECT_EQ(down->Canvas()->Pixels(0, 0), ColorToRGB(clWindowFrame));
  EXPECT_EQ(down->Canvas()->Pixels(1, 1), ColorToRGB(clBtnShadow));

  TPoint out = b->ClientToScreen({20, 40});
  Display->MouseMove(out.X, out.Y);
  Application->ProcessMessages();
  EXPECT_EQ(Capture(b)->Canvas()->Pixels(1, 1), ColorToRGB(clBtnHighlight));  // up again, still framed
  Display->MouseUp(out.X, out.Y);
  Application->ProcessMessages();
  EXPECT_TRUE(Form->Log.empty());
}

struct KeyCase {
  const char* focus;  // the control that has the focus
  WORD key;
  std::vector<String> clicks;
  TModalResult result;
};

class ButtonKeys : public StdButtonsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonKeys, ClickTheRightButton) {
  const KeyCase& c = GetParam();
  ShowForm();
  static_cast<TWinControl*>(Form->FindComponent(c.focus))->SetFocus();
  Application->ProcessMessages();
  Form->Log.clear();
  PressKey(c.key);
  EXPECT_EQ(Form->Log, c.clicks);
  EXPECT_EQ(Form->ModalResult(), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Button, ButtonKeys,
    ::testing::Values(KeyCase{"Button3", VK_SPACE, {"Button3"}, mrNone},
                      KeyCase{"OkButton", VK_SPACE, {"OkButton"}, mrOk},
                      // Enter goes to the default button, unless another button has the focus.
                      KeyCase{"CheckBox1", VK_RETURN, {"OkButton"}, mrOk},
                      KeyCase{"Radio1", VK_RETURN, {"OkButton"}, mrOk},
                      KeyCase{"Button3", VK_RETURN, {"Button3"}, mrNone},
                      KeyCase{"CancelButton", VK_RETURN, {"CancelButton"}, mrCancel},
                      KeyCase{"CheckBox1", VK_ESCAPE, {"CancelButton"}, mrCancel},
                      KeyCase{"Button3", VK_ESCAPE, {"CancelButton"}, mrCancel},
                      // Space on a check box toggles it, and clicks no button.
                      KeyCase{"CheckBox1", VK_SPACE, {"CheckBox1"}, mrNone}));

TEST_F(Button, EnterEndsAModalLoopThroughTheDefaultButton) {
  Display->KeyDown(VK_RETURN);
  Display->KeyUp(VK_RETURN);
  EXPECT_EQ(Form->ShowModal(), mrOk);
  EXPECT_EQ(Form->Log, std::vector<String>{"OkButton"});
}

TEST_F(Button, DisabledButtonIsGreyedAndInert) {
  ShowForm();
  TRect text = Rect(20, 6, 55, 19);
  auto enabled = Capture(Form->OkButton);
  EXPECT_TRUE(HasDarkPixel(*enabled, text));
  EXPECT_FALSE(HasColor(*enabled, text, clBtnHighlight));
  Form->OkButton->SetEnabled(false);
  Form->CheckBox1->SetFocus();
  Application->ProcessMessages();
  ClickAt(Form->OkButton, 10, 10);
  PressKey(VK_RETURN);
  EXPECT_TRUE(Form->Log.empty());
  EXPECT_EQ(Form->ModalResult(), mrNone);
  // The caption is embossed: highlight and shadow pixels in the text area.
  auto disabled = Capture(Form->OkButton);
  EXPECT_TRUE(HasColor(*disabled, text, clBtnHighlight));
  EXPECT_TRUE(HasColor(*disabled, text, clBtnShadow));
  EXPECT_FALSE(HasDarkPixel(*disabled, text));
}

TEST_F(Button, DefaultFrameAndFocusRectangleFollowTheFocus) {
  ShowForm();
  Form->CheckBox1->SetFocus();
  Application->ProcessMessages();
  auto ok = Capture(Form->OkButton);
  EXPECT_EQ(ok->Canvas()->Pixels(0, 0), ColorToRGB(clWindowFrame));  // default frame
  EXPECT_TRUE(AllColor(*ok, Rect(5, 4, 70, 5), clBtnFace));           // no focus rectangle

  Form->Button3->SetFocus();
  Application->ProcessMessages();
  EXPECT_NE(Capture(Form->OkButton)->Canvas()->Pixels(0, 0), ColorToRGB(clWindowFrame));
  auto focused = Capture(Form->Button3);
  EXPECT_EQ(focused->Canvas()->Pixels(0, 0), ColorToRGB(clWindowFrame));
  EXPECT_FALSE(AllColor(*focused, Rect(5, 4, 70, 5), clBtnFace));  // the dotted focus line
}

}  // namespace
}  // namespace test_stdbuttons
