// Edits, memos, lists and combos under long runs of random keys, characters, clicks, resizes
// and item changes (fixed seeds): their state stays consistent and nothing reads out of bounds.
#include <random>

#include "StdEditsFixture.h"
#include "platform/vcl/StdLists.h"

namespace test_controls {
namespace {

using EditRandom = StdControlTest;

// Drives the edit and then the memo through 400 random steps each, drawing from one generator, so
// the memo's run continues where the edit's stopped. After each step the message queue is drained
// and the selection, length and text are checked against one another. Out of six draws, two press
// a key, two type a character, one clicks and one may resize.
TEST_F(EditRandom, KeysCharactersClicksAndResizesKeepTheStateConsistent) {
  MakeForm(R"(
  object Edit1: TEdit
    Left = 4
    Top = 4
    Width = 80
    MaxLength = 40
  end
  object Memo1: TMemo
    Left = 4
    Top = 30
    Width = 120
    Height = 80
    ScrollBars = ssBoth
  end)");
  std::mt19937 rng(12345);
  const WORD keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_DELETE, VK_BACK};
  // The characters take one to three bytes in UTF-8, so a mix-up of bytes and code points shows in
  // the length check below.
  const char32_t chars[] = {U'a', U' ', U'\r', U'\t', U'\u00e9', U'\u263a', U'W', U'.', 0x08};
  // The casts give both list elements the same type, which the braced list needs.
  for (TCustomEdit* e : {static_cast<TCustomEdit*>(Find<TEdit>("Edit1")), static_cast<TCustomEdit*>(Find<TMemo>("Memo1"))}) {
    SCOPED_TRACE(e->Name());
    e->SetFocus();
    for (int step = 0; step < 400; ++step) {
      switch (rng() % 6) {
        case 0:
        case 1: {
          std::vector<WORD> mods;
          if (rng() % 3 == 0) mods.push_back(VK_SHIFT);
          if (rng() % 4 == 0) mods.push_back(VK_CONTROL);
          Key(keys[rng() % std::size(keys)], mods);
          break;
        }
        case 2:
        case 3: Display->Char(chars[rng() % std::size(chars)]); break;
        // x runs from -10 to 129 and y from -10 to 89, so some clicks miss the control.
        case 4: ClickAt(e, static_cast<int>(rng() % 140) - 10, static_cast<int>(rng() % 100) - 10); break;
        case 5:
          // Only a quarter of these draws resize, about one step in 24; the new width is 40 to
          // 139.
          if (rng() % 4 == 0) {
            e->SetWidth(40 + static_cast<int>(rng() % 100));
            if (auto* m = dynamic_cast<TMemo*>(e)) m->SetWordWrap(rng() % 2 == 0);
          }
          break;
      }
      // Display->Char has not been followed by any message processing yet, so the checks must wait
      // for this.
      Application->ProcessMessages();
      int len = e->GetTextLen();
      ASSERT_LE(e->SelStart() + e->SelLength(), len);
      // Length counts code points: U+00E9 followed by U+263A is five bytes but has length 2.
      ASSERT_EQ(static_cast<int>(Utf8ToCodePoints(e->Text()).size()), len);
      if (auto* m = dynamic_cast<TMemo*>(e)) {
        String joined;
        for (int i = 0; i < m->Lines()->Count(); ++i) {
          if (i) joined += '\n';
          joined += m->Lines()->Strings(i);
        }
        // Lines does not show a final line break as an extra empty line, so it is added back: the
        // text "a\n" has the single line "a". The match must also hold with word wrap on, so
        // wrapped rows may not appear as separate lines.
        ASSERT_EQ(joined + (!e->Text().empty() && e->Text().back() == '\n' ? "\n" : ""), e->Text());
      } else {
        // 40 is the MaxLength in the form text, and a typed U'\r' must not break the single line.
        ASSERT_LE(len, 40);
        ASSERT_EQ(e->Text().find('\n'), String::npos);
      }
    }
    PaintToBitmap(e);
  }
}

}  // namespace
}  // namespace test_controls

namespace test_controls {
namespace {

// Lists and combos under random keys, clicks (on them, on their open lists and elsewhere) and
// item changes: the selection stays in range and at most one list is open.
TEST_F(EditRandom, ListsAndCombosKeepTheirSelectionInRange) {
  // All three controls start without items, so the early steps also cover empty lists.
  MakeForm(R"(
  object ListBox1: TListBox
    Left = 4
    Top = 4
    Width = 100
    Height = 60
  end
  object Combo1: TComboBox
    Left = 120
    Top = 4
  end
  object Combo2: TComboBox
    Left = 120
    Top = 40
    Style = csDropDownList
  end)");
  auto* list = Find<TListBox>("ListBox1");
  TCustomComboBox* combos[] = {Find<TComboBox>("Combo1"), Find<TComboBox>("Combo2")};
  std::mt19937 rng(777);
  const WORD keys[] = {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_RETURN, VK_ESCAPE, 0x73, VK_SPACE};
  TControl* targets[] = {list, combos[0], combos[1], FForm.get()};
  for (int step = 0; step < 400; ++step) {
    switch (rng() % 5) {
      // One key press in five is made with Alt held.
      case 0: Key(keys[rng() % std::size(keys)], rng() % 5 == 0 ? std::vector<WORD>{VK_MENU} : std::vector<WORD>{}); break;
      case 1: {
        TControl* t = targets[rng() % std::size(targets)];
        // The 600 ms pause exceeds the usual Windows double-click time of 500 ms, so successive
        // clicks stay separate.
        AdvanceVirtualClock(600);
        ClickAt(t, static_cast<int>(rng() % 150), static_cast<int>(rng() % 80));
        break;
      }
      case 2:
        // With no list open this step does nothing, but the checks below still run.
        for (TCustomComboBox* c : combos)
          if (c->DroppedDown()) {
            TCustomListBox* l = c->DropDownList();
            AdvanceVirtualClock(600);
            ClickAt(l, static_cast<int>(rng() % 160) - 10, static_cast<int>(rng() % 120) - 10);
          }
        break;
      case 3: {
        TStrings* items = rng() % 2 ? list->Items() : combos[rng() % 2]->Items();
        // Testing Count first keeps the modulo in the next line from dividing by zero. Two times
        // in three an item is added instead, so the lists tend to grow.
        if (items->Count() > 0 && rng() % 3 == 0)
          items->Delete(static_cast<int>(rng() % items->Count()));
        else
          items->Add(Format("item %d", step));
        break;
      }
      // Added items all begin with "i", so this letter can match any of them.
      case 4: Type("i"); break;
    }
    // For an empty list the two bounds leave -1 as the one valid index.
    ASSERT_LT(list->ItemIndex(), list->Count());
    ASSERT_GE(list->ItemIndex(), -1);
    int open = 0;
    for (TCustomComboBox* c : combos) {
      ASSERT_LT(c->ItemIndex(), c->Items()->Count());
      open += c->DroppedDown();
      if (c->DroppedDown()) {
        // The combo's own open state must agree with the visibility of its list window.
        ASSERT_TRUE(IsWindowVisible(c->DropDownList()->Handle()));
      }
    }
    ASSERT_LE(open, 1);
  }
}

}  // namespace
}  // namespace test_controls
