// TCustomEdit's input: caret movement and deletion keys, typed characters (code points,
// MaxLength, CharCase, ReadOnly), selecting with the mouse (click, Shift+click, drag, double
// click on a word) and pasting the primary selection with the middle button.
#include <algorithm>

#include "platform/user/Clipboard.h"
#include "platform/vcl/StdEdits.h"

// Turns keys, characters and mouse actions into caret moves and text changes. KeyDown tries the
// clipboard keys and then HandleEditKey, while WMChar filters characters and passes printable ones
// to InsertTyped, which edits through ReplaceRange. Mouse points become text positions in
// PosAtPoint. Caret moves without an edit end in MoveCaret, which clamps the position, pulls the
// anchor along unless the selection is being extended, and then scrolls and repaints. FGoalX
// remembers a column across vertical moves, and FSelecting marks a drag in progress.
void TCustomEdit::MoveCaret(int Pos, bool Extend) {
  FCaret = std::clamp(Pos, 0, GetTextLen());
  if (!Extend) FAnchor = FCaret;
  ScrollCaretIntoView();
  UpdateCaret();
  Invalidate();
}

void TCustomEdit::KeyDown(WORD& Key, TShiftState Shift) {
  inherited::KeyDown(Key, Shift);
  // The inherited call may have used up the key and set it to 0; setting it to 0 below reports the
  // same to the caller.
  if (Key == 0) return;
  if (HandleClipboardKey(Key, Shift) || HandleEditKey(Key, Shift)) {
    Key = 0;
  } else if (Key == VK_TAB && FMultiLine && FWantReturns && !FWantTabs) {
    // The memo claims every key for Return; Tab still moves on.
    if (TCustomForm* form = ParentForm(); form && form->Perform(CM_DIALOGKEY, VK_TAB, 0)) Key = 0;
  }
}

bool TCustomEdit::HandleEditKey(WORD Key, TShiftState Shift) {
  bool shift = Shift.Contains(ssShift), ctrl = Shift.Contains(ssCtrl);
  if (Shift.Contains(ssAlt)) return false;
  int line = FLayout.LineOf(FCaret);
  // This reference points into FLayout, so it must not be used after an edit, which lays the text
  // out again.
  const TEditLine& l = FLayout.Line(line);
  bool keepGoal = false;
  switch (Key) {
    // With a selection, a plain arrow collapses it to the side of the arrow instead of moving one
    // character.
    case VK_LEFT:
      if (ctrl) MoveCaret(PrevWordStart(FChars, FCaret), shift);
      else if (SelLength() > 0 && !shift) MoveCaret(SelStart(), false);
      else MoveCaret(FCaret - 1, shift);
      break;
    case VK_RIGHT:
      if (ctrl) MoveCaret(NextWordStart(FChars, FCaret), shift);
      else if (SelLength() > 0 && !shift) MoveCaret(SelStart() + SelLength(), false);
      else MoveCaret(FCaret + 1, shift);
      break;
    case VK_HOME: MoveCaret(ctrl ? 0 : l.Start, shift); break;
    case VK_END: {
      bool wrapped = line + 1 < FLayout.LineCount() && FLayout.Line(line + 1).Start == l.Start + l.Length;
      MoveCaret(ctrl ? GetTextLen() : l.Start + l.Length - (wrapped && l.Length > 0 ? 1 : 0), shift);
      break;
    }
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
      if (!FMultiLine) return false;
      int step = (Key == VK_UP || Key == VK_DOWN) ? 1 : VisibleLines();
      int target = (Key == VK_UP || Key == VK_PRIOR) ? line - step : line + step;
      target = std::clamp(target, 0, FLayout.LineCount() - 1);
      // The column is taken on the first vertical move and kept, so passing through a short line
      // does not lose it. Adding FScrollX makes it independent of horizontal scrolling.
      if (FGoalX < 0) FGoalX = LineStartX(line) + FScrollX + FLayout.XOf(FCaret);
      // The view scrolls by as many lines as the caret is about to move, which holds the caret at
      // the same height in the window where scrolling allows.
      if (Key == VK_PRIOR || Key == VK_NEXT) ScrollTo(FTopLine + (target - line), FScrollX);
      MoveCaret(FLayout.PosAt(target, FGoalX - (LineStartX(target) + FScrollX)), shift);
      keepGoal = true;
      break;
    }
    case VK_DELETE:
      // Breaking out, not returning false, makes a read-only edit still count the key as handled.
      if (FReadOnly) break;
      if (SelLength() > 0) ClearSelection();
      else if (FCaret < GetTextLen()) ReplaceRange(FCaret, ctrl ? NextWordStart(FChars, FCaret) : FCaret + 1, U"");
      break;
    case VK_BACK:
      // Plain Backspace arrives as a character; Ctrl+Backspace has none.
      if (!ctrl) return false;
      if (!FReadOnly) ReplaceRange(SelLength() > 0 ? SelStart() : PrevWordStart(FChars, FCaret), FCaret, U"");
      break;
    case 'A':
      if (!ctrl) return false;
      SelectAll();
      break;
    default: return false;
  }
  if (!keepGoal) FGoalX = -1;
  if (shift || Key == 'A') OfferSelection();
  return true;
}

void TCustomEdit::WMChar(TMessage& Message) {
  char32_t ch = static_cast<char32_t>(Message.WParam);
  // The key-press event sees single-byte characters; others go straight in.
  if (ch < 0x80) {
    if (DoKeyPress(Message)) return;
    // Read again because the key-press event may have replaced the character.
    ch = static_cast<char32_t>(Message.WParam);
  }
  if (FReadOnly) return;
  if (ch == 0x08) {
    if (SelLength() > 0) ClearSelection();
    else if (FCaret > 0) ReplaceRange(FCaret - 1, FCaret, U"");
  } else if (ch == U'\r') {
    if (FMultiLine && FWantReturns) InsertTyped(U'\n');
  } else if (ch == U'\t') {
    if (FMultiLine && FWantTabs) InsertTyped(U'\t');
  } else if (ch >= 0x20 && ch != 0x7F) {
    InsertTyped(MapCase(std::u32string(1, ch))[0]);
  }
}

void TCustomEdit::InsertTyped(char32_t Ch) {
  // The selection is about to be replaced, so it does not count: at a limit of 10, a full text
  // with 2 selected comes to 10 - 2 + 1 = 9 and passes.
  if (FMaxLength > 0 && GetTextLen() - SelLength() + 1 > FMaxLength) return;
  // Typing right where the last typed character ended continues the run and shares its undo state.
  // A selection or a caret elsewhere starts a new one.
  FTypingRun = FTypedAt == FCaret && SelLength() == 0;
  ReplaceRange(SelStart(), SelStart() + SelLength(), std::u32string(1, Ch));
  // Set after ReplaceRange, which resets it to -1; other edits therefore end the run.
  FTypedAt = FCaret;
}

int TCustomEdit::PosAtPoint(int X, int Y) {
  int line = 0;
  if (FMultiLine) {
    int lh = std::max(1, FLayout.LineHeight());
    int dy = Y - TextRect().Top;
    // Rounds downwards above the text too: with 16-pixel lines, dy = -1 gives one line up and dy =
    // -17 gives two, where plain division would give 0 and -1. Dragging above the top can thus
    // reach earlier lines.
    line = FTopLine + (dy < 0 ? -1 - (-dy - 1) / lh : dy / lh);
    line = std::clamp(line, 0, FLayout.LineCount() - 1);
  }
  return FLayout.PosAt(line, X - LineStartX(line));
}

void TCustomEdit::DoEnter() {
  inherited::DoEnter();
  // Focus gained by a click skips this, since the click places its own caret.
  if (FAutoSelect && !FMouseFocusing && !FMultiLine) SelectAll();
}

void TCustomEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (!Focused() && CanFocus()) {
      FMouseFocusing = true;
      try {
        SetFocus();
      } catch (...) {
        // Left set, the flag would stop a later entry by keyboard from selecting the text.
        FMouseFocusing = false;
        throw;
      }
      FMouseFocusing = false;
    }
    int pos = PosAtPoint(X, Y);
    if (Shift.Contains(ssDouble)) {
      int from, to;
      WordAt(FChars, pos, from, to);
      FAnchor = from;
      // FSelecting stays off here, so moving the mouse before release does not disturb the
      // selected word.
      MoveCaret(to, true);
      OfferSelection();
    } else {
      MoveCaret(pos, Shift.Contains(ssShift));
      FSelecting = true;
    }
    FGoalX = -1;
  } else if (Button == mbMiddle && !FReadOnly) {
    // The primary selection goes in where the click is.
    if (!Focused() && CanFocus()) SetFocus();
    // Collapses any selection first, so the pasted text is inserted and replaces nothing.
    MoveCaret(PosAtPoint(X, Y), false);
    InsertText(PrimarySelection());
  }
  inherited::MouseDown(Button, Shift, X, Y);
}

void TCustomEdit::MouseMove(TShiftState Shift, int X, int Y) {
  if (FSelecting && Shift.Contains(ssLeft)) MoveCaret(PosAtPoint(X, Y), true);
  inherited::MouseMove(Shift, X, Y);
}

void TCustomEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && FSelecting) {
    FSelecting = false;
    // Offered once at the end of the drag, not at every move.
    OfferSelection();
  }
  inherited::MouseUp(Button, Shift, X, Y);
}
