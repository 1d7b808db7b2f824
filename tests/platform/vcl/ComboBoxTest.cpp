// Combo boxes: the form text, the edit part in step with Text, the drop-down list as a topmost
// popup below (or above) the combo, choosing and cancelling by keys and mouse with their
// events, the arrow keys while closed, and the classic look.
#include "StdEditsFixture.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/vcl/StdLists.h"

namespace test_controls {
namespace {

const char* const kCombos = R"(
  object ComboBox1: TComboBox
    Left = 10
    Top = 10
    Width = 152
    Height = 21
    Text = 'ComboBox1'
    Items.Strings = (
      'one'
      'two')
    TabOrder = 0
  end
  object ComboBox2: TComboBox
    Left = 10
    Top = 40
    Width = 169
    Height = 22
    Style = csDropDownList
    DropDownCount = 4
    Items.Strings = (
      'Default'
      'Rotate 90'
      'Rotate 180'
      'Rotate 270'
      'Extra 1'
      'Extra 2')
    ItemIndex = 1
    TabOrder = 1
  end)";

class ComboBox : public StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    MakeForm(kCombos);
    C1 = Find<TComboBox>("ComboBox1");
    C2 = Find<TComboBox>("ComboBox2");
    ASSERT_TRUE(C1 && C2);
    for (TComboBox* c : {C1, C2}) {
      c->SetOnChange([this, c](TObject*) { Log.push_back(c->Name() + " change " + c->Text()); });
      c->SetOnDropDown([this, c](TObject*) { Log.push_back(c->Name() + " dropdown"); });
      c->SetOnCloseUp([this, c](TObject*) { Log.push_back(c->Name() + " closeup"); });
    }
  }
  HWND ListWindow(TComboBox* c) { return c->DropDownList() ? c->DropDownList()->Handle() : HWND(); }
  bool ListShows(TComboBox* c) { return c->DropDownList() && IsWindowVisible(ListWindow(c)); }

  TComboBox* C1 = nullptr;
  TComboBox* C2 = nullptr;
  std::vector<String> Log;
};

TEST_F(ComboBox, ReadsItsPropertiesAndKeepsTheEditPartInStep) {
  EXPECT_EQ(C1->Style(), csDropDown);
  EXPECT_EQ(C1->DropDownCount(), 8);
  ASSERT_TRUE(C1->EditPart());
  EXPECT_EQ(C1->EditPart()->Text(), "ComboBox1");
  EXPECT_EQ(C1->ItemIndex(), -1);
  EXPECT_TRUE(GetWindowLong(C1->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(C2->EditPart(), nullptr);
  EXPECT_EQ(C2->ItemIndex(), 1);
  EXPECT_EQ(C2->Text(), "Rotate 90");

  C1->SetItemIndex(1);  // from code: no event
  EXPECT_EQ(C1->EditPart()->Text(), "two");
  C1->SetFocus();
  ASSERT_TRUE(C1->EditPart()->Focused());
  EXPECT_TRUE(C1->Focused());
  C1->SelectAll();
  Type("on");
  EXPECT_EQ(C1->Text(), "on");
  EXPECT_EQ(C1->ItemIndex(), -1);
  Type("e");
  EXPECT_EQ(C1->ItemIndex(), 0);  // the text names an item
  EXPECT_EQ(Log, (std::vector<String>{"ComboBox1 change o", "ComboBox1 change on", "ComboBox1 change one"}));

  // Tab goes on from the edit part to the next combo and back round to the first.
  Key(VK_TAB);
  EXPECT_TRUE(C2->Focused());
  EXPECT_FALSE(C1->Focused());
  Key(VK_TAB);
  EXPECT_TRUE(C1->EditPart()->Focused());
  EXPECT_EQ(C1->EditPart()->SelLength(), 3);  // and selects its text

  C2->SetText("Rotate 270");
  EXPECT_EQ(C2->ItemIndex(), 3);
  C2->SetText("nothing of the list");
  EXPECT_EQ(C2->ItemIndex(), -1);
  EXPECT_EQ(C2->Text(), "");
}

TEST_F(ComboBox, KeysOpenMoveChooseAndCancel) {
  C2->SetFocus();
  Key(VK_DOWN);  // closed: the next item at once
  EXPECT_EQ(C2->ItemIndex(), 2);
  Key(VK_HOME);
  EXPECT_EQ(C2->Text(), "Default");
  Key(VK_UP);  // nothing above
  Type("r");   // type-ahead
  EXPECT_EQ(C2->Text(), "Rotate 90");
  EXPECT_EQ(Log, (std::vector<String>{"ComboBox2 change Rotate 180", "ComboBox2 change Default",
                                       "ComboBox2 change Rotate 90"}));
  Log.clear();

  Key(0x73);  // F4
  ASSERT_TRUE(ListShows(C2));
  EXPECT_TRUE(C2->DroppedDown());
  EXPECT_TRUE(GetWindowLong(ListWindow(C2), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(C2->Focused());  // the list never takes the focus
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(C2->ItemIndex(), 1);  // only the list's highlight moved
  Key(VK_RETURN);
  EXPECT_FALSE(ListShows(C2));
  EXPECT_EQ(C2->ItemIndex(), 3);

  Key(VK_DOWN, {VK_MENU});
  EXPECT_TRUE(ListShows(C2));
  Key(VK_UP);
  Key(VK_ESCAPE);
  EXPECT_FALSE(ListShows(C2));
  EXPECT_EQ(C2->ItemIndex(), 3);
  EXPECT_EQ(Log, (std::vector<String>{"ComboBox2 dropdown", "ComboBox2 change Rotate 270", "ComboBox2 closeup",
                                       "ComboBox2 dropdown", "ComboBox2 closeup"}));

  // The wheel steps the selection of the closed combo and scrolls the open list.
  TPoint at = C2->ClientToScreen({10, 8});
  Display->MouseWheel(at.X, at.Y, -120);
  Application->ProcessMessages();
  EXPECT_EQ(C2->ItemIndex(), 4);
  C2->SetDroppedDown(true);
  int top = C2->DropDownList()->TopIndex();
  Display->MouseWheel(at.X, at.Y, 120);
  Application->ProcessMessages();
  EXPECT_LT(C2->DropDownList()->TopIndex(), top);
  EXPECT_EQ(C2->ItemIndex(), 4);
  C2->SetDroppedDown(false);
  Log.clear();

  // OnSelect takes the place of OnChange for a choice.
  int selects = 0;
  C2->SetOnSelect([&](TObject*) { ++selects; });
  Log.clear();
  Key(VK_DOWN);
  EXPECT_EQ(selects, 1);
  EXPECT_TRUE(Log.empty());
}

TEST_F(ComboBox, TheListOpensBelowDropDownCountLinesHighAndChoosesByMouse) {
  ClickAt(C2, 20, 8);
  ASSERT_TRUE(ListShows(C2));
  RECT combo, list;
  GetWindowRect(C2->Handle(), &combo);
  GetWindowRect(ListWindow(C2), &list);
  EXPECT_EQ(list.Top, combo.Bottom);
  EXPECT_EQ(list.Left, combo.Left);
  EXPECT_EQ(list.Right - list.Left, combo.Right - combo.Left);
  EXPECT_EQ(list.Bottom - list.Top, 4 * C2->ItemHeight() + 2);
  EXPECT_TRUE(GetWindowLong(ListWindow(C2), GWL_STYLE) & WS_VSCROLL);  // six items, four lines

  // Hover highlights, a release over an item chooses it.
  TCustomListBox* l = C2->DropDownList();
  int h = C2->ItemHeight();
  TPoint p = l->ClientToScreen({10, 2 * h + h / 2});
  Display->MouseMove(p.X, p.Y);
  Application->ProcessMessages();
  EXPECT_EQ(l->ItemIndex(), l->TopIndex() + 2);
  int expected = l->ItemIndex();
  Display->MouseDown(p.X, p.Y);
  Display->MouseUp(p.X, p.Y);
  Application->ProcessMessages();
  EXPECT_FALSE(ListShows(C2));
  EXPECT_EQ(C2->ItemIndex(), expected);

  // A press elsewhere closes without a choice.
  ClickAt(C2, 20, 8);
  ASSERT_TRUE(ListShows(C2));
  AdvanceVirtualClock(1000);
  ClickAt(FForm.get(), 300, 150);
  EXPECT_FALSE(ListShows(C2));
  EXPECT_EQ(C2->ItemIndex(), expected);

  // The drop-down combo opens by its button only.
  AdvanceVirtualClock(1000);
  ClickAt(C1, 10, 8);
  EXPECT_FALSE(C1->DroppedDown());
  EXPECT_TRUE(C1->EditPart()->Focused());
  ClickAt(C1, C1->ClientWidth() - 4, 8);
  EXPECT_TRUE(ListShows(C1));
  EXPECT_FALSE(C2->DroppedDown());
}

TEST_F(ComboBox, TheOpenListsScrollBarScrollsWithoutClosingIt) {
  C2->SetItemIndex(0);
  C2->SetDroppedDown(true);
  TCustomListBox* l = C2->DropDownList();
  ASSERT_EQ(l->TopIndex(), 0);
  RECT list;
  GetWindowRect(l->Handle(), &list);
  // The down arrow at the bar's bottom end, inside the 1-pixel border.
  int x = list.Right - 4, y = list.Bottom - 4;
  Display->MouseMove(x, y);
  Display->MouseDown(x, y);
  Display->MouseUp(x, y);
  Application->ProcessMessages();
  EXPECT_TRUE(ListShows(C2));
  EXPECT_EQ(l->TopIndex(), 1);
  EXPECT_EQ(C2->ItemIndex(), 0);
  // The list still has the mouse: a press outside closes it.
  AdvanceVirtualClock(1000);
  ClickAt(FForm.get(), 300, 150);
  EXPECT_FALSE(ListShows(C2));
}

TEST_F(ComboBox, NearTheScreensBottomTheListOpensAbove) {
  // The combo's bottom 30 pixels above the screen's: too little for the list.
  RECT before;
  GetWindowRect(C2->Handle(), &before);
  FForm->SetTop(FForm->Top() + Display->ScreenSize().cy - 30 - before.Bottom);
  Application->ProcessMessages();
  C2->SetDroppedDown(true);
  RECT combo, list;
  GetWindowRect(C2->Handle(), &combo);
  GetWindowRect(ListWindow(C2), &list);
  EXPECT_EQ(list.Bottom, combo.Top);
}

TEST_F(ComboBox, PaintsTheClassicLook) {
  TRect c = C2->ClientRect();
  C2->SetFocus();
  auto focused = PaintToBitmap(C2);
  int bw = GetSystemMetrics(SM_CXVSCROLL);
  // The button is the frame-control glyph, pixel for pixel.
  TBitmap ref(c.Width(), c.Height(), pf32bit);
  RECT button = Rect(c.Right - bw, 0, c.Right, c.Bottom);
  DrawFrameControl(ref.Canvas()->Handle(), &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
  int same = 0;
  for (int y = button.Top; y < button.Bottom; ++y)
    for (int x = button.Left; x < button.Right; ++x)
      same += focused->Canvas()->Pixels(x, y) == ref.Canvas()->Pixels(x, y);
  EXPECT_EQ(same, bw * c.Height());
  // The focused fixed text is highlighted; without the focus it is not.
  TRect text = Rect(0, 0, c.Right - bw, c.Bottom);
  EXPECT_GT(CountColour(focused.get(), text, clHighlight), text.Width() * text.Height() / 2);
  C1->SetFocus();
  auto plain = PaintToBitmap(C2);
  EXPECT_EQ(CountColour(plain.get(), text, clHighlight), 0);
  EXPECT_GT(CountDark(plain.get(), text), 10);
  C2->SetEnabled(false);
  auto disabled = PaintToBitmap(C2);
  EXPECT_EQ(CountDark(disabled.get(), text), 0);
}

}  // namespace
}  // namespace test_controls
