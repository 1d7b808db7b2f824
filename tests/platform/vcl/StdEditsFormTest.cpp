// A form with every edit, list and combo box: on the headless screen, written as PNG files
// (one with a combo's list open) for a look by eye, the screen showing the controls' own paint;
// and its form text written and read back into the same settings.
#include <filesystem>

#include "StdEditsFixture.h"
#include "platform/base/FormWriter.h"
#include "platform/vcl/CheckLst.h"
#include "platform/vcl/StdLists.h"

namespace test_controls {
namespace {

using StdEditsScreenshot = StdControlTest;

const char* const kAll = R"(
  object Memo1: TMemo
    Left = 4
    Top = 8
    Width = 197
    Height = 117
    Lines.Strings = (
      'Memo'
      'A second line that is long enough to wrap at the edge of the memo'
      'third')
    ScrollBars = ssVertical
    TabOrder = 0
  end
  object Edit1: TEdit
    Left = 212
    Top = 8
    Width = 132
    Height = 21
    Text = 'Edit'
    TabOrder = 1
  end
  object Edit2: TEdit
    Left = 212
    Top = 36
    Width = 132
    Height = 21
    Enabled = False
    Text = 'Antoher Edit'
    TabOrder = 2
  end
  object ListBox1: TListBox
    Left = 4
    Top = 132
    Width = 185
    Height = 80
    Items.Strings = (
      'Example 1'
      'Example 2'
      'Example 3'
      'Example 4'
      'Example 5'
      'Example 6')
    ItemIndex = 1
    TabOrder = 3
  end
  object ComboBox1: TComboBox
    Left = 212
    Top = 64
    Width = 132
    Height = 21
    Text = 'ComboBox1'
    TabOrder = 4
  end
  object ComboBox2: TComboBox
    Left = 212
    Top = 92
    Width = 132
    Height = 21
    Style = csDropDownList
    Items.Strings = (
      'Default'
      'Rotate 90'
      'Rotate 180'
      'Rotate 270')
    ItemIndex = 0
    TabOrder = 5
  end
  object CheckList1: TCheckListBox
    Left = 212
    Top = 132
    Width = 132
    Height = 80
    Items.Strings = (
      'Checked'
      'Unchecked'
      'Grayed')
    TabOrder = 6
  end)";

TEST_F(StdEditsScreenshot, FormWithEveryEditAndListControl) {
  TForm* form = MakeForm(kAll, 352, 220);
  auto* check = Find<TCheckListBox>("CheckList1");
  check->SetChecked(0, true);
  check->SetState(2, cbGrayed);
  Find<TEdit>("Edit1")->SetFocus();
  Find<TEdit>("Edit1")->SelectAll();
  Application->ProcessMessages();
  RECT r;
  GetWindowRect(form->Handle(), &r);
  TRect shot = Rect(r.Left, r.Top, r.Right, r.Bottom + 70);
  std::filesystem::path file = std::filesystem::current_path() / "stdedits-form.png";
  Display->SaveScreenshot(file.string(), shot);
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  // The list's selected row shows in the highlight colour on the screen.
  auto* list = Find<TListBox>("ListBox1");
  TRect row = list->ItemRect(1);
  TPoint p = list->ClientToScreen({row.Right - 5, row.Top + row.Height() / 2});
  EXPECT_EQ(Display->ScreenPixel(p.X, p.Y), ColorToRGB(clHighlight));

  // The combo's list open over the form and beyond its bottom.
  auto* combo = Find<TComboBox>("ComboBox2");
  combo->SetFocus();
  Key(0x73);  // F4
  Key(VK_DOWN);
  ASSERT_TRUE(combo->DroppedDown());
  TCustomListBox* open = combo->DropDownList();
  TRect item = open->ItemRect(1);
  TPoint q = open->ClientToScreen({item.Right - 5, item.Top + item.Height() / 2});
  EXPECT_EQ(Display->ScreenPixel(q.X, q.Y), ColorToRGB(clHighlight));
  Display->SaveScreenshot((std::filesystem::current_path() / "stdedits-combo-open.png").string(), shot);
}

}  // namespace
}  // namespace test_controls


namespace test_controls {
namespace {

// What a form with these controls writes reads back into the same settings.
TEST_F(StdEditsScreenshot, FormTextWrittenReadsBackTheSame) {
  TForm* form = MakeForm(kAll, 352, 220);
  auto* check = Find<TCheckListBox>("CheckList1");
  check->SetAllowGrayed(true);
  Find<TEdit>("Edit1")->SetPasswordChar(U'\u2022');
  Find<TEdit>("Edit1")->SetCharCase(ecLowerCase);
  Find<TMemo>("Memo1")->SetWordWrap(false);
  Find<TComboBox>("ComboBox2")->SetDropDownCount(14);
  String text = WriteComponentToText(form);
  EXPECT_NE(text.find("PasswordChar = "), String::npos);
  // Defaults are not written, and these controls have no caption of their own.
  for (const char* line : {"WordWrap = True", "Color = clWindow", "Cursor = ", "TabStop", "Caption = 'Edit'",
                           "Caption = 'Memo"})
    EXPECT_EQ(text.find(line), String::npos) << line;
  EXPECT_EQ(text.find("ParentColor"), text.rfind("ParentColor"));  // the form's only

  TForm back(nullptr);
  ReadComponentFromText(text, &back);
  auto find = [&](const char* name) { return back.FindComponent(name); };
  auto* e = dynamic_cast<TEdit*>(find("Edit1"));
  auto* m = dynamic_cast<TMemo*>(find("Memo1"));
  auto* l = dynamic_cast<TListBox*>(find("ListBox1"));
  auto* c = dynamic_cast<TComboBox*>(find("ComboBox2"));
  auto* k = dynamic_cast<TCheckListBox*>(find("CheckList1"));
  ASSERT_TRUE(e && m && l && c && k);
  EXPECT_EQ(e->PasswordChar(), U'\u2022');
  EXPECT_EQ(e->CharCase(), ecLowerCase);
  EXPECT_EQ(e->Text(), "edit");
  EXPECT_FALSE(m->WordWrap());
  EXPECT_EQ(m->ScrollBars(), ssVertical);
  EXPECT_EQ(m->Lines()->Count(), 3);
  EXPECT_EQ(l->Count(), 6);
  EXPECT_EQ(l->ItemIndex(), 1);
  EXPECT_EQ(c->Style(), csDropDownList);
  EXPECT_EQ(c->DropDownCount(), 14);
  EXPECT_EQ(c->ItemIndex(), 0);
  EXPECT_EQ(c->Text(), "Default");
  EXPECT_TRUE(k->AllowGrayed());
  EXPECT_EQ(k->Count(), 3);
}

}  // namespace
}  // namespace test_controls
