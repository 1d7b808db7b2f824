// List boxes: items from the form text, sorting, the selection kept right as items come and
// go, selection by keys and mouse with OnClick, simple multiple selection, the scroll bar and
// owner drawing, painted into a foreign device context.
#include "StdEditsFixture.h"
#include "platform/user/ScrollBars.h"
#include "platform/vcl/StdLists.h"

namespace test_controls {
namespace {

using ListBox = StdControlTest;

// Drives a list box through its properties, simulated input and window messages, then reads back
// its index, selection, scroll position or pixels. Each test builds a fresh form from this text
// and finds the control by name, so it starts with three items and none selected. The clock is
// virtual, so a test itself decides whether two presses pair up as a double click.
const char* const kList = R"(
  object ListBox1: TListBox
    Left = 4
    Top = 8
    Width = 185
    Height = 119
    ItemHeight = 13
    Items.Strings = (
      'Example 1'
      'Example 2'
      'Example 3')
    TabOrder = 0
  end)";

TEST_F(ListBox, ReadsItemsAndKeepsTheSelectionOnItsItem) {
  MakeForm(kList);
  TListBox* l = Find<TListBox>("ListBox1");
  ASSERT_TRUE(l);
  ASSERT_EQ(l->Count(), 3);
  EXPECT_EQ(l->Items()->Strings(1), "Example 2");
  EXPECT_EQ(l->ItemIndex(), -1);
  EXPECT_TRUE(GetWindowLong(l->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  l->SetItemIndex(1);
  l->Items()->Insert(0, "Zero");
  EXPECT_EQ(l->ItemIndex(), 2);  // still "Example 2"
  l->Items()->Delete(0);
  EXPECT_EQ(l->ItemIndex(), 1);
  // Index 1 is the selected item itself this time; the selection is dropped, not passed to a
  // neighbour.
  l->Items()->Delete(1);
  EXPECT_EQ(l->ItemIndex(), -1);  // its item went
  l->SetItemIndex(7);
  EXPECT_EQ(l->ItemIndex(), 1);  // the last one
  EXPECT_THROW(l->Selected(5), EListError);

  l->SetSorted(true);
  l->Items()->Add("b");
  l->Items()->Add("A");
  // Sorting ignores case: by character code "b" would come after both Example items.
  EXPECT_EQ(l->Items()->CommaText(), "A,b,\"Example 1\",\"Example 3\"");
  EXPECT_THROW(l->Items()->Insert(0, "x"), EListError);
}

TEST_F(ListBox, KeysAndClicksSelectAndRaiseOnClick) {
  MakeForm(kList);
  TListBox* l = Find<TListBox>("ListBox1");
  for (int i = 4; i <= 20; ++i) l->Items()->Add(Format("Example %d", i));
  int clicks = 0, dbl = 0;
  l->SetOnClick([&](TObject*) { ++clicks; });
  l->SetOnDblClick([&](TObject*) { ++dbl; });
  l->SetFocus();
  struct {
    WORD Key;
    int Index;
  } steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_END, 19}, {VK_DOWN, 19}, {VK_HOME, 0}, {VK_UP, 0}};
  // The indexes 0, 1, 19, 19, 0, 0 hold four changes counted from -1, so Down at the end and Up at
  // the top must raise no click.
  int expectClicks = 0, last = -1;
  for (auto s : steps) {
    Key(s.Key);
    EXPECT_EQ(l->ItemIndex(), s.Index) << s.Key;
    if (s.Index != last) ++expectClicks;
    last = s.Index;
  }
  EXPECT_EQ(clicks, expectClicks);  // only real changes
  Key(VK_NEXT);
  int page = l->ItemIndex();
  // The page size depends on the row height, so only bounds are checked; below 19 there is still a
  // next item for the letter search.
  EXPECT_GT(page, 3);
  EXPECT_LT(page, 19);
  Type("E");  // the next item starting with the letter
  EXPECT_EQ(l->ItemIndex(), page + 1);

  // The end item brings the view down; a click selects what is under the pointer.
  Key(VK_END);
  EXPECT_GT(l->TopIndex(), 0);
  int h = l->ItemHeight();
  clicks = 0;
  // The middle of the second visible row, hence TopIndex() + 1 rather than item 1.
  ClickAt(l, 10, h + h / 2);
  EXPECT_EQ(l->ItemIndex(), l->TopIndex() + 1);
  EXPECT_EQ(clicks, 1);
  // Keeps the click above from pairing with the first press below; the two presses after it have
  // no advance between them and make one double click.
  AdvanceVirtualClock(1000);
  TPoint p = l->ClientToScreen({10, h / 2});
  Display->MouseDown(p.X, p.Y);
  Display->MouseUp(p.X, p.Y);
  Display->MouseDown(p.X, p.Y);
  Display->MouseUp(p.X, p.Y);
  Application->ProcessMessages();
  EXPECT_EQ(l->ItemIndex(), l->TopIndex());
  EXPECT_EQ(dbl, 1);
}

TEST_F(ListBox, SimpleMultiSelectTogglesByClickAndSpace) {
  MakeForm(kList);
  TListBox* l = Find<TListBox>("ListBox1");
  l->SetMultiSelect(true);
  int h = l->ItemHeight();
  ClickAt(l, 10, h / 2);
  AdvanceVirtualClock(1000);
  // Falls in the third row; in this mode a click toggles its own item and leaves item 0 selected.
  ClickAt(l, 10, 2 * h + h / 2);
  EXPECT_TRUE(l->Selected(0));
  EXPECT_FALSE(l->Selected(1));
  EXPECT_TRUE(l->Selected(2));
  EXPECT_EQ(l->SelCount(), 2);
  Key(VK_UP);  // moves the focus only
  EXPECT_EQ(l->ItemIndex(), 1);
  EXPECT_FALSE(l->Selected(1));
  Key(VK_SPACE);
  EXPECT_TRUE(l->Selected(1));
  AdvanceVirtualClock(1000);
  ClickAt(l, 10, h / 2);
  EXPECT_FALSE(l->Selected(0));
  EXPECT_EQ(l->SelCount(), 2);
}

TEST_F(ListBox, TheScrollBarAppearsWhenTheItemsDoNotFit) {
  MakeForm(kList);
  TListBox* l = Find<TListBox>("ListBox1");
  HWND hwnd = l->Handle();
  int fullWidth = l->ClientWidth();
  EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);  // three items fit
  for (int i = 0; i < 20; ++i) l->Items()->Add("more");
  EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);
  EXPECT_LT(l->ClientWidth(), fullWidth);
  SendMessage(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
  // A page is the number of whole rows that fit. If 8 fit, page down from 0 gives 8 and the bottom
  // is 23 - 8 = 15, with 3 items from the form and 20 added.
  EXPECT_EQ(l->TopIndex(), l->ClientHeight() / l->ItemHeight());
  EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), l->TopIndex());
  SendMessage(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(l->TopIndex(), 23 - l->ClientHeight() / l->ItemHeight());
  l->Clear();
  EXPECT_EQ(l->TopIndex(), 0);
  EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ListBox, PaintsItemsSelectionAndOwnerDrawnItemsIntoAForeignDC) {
  MakeForm(kList);
  TListBox* l = Find<TListBox>("ListBox1");
  int h = l->ItemHeight();
  l->SetItemIndex(1);
  auto bmp = PaintToBitmap(l);
  TRect row0 = Rect(0, 0, l->ClientWidth(), h), row1 = Rect(0, h, l->ClientWidth(), 2 * h);
  EXPECT_GT(CountDark(bmp.get(), row0), 10);
  EXPECT_EQ(CountColour(bmp.get(), row0, clHighlight), 0);
  EXPECT_GT(CountColour(bmp.get(), row1, clHighlight), row1.Width() * h / 2);
  EXPECT_EQ(CountDark(bmp.get(), Rect(0, 3 * h, l->ClientWidth(), l->ClientHeight())), 0);

  l->SetStyle(lbOwnerDrawFixed);
  l->SetItemHeight(20);
  std::vector<int> drawn;
  l->SetOnDrawItem([&](TWinControl* c, int index, const TRect& r, TOwnerDrawState state) {
    drawn.push_back(index);
    EXPECT_EQ(c, l);
    EXPECT_EQ(r, Rect(0, index * 20, l->ClientWidth(), index * 20 + 20));
    EXPECT_EQ(state.Contains(odSelected), index == 1);
    // Draws through the list box's own canvas, yet the red is counted in the bitmap: while the
    // handler runs, that canvas has to lead to the foreign device context.
    l->Canvas()->Brush()->SetColor(clRed);
    l->Canvas()->FillRect(r);
  });
  auto owner = PaintToBitmap(l);
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(CountColour(owner.get(), Rect(0, 0, l->ClientWidth(), 20), clRed), l->ClientWidth() * 20);
  // The focused item gets the dotted focus rectangle over what was drawn.
  ASSERT_TRUE(l->Focused());
  EXPECT_LT(CountColour(owner.get(), Rect(0, 20, l->ClientWidth(), 40), clRed), l->ClientWidth() * 20);
  // One pixel in from each side, row 1 is solid red, 18 lines of ClientWidth() - 2, so the dots
  // lie on its outermost pixels alone.
  EXPECT_EQ(CountColour(owner.get(), Rect(1, 21, l->ClientWidth() - 1, 39), clRed), (l->ClientWidth() - 2) * 18);
}

}  // namespace
}  // namespace test_controls
