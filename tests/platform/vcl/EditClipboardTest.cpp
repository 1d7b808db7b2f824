// Edits, memos, combo edits and list boxes with the clipboard on the headless screen: the
// platform's clipboard calls, each copy/cut/paste shortcut, the primary selection with the
// middle button, typed text of any script reaching an edit, and undo.
#include "StdEditsFixture.h"
#include "platform/user/Clipboard.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/StdEdits.h"
#include "platform/vcl/StdLists.h"

namespace test_controls {
namespace {

using EditClipboard = StdControlTest;
// Short names for the modifier keys, to keep the shortcut table readable.
constexpr WORD S = VK_SHIFT, C = VK_CONTROL;

// A combo box keeps its edit as a child control. Returns the first child that is a TCustomEdit, or
// nullptr if there is none, which the caller has to check.
TCustomEdit* EditPartOf(TWinControl* combo) {
  for (int i = 0; i < combo->ControlCount(); ++i)
    if (auto* e = dynamic_cast<TCustomEdit*>(combo->Controls(i))) return e;
  return nullptr;
}

// The controls do not overlap, so a mouse press at a control's screen position reaches that
// control.
const char* const kForm = R"(
  object Edit1: TEdit
    Left = 10
    Top = 10
    Width = 150
    Height = 21
    Text = 'one two'
  end
  object Edit2: TEdit
    Left = 10
    Top = 40
    Width = 150
    Height = 21
  end
  object Memo1: TMemo
    Left = 170
    Top = 10
    Width = 140
    Height = 80
  end
  object Combo1: TComboBox
    Left = 10
    Top = 70
    Width = 150
    Height = 21
  end
  object List1: TListBox
    Left = 10
    Top = 100
    Width = 150
    Height = 80
  end)";

// Needs no form, so it is a plain TEST. Setting and getting data work only between OpenClipboard
// and CloseClipboard, and a second open is refused until the first is closed.
TEST(Clipboard, PlatformCallsKeepTextInTheProcess) {
  EXPECT_FALSE(SetClipboardData(CF_UNICODETEXT, "closed"));  // not open
  ASSERT_TRUE(OpenClipboard(HWND()));
  EXPECT_FALSE(OpenClipboard(HWND()));  // open already
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_FALSE(GetClipboardData(CF_UNICODETEXT).has_value());
  EXPECT_TRUE(SetClipboardData(CF_UNICODETEXT, "Grüße €"));
  EXPECT_FALSE(SetClipboardData(2, "a bitmap"));
  EXPECT_TRUE(CloseClipboard());
  EXPECT_FALSE(CloseClipboard());
  // Asking for a format works while the clipboard is closed. CF_TEXT counts as available although
  // only CF_UNICODETEXT was set, because the text is converted when it is read.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_FALSE(IsClipboardFormatAvailable(2));
  EXPECT_FALSE(GetClipboardData(CF_TEXT).has_value());  // not open
  ASSERT_TRUE(OpenClipboard(HWND()));
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT).value_or(""), "Grüße €");
  // The euro sign has no Latin-1 code and becomes "?". The literal is split after \xDF because the
  // following "e" would be read as another hex digit.
  EXPECT_EQ(GetClipboardData(CF_TEXT).value_or(""), "Gr\xFC\xDF" "e ?");  // Latin-1
  // Setting one text format replaces the other as well: the Latin-1 byte E4 comes back as "ä".
  EXPECT_TRUE(SetClipboardData(CF_TEXT, "\xE4"));
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT).value_or(""), "ä");
  CloseClipboard();
  Clipboard()->SetAsText("via the object");
  EXPECT_EQ(Clipboard()->AsText(), "via the object");
  // Opens through the object are counted: after two Open calls the first Close still leaves the
  // clipboard held, and only the second lets OpenClipboard succeed.
  Clipboard()->Open();
  Clipboard()->Open();  // nested
  EXPECT_FALSE(OpenClipboard(HWND()));
  Clipboard()->Close();
  EXPECT_FALSE(OpenClipboard(HWND()));
  Clipboard()->Close();
  ASSERT_TRUE(OpenClipboard(HWND()));
  EXPECT_THROW(Clipboard()->AsText(), EClipboardException);  // held open by someone else
  // Leaves the clipboard closed, since it is shared by the whole process and later tests use it.
  CloseClipboard();
}

// Tries each pair of shortcuts on each target, four by three rounds, with Edit1 as the source.
TEST_F(EditClipboard, ShortcutsCopyCutAndPasteBetweenEditsMemosAndComboEdits) {
  struct TCase {
    const char* Name;
    WORD CopyKey;
    std::vector<WORD> CopyMods;
    bool Cuts;
    WORD PasteKey;
    std::vector<WORD> PasteMods;
  } cases[] = {
      {"ctrl-c, ctrl-v", 'C', {C}, false, 'V', {C}},
      {"ctrl-insert, shift-insert", VK_INSERT, {C}, false, VK_INSERT, {S}},
      {"ctrl-x, ctrl-v", 'X', {C}, true, 'V', {C}},
      {"shift-delete, shift-insert", VK_DELETE, {S}, true, VK_INSERT, {S}},
  };
  MakeForm(kForm);
  TEdit* from = Find<TEdit>("Edit1");
  TCustomEdit* targets[] = {Find<TEdit>("Edit2"), Find<TMemo>("Memo1"),
                            EditPartOf(Find<TComboBox>("Combo1"))};
  for (const TCase& c : cases)
    for (TCustomEdit* to : targets) {
      SCOPED_TRACE(c.Name);
      ASSERT_NE(to, nullptr);
      // Emptied in each round, or the "two" left by the round before would hide a copy that did
      // nothing.
      Clipboard()->SetAsText("");
      from->SetText("one two");
      to->SetText("<>");
      from->SetFocus();
      // Start 4 and length 3 pick "two" out of "one two"; a cut therefore leaves "one " with its
      // space.
      from->SetSelStart(4);
      from->SetSelLength(3);
      Key(c.CopyKey, c.CopyMods);
      EXPECT_EQ(Clipboard()->AsText(), "two");
      EXPECT_EQ(from->Text(), c.Cuts ? "one " : "one two");
      to->SetFocus();
      // The caret stands between "<" and ">", and three pasted characters move it from 1 to 4.
      to->SetSelStart(1);
      Key(c.PasteKey, c.PasteMods);
      EXPECT_EQ(to->Text(), "<two>");
      EXPECT_EQ(to->SelStart(), 4);
    }
}

TEST_F(EditClipboard, PastingKeepsToOneLineMaxLengthAndReadOnlyAndPasswordsStayInside) {
  MakeForm(kForm);
  TEdit* e = Find<TEdit>("Edit2");
  TMemo* m = Find<TMemo>("Memo1");
  // Mixes all three kinds of line break. The edit takes the text up to the first one; the memo
  // turns each into "\n" and so has four lines.
  Clipboard()->SetAsText("first\r\nsecond\rthird\nfourth");
  e->PasteFromClipboard();
  EXPECT_EQ(e->Text(), "first");
  m->PasteFromClipboard();
  EXPECT_EQ(m->Text(), "first\nsecond\nthird\nfourth");
  EXPECT_EQ(m->Lines()->Count(), 4);
  e->SetText("ab");
  // "ab" leaves room for two of four characters, so "fi" goes in at position 1 and gives "afib".
  e->SetMaxLength(4);
  e->SetSelStart(1);
  e->PasteFromClipboard();
  EXPECT_EQ(e->Text(), "afib");  // as much as MaxLength leaves room for
  e->SetReadOnly(true);
  // Read-only stops the paste and the cut. The cut must not copy either, so the clipboard still
  // holds the four lines.
  e->PasteFromClipboard();
  e->SelectAll();
  e->CutToClipboard();
  EXPECT_EQ(e->Text(), "afib");
  EXPECT_EQ(Clipboard()->AsText(), "first\r\nsecond\rthird\nfourth");
  e->CopyToClipboard();
  EXPECT_EQ(Clipboard()->AsText(), "afib");  // a read-only edit still copies
  e->SetReadOnly(false);
  // With a password character neither copy nor cut gives the text away, and the cut removes
  // nothing. Pasting is still allowed: it replaces the selected "afib", and "kept" just fits the
  // MaxLength of 4.
  e->SetPasswordChar(U'*');
  Clipboard()->SetAsText("kept");
  e->SelectAll();
  e->CopyToClipboard();
  e->Perform(WM_CUT, 0, 0);
  EXPECT_EQ(Clipboard()->AsText(), "kept");
  EXPECT_EQ(e->Text(), "afib");
  e->Perform(WM_PASTE, 0, 0);
  EXPECT_EQ(e->Text(), "kept");
}

TEST_F(EditClipboard, SelectingOffersThePrimarySelectionAndTheMiddleButtonPastesIt) {
  MakeForm(kForm);
  TEdit* from = Find<TEdit>("Edit1");
  TMemo* to = Find<TMemo>("Memo1");
  // The primary selection and the clipboard start with different texts, so it shows which of them
  // a later step changes.
  SetPrimarySelection("");
  Clipboard()->SetAsText("before");
  from->SetFocus();
  from->SetSelStart(0);
  Key(VK_RIGHT, {S});
  Key(VK_RIGHT, {S});
  Key(VK_RIGHT, {S});
  EXPECT_EQ(PrimarySelection(), "one");
  // A double click selects a word and offers it.
  TPoint p = from->ClientToScreen({from->ClientWidth() - 10, from->ClientHeight() / 2});
  // Two presses and releases at one point make the double click. The point is 10 pixels from the
  // right edge, where the last word, "two", is taken.
  Display->MouseDown(p.X, p.Y);
  Display->MouseUp(p.X, p.Y);
  Display->MouseDown(p.X, p.Y);
  Display->MouseUp(p.X, p.Y);
  Application->ProcessMessages();
  EXPECT_EQ(from->SelText(), "two");
  EXPECT_EQ(PrimarySelection(), "two");
  EXPECT_EQ(Clipboard()->AsText(), "before") << "selecting leaves the clipboard alone";
  to->SetText("ab");
  TPoint q = to->ClientToScreen({to->ClientWidth() - 10, 8});  // after the text
  // The middle press first moves the caret to the end of the text, then pastes there: "abtwo", not
  // "twoab". It pastes the primary selection, not "before" from the clipboard, and gives the memo
  // the focus.
  Display->MouseDown(q.X, q.Y, WM_MBUTTONDOWN);
  Display->MouseUp(q.X, q.Y, WM_MBUTTONUP);
  Application->ProcessMessages();
  EXPECT_EQ(to->Text(), "abtwo");
  EXPECT_TRUE(to->Focused());
}

TEST_F(EditClipboard, ListBoxCopiesItsSelectedItems) {
  MakeForm(kForm);
  TListBox* l = Find<TListBox>("List1");
  l->Items()->Add("Fade");
  l->Items()->Add("Wipe \u2192");
  l->Items()->Add("Slide");
  l->SetFocus();
  Clipboard()->SetAsText("before");
  // With no item selected the shortcut leaves the clipboard as it was instead of emptying it.
  Key('C', {C});
  EXPECT_EQ(Clipboard()->AsText(), "before");  // nothing selected
  l->SetItemIndex(1);
  Key('C', {C});
  EXPECT_EQ(Clipboard()->AsText(), "Wipe \u2192");
  l->SetMultiSelect(true);
  l->SetSelected(0, true);
  l->SetSelected(2, true);
  // Item 1 was selected in single-select mode, so it is cleared explicitly. The remaining items
  // are copied in list order with "\n" between them and none at the end.
  l->SetSelected(1, false);
  Key(VK_INSERT, {C});
  EXPECT_EQ(Clipboard()->AsText(), "Fade\nSlide");
}

TEST_F(EditClipboard, ComposedAndOtherScriptCharactersReachAnEdit) {
  MakeForm(kForm);
  TEdit* e = Find<TEdit>("Edit2");
  e->SetFocus();
  // The last code does not fit in 16 bits but still arrives as one character: the length is 7, and
  // one Backspace removes it whole.
  for (WPARAM ch : {WPARAM(0xE4), WPARAM(0xDF), WPARAM(0x20AC), WPARAM('@'), WPARAM(0x43F), WPARAM(0x440),
                    WPARAM(0x1F600)})
    Display->Char(ch);
  Application->ProcessMessages();
  EXPECT_EQ(e->Text(), "äß€@пр\U0001F600");
  EXPECT_EQ(e->GetTextLen(), 7);
  Key(VK_BACK);
  EXPECT_EQ(e->Text(), "äß€@пр");
}

TEST_F(EditClipboard, UndoTakesBackTheLastChangeAndUndoingAgainRedoesIt) {
  MakeForm(kForm);
  // The casts give both list elements the same type, so one loop can cover the edit and the memo.
  for (TCustomEdit* e : {static_cast<TCustomEdit*>(Find<TEdit>("Edit2")), static_cast<TCustomEdit*>(Find<TMemo>("Memo1"))}) {
    SCOPED_TRACE(e->Name());
    e->SetText("start");
    EXPECT_FALSE(e->CanUndo());  // text set from outside is no change to undo
    e->SetFocus();
    e->SetSelStart(5);
    Type(" abc");  // one run of typing: one change
    EXPECT_TRUE(e->CanUndo());
    Key('Z', {C});
    EXPECT_EQ(e->Text(), "start");
    EXPECT_EQ(e->SelStart(), 5);
    // Only one change is kept, so undoing the undo brings " abc" back.
    Key('Z', {C});
    EXPECT_EQ(e->Text(), "start abc");
    // The caret is after the "c" again; one step left puts it behind the "b", which Backspace
    // removes.
    Key(VK_LEFT);
    Key(VK_BACK);  // a new change
    EXPECT_EQ(e->Text(), "start ac");
    EXPECT_EQ(e->Perform(EM_UNDO, 0, 0), 1);
    EXPECT_EQ(e->Text(), "start abc");
    // Pasting over a full selection replaces everything, so the undo has to restore the old text
    // and the old selection.
    e->SelectAll();
    Clipboard()->SetAsText("pasted");
    Key('V', {C});
    e->Undo();
    EXPECT_EQ(e->Text(), "start abc");
    EXPECT_EQ(e->SelText(), "start abc");  // the selection comes back with the text
    EXPECT_EQ(e->Perform(EM_CANUNDO, 0, 0), 1);
    // Once the buffer is emptied, CanUndo is false and Undo leaves the text alone.
    e->Perform(EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(e->CanUndo());
    e->Undo();
    EXPECT_EQ(e->Text(), "start abc");
  }
}

}  // namespace
}  // namespace test_controls
