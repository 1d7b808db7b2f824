// Radio groups: buttons made from the streamed lines (and not streamed themselves), the
// checked line, OnClick on a change by click or code, clamping, columns, and rebuilding.
#include "ControlFixture.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/FormResources.h"
#include "platform/base/FormWriter.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/RadioGroup.h"

namespace test_stdbuttons {

class TGroupForm : public TForm {
  SK_CLASS(TGroupForm, TForm)
 public:
  explicit TGroupForm(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }
  void rgClick(TObject*) { Clicks.push_back(rg->ItemIndex()); }
  TRadioGroup* rg = nullptr;
  std::vector<int> Clicks;  // ItemIndex at every OnClick
};

SK_PUBLISH(TGroupForm) {
  p.Field("rg", &T::rg);
  p.Method("rgClick", &T::rgClick);
}

namespace {

const char* const GroupFormText = R"(object GroupForm: TGroupForm
  Left = 40
  Top = 40
  Caption = 'Group'
  ClientHeight = 160
  ClientWidth = 200
  Font.Height = -11
  Font.Name = 'Sans'
  object rg: TRadioGroup
    Left = 8
    Top = 19
    Width = 118
    Height = 121
    Caption = 'Effects'
    ItemIndex = 0
    Items.Strings = (
      'SmoothCrossIn'
      'FadeDiagonal'
      'Pixel'
      'Plasma')
    TabOrder = 2
    OnClick = rgClick
  end
end
)";

[[maybe_unused]] const bool Registered = [] {
  RegisterClasses({TGroupForm::StaticClass()});
  RegisterFormResource("TGroupForm", GroupFormText);
  return true;
}();

class RadioGroup : public test_controls::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Application->CreateForm(Form);
  }
  std::vector<int> Checked() {
    std::vector<int> result;
    for (int i = 0; i < Form->rg->ButtonCount(); ++i)
      if (Form->rg->Buttons(i)->Checked()) result.push_back(i);
    return result;
  }
  TGroupForm* Form = nullptr;
};

TEST_F(RadioGroup, BuildsOneButtonPerLineFromTheFormText) {
  TRadioGroup* rg = Form->rg;
  ASSERT_EQ(rg->ButtonCount(), 4);
  EXPECT_EQ(rg->Buttons(2)->Caption(), "Pixel");
  EXPECT_EQ(rg->ItemIndex(), 0);
  EXPECT_EQ(Checked(), std::vector<int>{0});
  EXPECT_TRUE(Form->Clicks.empty());
  EXPECT_THROW(rg->Buttons(4), EListError);
  // One column of rows under the caption, inside the group, top to bottom.
  for (int i = 0; i < 4; ++i) {
    TRect r = rg->Buttons(i)->BoundsRect();
    EXPECT_EQ(r.Left, 8);
    EXPECT_GT(r.Top, 10);
    EXPECT_LE(r.Bottom, rg->Height());
    if (i > 0) {
      EXPECT_EQ(r.Top, rg->Buttons(i - 1)->BoundsRect().Bottom);
    }
  }
  // The buttons are not written with the form: reading the text back gives the same group.
  String text = WriteComponentToText(Form);
  EXPECT_EQ(text.find("TRadioButton"), String::npos);
  EXPECT_NE(text.find("'Plasma'"), String::npos);
}

TEST_F(RadioGroup, SelectionByClickAndByCode) {
  Form->Show();
  Application->ProcessMessages();
  ClickAt(Form->rg->Buttons(3), 5, 5);
  EXPECT_EQ(Form->rg->ItemIndex(), 3);
  EXPECT_EQ(Checked(), std::vector<int>{3});
  Form->rg->SetItemIndex(1);
  Form->rg->SetItemIndex(1);   // no change
  Form->rg->SetItemIndex(10);  // clamped to the last line
  Form->rg->SetItemIndex(-7);  // none
  EXPECT_EQ(Form->Clicks, (std::vector<int>{3, 1, 3, -1}));
  EXPECT_TRUE(Checked().empty());
  EXPECT_TRUE(Form->rg->Buttons(0)->TabStop());  // Tab still reaches the group
  ClickAt(Form->rg->Buttons(2), 5, 5);
  EXPECT_FALSE(Form->rg->Buttons(0)->TabStop());
  EXPECT_TRUE(Form->rg->Buttons(2)->TabStop());
}

TEST_F(RadioGroup, ColumnsAndChangedLines) {
  TRadioGroup* rg = Form->rg;
  rg->SetColumns(2);
  EXPECT_EQ(rg->Buttons(1)->Left(), 8);
  EXPECT_GT(rg->Buttons(2)->Left(), 8 + 40);  // the second column
  EXPECT_EQ(rg->Buttons(2)->Top(), rg->Buttons(0)->Top());
  rg->SetColumns(0);
  EXPECT_EQ(rg->Columns(), 1);

  rg->SetItemIndex(3);
  rg->Items()->Delete(3);
  EXPECT_EQ(rg->ButtonCount(), 3);
  EXPECT_EQ(rg->ItemIndex(), 2);  // clamped with the lines
  rg->Items()->Add("Stream");
  EXPECT_EQ(rg->Buttons(3)->Caption(), "Stream");
  EXPECT_EQ(Checked(), std::vector<int>{2});
  rg->SetEnabled(false);
  EXPECT_FALSE(rg->Buttons(0)->Enabled());
}

}  // namespace
}  // namespace test_stdbuttons
