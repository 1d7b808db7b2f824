// Memos: Lines in step with the text, Return/Tab by WantReturns/WantTabs, moving between
// lines, word wrap, the vertical scroll bar following the content and scrolling the text.
#include "StdEditsFixture.h"
#include "platform/user/Caret.h"
#include "platform/user/ScrollBars.h"
#include "platform/vcl/StdEdits.h"

namespace test_controls {
namespace {

using Memo = StdControlTest;

const char* const kMemo = R"(
  object Memo1: TMemo
    Left = 4
    Top = 8
    Width = 197
    Height = 117
    Lines.Strings = (
      'Memo')
    ScrollBars = ssVertical
    TabOrder = 0
  end
  object Edit1: TEdit
    Left = 210
    Top = 8
    TabOrder = 1
  end)";

TEST_F(Memo, ReadsLinesAndKeepsThemInStepWithTheText) {
  MakeForm(kMemo);
  TMemo* m = Find<TMemo>("Memo1");
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->WordWrap());
  EXPECT_TRUE(m->WantReturns());
  EXPECT_EQ(m->ScrollBars(), ssVertical);
  EXPECT_TRUE(GetWindowLong(m->Handle(), GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(m->Text(), "Memo");
  TStrings* lines = m->Lines();
  ASSERT_EQ(lines->Count(), 1);
  lines->Add("second");
  lines->Insert(0, "first");
  EXPECT_EQ(m->Text(), "first\nMemo\nsecond");
  lines->SetStrings(1, "middle");
  lines->Delete(2);
  EXPECT_EQ(m->Text(), "first\nmiddle");
  lines->SetText("a\r\nb\rc\n");
  EXPECT_EQ(lines->Count(), 3);  // the break at the end opens no line
  EXPECT_EQ(lines->Strings(2), "c");
  EXPECT_THROW(lines->Strings(3), EListError);
  lines->Clear();
  EXPECT_EQ(lines->Count(), 0);
  EXPECT_EQ(m->Text(), "");
}

TEST_F(Memo, ReturnsSplitLinesAndUpDownKeepTheColumn) {
  MakeForm(kMemo);
  TMemo* m = Find<TMemo>("Memo1");
  m->SetFocus();
  EXPECT_EQ(m->SelLength(), 0);  // no AutoSelect in a memo
  m->SetSelStart(4);
  Type("\r12345\rab");
  EXPECT_EQ(m->Text(), "Memo\n12345\nab");
  EXPECT_EQ(m->CaretPoint(), (TPoint{2, 2}));
  Key(VK_UP);
  EXPECT_EQ(m->CaretPoint(), (TPoint{2, 1}));
  Key(VK_END);
  Key(VK_UP);  // column 5 does not exist above: the line's end
  EXPECT_EQ(m->CaretPoint(), (TPoint{4, 0}));
  Key(VK_DOWN);  // and back to the wanted column
  EXPECT_EQ(m->CaretPoint(), (TPoint{5, 1}));
  Key(VK_DOWN, {VK_SHIFT});
  EXPECT_EQ(m->SelText(), "\nab");
  Key(VK_HOME, {VK_CONTROL});
  EXPECT_EQ(m->CaretPos(), 0);

  m->SetWantReturns(false);
  Type("\r");
  EXPECT_EQ(m->Lines()->Count(), 3);
}

TEST_F(Memo, TabMovesOnUnlessWantTabs) {
  MakeForm(kMemo);
  TMemo* m = Find<TMemo>("Memo1");
  m->SetFocus();
  Key(VK_TAB);
  EXPECT_TRUE(Find<TEdit>("Edit1")->Focused());
  EXPECT_EQ(m->Text(), "Memo");
  m->SetWantTabs(true);
  m->SetFocus();
  m->SetSelStart(0);
  Key(VK_TAB);
  EXPECT_TRUE(m->Focused());
  EXPECT_EQ(m->Text(), "\tMemo");
}

TEST_F(Memo, WordWrapBreaksAtBlanksAndFollowsTheWidth) {
  MakeForm(kMemo);
  TMemo* m = Find<TMemo>("Memo1");
  m->SetText("the quick brown fox jumps over the lazy dog again and again");
  m->SetFocus();
  m->SetSelStart(0);
  POINT first;
  GetCaretPos(&first);
  Key(VK_DOWN);  // onto the second wrapped line of the same hard line
  POINT second;
  GetCaretPos(&second);
  EXPECT_GT(second.Y, first.Y);
  EXPECT_GT(m->CaretPos(), 0);
  EXPECT_EQ(m->CaretPoint().Y, 0);
  // Wrapped lines start after a blank.
  EXPECT_EQ(m->Text()[m->CaretPos() - 1], ' ');

  m->SetWordWrap(false);
  m->SetSelStart(0);
  Key(VK_DOWN);  // one line only now
  EXPECT_EQ(m->CaretPos(), 0);
  Key(VK_END);
  POINT end;
  GetCaretPos(&end);
  EXPECT_LT(end.X, m->ClientWidth());  // scrolled sideways to the caret
}

TEST_F(Memo, PageKeysAlignmentAndTheHorizontalBar) {
  MakeForm(kMemo);
  TMemo* m = Find<TMemo>("Memo1");
  for (int i = 1; i <= 30; ++i) m->Lines()->Add(Format("line %d", i));
  m->SetFocus();
  m->SetSelStart(0);
  int page = static_cast<int>(GetScrollPos(m->Handle(), SB_VERT));
  EXPECT_EQ(page, 0);
  Key(VK_NEXT);
  int down = m->CaretPoint().Y;
  EXPECT_GT(down, 3);
  EXPECT_EQ(GetScrollPos(m->Handle(), SB_VERT), down);  // the page moved with the caret
  Key(VK_NEXT, {VK_SHIFT});
  EXPECT_EQ(m->Lines()->Count(), 31);
  EXPECT_EQ(m->CaretPoint().Y, 2 * down);
  Key(VK_PRIOR);
  Key(VK_PRIOR);
  EXPECT_EQ(m->CaretPoint().Y, 0);
  EXPECT_EQ(GetScrollPos(m->Handle(), SB_VERT), 0);

  // Right-aligned lines end at the right edge: the ink moves there.
  m->SetText("ab");
  TRect left = Rect(0, 0, 40, 20), right = Rect(m->ClientWidth() - 40, 0, m->ClientWidth(), 20);
  auto l = PaintToBitmap(m);
  m->SetAlignment(taRightJustify);
  auto r = PaintToBitmap(m);
  EXPECT_GT(CountDark(l.get(), left), 5);
  EXPECT_EQ(CountDark(l.get(), right), 0);
  EXPECT_EQ(CountDark(r.get(), left), 0);
  EXPECT_GT(CountDark(r.get(), right), 5);

  // Without wrapping, a long line is reached through the horizontal bar.
  m->SetWordWrap(false);
  m->SetScrollBars(ssBoth);
  m->SetText(String(200, 'w'));
  HWND h = m->Handle();
  EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & WS_HSCROLL);
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(h, SB_HORZ, &si));
  EXPECT_GT(si.nMax, m->ClientWidth());
  SendMessage(h, WM_HSCROLL, SB_PAGERIGHT, 0);
  EXPECT_GT(GetScrollPos(h, SB_HORZ), 0);
  SendMessage(h, WM_HSCROLL, SB_LEFT, 0);
  EXPECT_EQ(GetScrollPos(h, SB_HORZ), 0);
}

TEST_F(Memo, TheScrollBarFollowsTheContentAndScrollsTheText) {
  MakeForm(kMemo);
  TMemo* m = Find<TMemo>("Memo1");
  HWND h = m->Handle();
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(h, SB_VERT, &si));
  EXPECT_EQ(si.nMax, 0);
  for (int i = 1; i <= 30; ++i) m->Lines()->Add(Format("line %d", i));
  ASSERT_TRUE(GetScrollInfo(h, SB_VERT, &si));
  EXPECT_EQ(si.nMax, 30);
  EXPECT_GT(si.nPage, 3u);
  EXPECT_LT(si.nPage, 30u);
  int page = static_cast<int>(si.nPage);

  auto top = PaintToBitmap(m);
  SendMessage(h, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 1);
  auto scrolled = PaintToBitmap(m);
  // The first band now shows "line 1" in place of "Memo".
  TRect band = Rect(0, 0, 60, 14);
  EXPECT_NE(CountDark(top.get(), band), CountDark(scrolled.get(), band));
  SendMessage(h, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 31 - page);
  SendMessage(h, WM_VSCROLL, SB_PAGEUP, 0);
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 31 - 2 * page);

  // The caret going to the end brings the last line into view.
  m->SetFocus();
  SendMessage(h, WM_VSCROLL, SB_TOP, 0);
  Key(VK_END, {VK_CONTROL});
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 31 - page);
  POINT caret;
  GetCaretPos(&caret);
  EXPECT_LT(caret.Y, m->ClientHeight());
}

}  // namespace
}  // namespace test_controls
