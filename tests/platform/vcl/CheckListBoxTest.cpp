// Check list boxes: states from code, toggling by a click on the box and by Space with
// OnClickCheck, AllowGrayed's third state, disabled items, and the boxes as DrawFrameControl
// draws them.
#include "StdEditsFixture.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/vcl/CheckLst.h"

namespace test_controls {
namespace {

using CheckListBox = StdControlTest;

const char* const kCheckList = R"(
  object CheckList1: TCheckListBox
    Left = 10
    Top = 10
    Width = 150
    Height = 100
    Items.Strings = (
      'Alpha'
      'Beta'
      'Gamma')
    TabOrder = 0
  end)";

TEST_F(CheckListBox, ClicksOnTheBoxAndSpaceToggleTheState) {
  MakeForm(kCheckList);
  auto* l = Find<TCheckListBox>("CheckList1");
  ASSERT_TRUE(l);
  int checks = 0;
  l->SetOnClickCheck([&](TObject*) { ++checks; });
  int h = l->ItemHeight();
  ClickAt(l, 60, h / 2);  // on the text: selects only
  EXPECT_EQ(l->ItemIndex(), 0);
  EXPECT_FALSE(l->Checked(0));
  AdvanceVirtualClock(1000);
  ClickAt(l, 6, h + h / 2);  // on the box
  EXPECT_EQ(l->ItemIndex(), 1);
  EXPECT_TRUE(l->Checked(1));
  Key(VK_SPACE);
  EXPECT_EQ(l->State(1), cbUnchecked);
  EXPECT_EQ(checks, 2);

  l->SetAllowGrayed(true);
  std::vector<TCheckBoxState> steps;
  for (int i = 0; i < 3; ++i) {
    Key(VK_SPACE);
    steps.push_back(l->State(1));
  }
  EXPECT_EQ(steps, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));

  l->SetItemEnabled(2, false);
  l->SetChecked(2, true);  // code still may
  Key(VK_DOWN);
  Key(VK_SPACE);
  EXPECT_TRUE(l->Checked(2));
  EXPECT_EQ(checks, 5);
  EXPECT_THROW(l->State(3), EListError);
}

TEST_F(CheckListBox, DrawsTheBoxesWithTheFrameControlLook) {
  MakeForm(kCheckList);
  auto* l = Find<TCheckListBox>("CheckList1");
  l->SetChecked(0, true);
  l->SetState(1, cbGrayed);
  l->SetItemEnabled(2, false);
  auto bmp = PaintToBitmap(l);
  int h = l->ItemHeight();
  const UINT looks[] = {DFCS_BUTTONCHECK | DFCS_CHECKED, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_BUTTON3STATE,
                        DFCS_BUTTONCHECK | DFCS_INACTIVE};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // At the same place: the grayed box's dither follows the device context's origin.
    int top = i * h + (h - 13) / 2, same = 0;
    TBitmap ref(20, top + 13, pf32bit);
    RECT r = Rect(1, top, 14, top + 13);
    DrawFrameControl(ref.Canvas()->Handle(), &r, DFC_BUTTON, looks[i]);
    for (int y = top; y < top + 13; ++y)
      for (int x = 1; x < 14; ++x) same += bmp->Canvas()->Pixels(x, y) == ref.Canvas()->Pixels(x, y);
    EXPECT_EQ(same, 13 * 13);
  }
  // The texts start after the box column; the focus rectangle of the first item (the list
  // has the focus) begins there too.
  ASSERT_TRUE(l->Focused());
  EXPECT_EQ(CountDark(bmp.get(), Rect(14, 0, 15, 3 * h)), 0);
  EXPECT_GT(CountDark(bmp.get(), Rect(15, 0, 16, h)), 0);
  EXPECT_EQ(CountDark(bmp.get(), Rect(15, h, 16, 3 * h)), 0);
  EXPECT_GT(CountDark(bmp.get(), Rect(17, 0, 60, h)), 10);
}

}  // namespace
}  // namespace test_controls
