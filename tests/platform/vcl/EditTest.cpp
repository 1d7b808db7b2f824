// Edit boxes: reading from a form text, the editing keys as a user presses them, typed code
// points, MaxLength/ReadOnly/CharCase, OnChange, mouse selection, scrolling long text, and the
// painted looks in a foreign device context.
#include "StdEditsFixture.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/Caret.h"
#include "platform/vcl/StdEdits.h"

namespace test_controls {
namespace {

using Edit = StdControlTest;

const char* const kEdits = R"(
  object Edit1: TEdit
    Left = 10
    Top = 10
    Width = 150
    Height = 21
    Text = 'Edit'
    TabOrder = 0
  end
  object Edit2: TEdit
    Left = 10
    Top = 40
    Width = 150
    Height = 21
    CharCase = ecUpperCase
    MaxLength = 6
    PasswordChar = '*'
    ReadOnly = True
    Text = 'Antoher Edit'
    TabOrder = 1
  end)";

TEST_F(Edit, ReadsItsPropertiesFromTheFormText) {
  MakeForm(kEdits);
  TEdit* e1 = Find<TEdit>("Edit1");
  TEdit* e2 = Find<TEdit>("Edit2");
  ASSERT_TRUE(e1 && e2);
  EXPECT_EQ(e1->Text(), "Edit");
  EXPECT_EQ(e1->BorderStyle(), bsSingle);
  EXPECT_TRUE(e1->AutoSelect());
  EXPECT_TRUE(GetWindowLong(e1->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(e2->Text(), "ANTOHER EDIT");  // the case applies to text set before it too
  EXPECT_EQ(e2->MaxLength(), 6);
  EXPECT_EQ(e2->PasswordChar(), U'*');
  EXPECT_TRUE(e2->ReadOnly());
}

struct TKeyCase {
  const char* Name;
  const char* Start;  // the text; the caret starts at its end
  std::vector<std::pair<WORD, std::vector<WORD>>> Keys;
  const char* Typed;  // typed after the keys
  const char* Text;
  int SelStart, SelLength;
};

TEST_F(Edit, KeysMoveSelectAndEditAsAUserExpects) {
  const WORD S = VK_SHIFT, C = VK_CONTROL;
  const TKeyCase cases[] = {
      {"left twice then shift-left", "hello", {{VK_LEFT, {}}, {VK_LEFT, {}}, {VK_LEFT, {S}}}, "", "hello", 2, 1},
      {"home then shift-end", "hello", {{VK_HOME, {}}, {VK_END, {S}}}, "", "hello", 0, 5},
      {"ctrl-left by words", "one two three", {{VK_LEFT, {C}}, {VK_LEFT, {C}}}, "", "one two three", 4, 0},
      {"ctrl-shift-right from start", "one two", {{VK_HOME, {}}, {VK_RIGHT, {C, S}}}, "", "one two", 0, 4},
      {"left collapses a selection", "hello", {{VK_HOME, {S}}, {VK_LEFT, {}}}, "", "hello", 0, 0},
      {"backspace", "hello", {{VK_BACK, {}}}, "", "hell", 4, 0},
      {"delete at the start", "hello", {{VK_HOME, {}}, {VK_DELETE, {}}}, "", "ello", 0, 0},
      {"delete removes a selection", "hello", {{VK_LEFT, {S}}, {VK_LEFT, {S}}, {VK_DELETE, {}}}, "", "hel", 3, 0},
      {"ctrl-backspace removes a word", "one two", {{VK_BACK, {C}}}, "", "one ", 4, 0},
      {"typing replaces the selection", "hello", {{'A', {C}}}, "xy", "xy", 2, 0},
      {"typing in the middle", "hello", {{VK_HOME, {}}, {VK_RIGHT, {}}}, "ab", "habello", 3, 0},
      {"code points are characters", "a", {}, "\u00e9\u263a", "a\u00e9\u263a", 3, 0},
      {"backspace takes a whole code point", "a\u263a", {{VK_BACK, {}}}, "", "a", 1, 0},
      {"shift-left over a code point", "a\u263a", {{VK_LEFT, {S}}}, "", "a\u263a", 1, 1},
  };
  MakeForm(kEdits);
  TEdit* e = Find<TEdit>("Edit1");
  for (const TKeyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    e->SetText(c.Start);
    e->SetFocus();
    e->SetSelStart(e->GetTextLen());
    for (const auto& [vk, mods] : c.Keys) Key(vk, mods);
    Type(c.Typed);
    EXPECT_EQ(e->Text(), c.Text);
    EXPECT_EQ(e->SelStart(), c.SelStart);
    EXPECT_EQ(e->SelLength(), c.SelLength);
  }
}

TEST_F(Edit, MaxLengthReadOnlyAndCharCaseLimitTyping) {
  MakeForm(kEdits);
  TEdit* e = Find<TEdit>("Edit1");
  e->SetFocus();
  e->SetMaxLength(6);
  e->SelectAll();
  Type("abcdefgh");
  EXPECT_EQ(e->Text(), "abcdef");
  e->SetCharCase(ecUpperCase);
  EXPECT_EQ(e->Text(), "ABCDEF");
  e->SetMaxLength(0);
  Type("x\u00e0");
  EXPECT_EQ(e->Text(), "ABCDEFX\u00c0");
  e->SetReadOnly(true);
  Type("zz");
  Key(VK_BACK);
  Key(VK_DELETE);
  EXPECT_EQ(e->Text(), "ABCDEFX\u00c0");
  Key(VK_LEFT, {VK_SHIFT});  // moving and selecting still work
  EXPECT_EQ(e->SelText(), "\u00c0");
}

TEST_F(Edit, OnChangeFollowsEveryChangeButNotLoading) {
  MakeForm(kEdits);
  TEdit* e = Find<TEdit>("Edit1");
  int changes = 0;
  e->SetOnChange([&](TObject* sender) {
    EXPECT_EQ(sender, e);
    ++changes;
  });
  e->SetFocus();
  Type("ab");
  EXPECT_EQ(changes, 2);
  Key(VK_LEFT);  // no change
  EXPECT_EQ(changes, 2);
  Key(VK_BACK);
  e->SetText("new");
  e->SetText("new");  // same text: nothing
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(e->SelStart(), 0);  // text from outside puts the caret at the start
}

TEST_F(Edit, TabSelectsAllAClickPlacesTheCaret) {
  MakeForm(kEdits);
  TEdit* e1 = Find<TEdit>("Edit1");
  TEdit* e2 = Find<TEdit>("Edit2");
  e2->SetFocus();
  Key(VK_TAB);  // to Edit1, wrapping around
  ASSERT_TRUE(e1->Focused());
  EXPECT_EQ(e1->SelLength(), 4);
  // A click into the unfocused other edit does not select all but puts the caret there.
  ClickAt(e2, 2, 8);
  EXPECT_TRUE(e2->Focused());
  EXPECT_EQ(e2->SelLength(), 0);
  EXPECT_EQ(e2->SelStart(), 0);
}

TEST_F(Edit, MouseDragShiftClickAndDoubleClickSelect) {
  MakeForm(kEdits);
  TEdit* e = Find<TEdit>("Edit1");
  e->SetText("alpha beta gamma");
  e->SetFocus();
  // Click far right: the caret goes to the end.
  ClickAt(e, 140, 8);
  EXPECT_EQ(e->SelStart(), 16);
  // Drag from the far left to the right: everything.
  TPoint from = e->ClientToScreen({0, 8}), to = e->ClientToScreen({140, 8});
  Display->MouseMove(from.X, from.Y);
  Display->MouseDown(from.X, from.Y);
  Display->MouseMove(to.X, to.Y);
  Display->MouseUp(to.X, to.Y);
  Application->ProcessMessages();
  EXPECT_EQ(e->SelStart(), 0);
  EXPECT_EQ(e->SelLength(), 16);
  // Shift+click extends from the caret.
  e->SetSelStart(0);
  Display->KeyDown(VK_SHIFT);
  Application->ProcessMessages();  // held before the press
  ClickAt(e, 140, 8);
  Display->KeyUp(VK_SHIFT);
  Application->ProcessMessages();
  EXPECT_EQ(e->SelLength(), 16);
  // A double click on "beta" selects the word.
  int x = 0;
  while (x < 140) {  // find a point inside "beta" by the caret it gives
    ClickAt(e, x, 8);
    if (e->SelStart() == 8) break;
    x += 2;
  }
  ASSERT_EQ(e->SelStart(), 8);
  AdvanceVirtualClock(1000);
  TPoint p = e->ClientToScreen({x, 8});
  Display->MouseDown(p.X, p.Y);
  Display->MouseUp(p.X, p.Y);
  Display->MouseDown(p.X, p.Y);
  Display->MouseUp(p.X, p.Y);
  Application->ProcessMessages();
  EXPECT_EQ(e->SelText(), "beta");
}

TEST_F(Edit, LongTextScrollsToKeepTheCaretInside) {
  MakeForm(kEdits);
  TEdit* e = Find<TEdit>("Edit1");
  e->SetFocus();
  Type(String(60, 'w'));
  POINT caret;
  ASSERT_TRUE(GetCaretPos(&caret));
  EXPECT_GT(caret.X, 0);
  EXPECT_LT(caret.X, e->ClientWidth());
  // The end of the text shows: the right part of the field has ink, and Home scrolls back.
  auto end = PaintToBitmap(e);
  EXPECT_GT(CountDark(end.get(), Rect(e->ClientWidth() / 2, 0, e->ClientWidth() - 30, e->ClientHeight())), 10);
  Key(VK_HOME);
  ASSERT_TRUE(GetCaretPos(&caret));
  EXPECT_EQ(caret.X, 2);
}

TEST_F(Edit, PaintsTextSelectionAndTheGreyLooksIntoAForeignDC) {
  MakeForm(kEdits);
  TEdit* e = Find<TEdit>("Edit1");
  TRect all = e->ClientRect();
  auto plain = PaintToBitmap(e);
  EXPECT_GT(CountDark(plain.get(), Rect(0, 0, 40, all.Bottom)), 10);  // "Edit"
  EXPECT_EQ(CountDark(plain.get(), Rect(60, 0, all.Right, all.Bottom)), 0);
  EXPECT_GT(CountColour(plain.get(), all, clWindow), all.Width() * all.Height() / 2);

  e->SetFocus();
  e->SelectAll();
  auto selected = PaintToBitmap(e);
  EXPECT_GT(CountColour(selected.get(), all, clHighlight), 50);

  e->SetReadOnly(true);  // grey field, text still black
  auto readOnly = PaintToBitmap(e);
  EXPECT_GT(CountColour(readOnly.get(), all, clBtnFace), all.Width() * all.Height() / 2);
  e->SetSelLength(0);
  EXPECT_GT(CountDark(PaintToBitmap(e).get(), all), 10);
  e->SetReadOnly(false);

  e->SetEnabled(false);
  e->SelectAll();
  auto disabled = PaintToBitmap(e);
  EXPECT_EQ(CountColour(disabled.get(), all, clWindow), 0);
  EXPECT_GT(CountColour(disabled.get(), all, clBtnFace), all.Width() * all.Height() / 2);
  EXPECT_EQ(CountDark(disabled.get(), all), 0);  // grey text only
  EXPECT_EQ(CountColour(disabled.get(), all, clHighlight), 0);

  // A password edit shows its mask, not the text: the same width for any letters.
  TEdit* pw = Find<TEdit>("Edit2");
  auto masked1 = PaintToBitmap(pw);
  pw->SetText("MMMMMMMMMMMM");
  auto masked2 = PaintToBitmap(pw);
  EXPECT_EQ(CountDark(masked1.get(), pw->ClientRect()), CountDark(masked2.get(), pw->ClientRect()));
}

}  // namespace
}  // namespace test_controls
