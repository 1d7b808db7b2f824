// TCustomEdit's single-level undo: the text and selection before the last change, swapped
// back in (so that undoing twice redoes).
#include <utility>

#include "platform/vcl/StdEdits.h"

void TCustomEdit::SaveUndo() {
  FUndoChars = FChars;
  FUndoAnchor = FAnchor;
  FUndoCaret = FCaret;
  FCanUndo = true;
}

void TCustomEdit::Undo() {
  if (!FCanUndo || FReadOnly) return;
  std::swap(FChars, FUndoChars);
  std::swap(FAnchor, FUndoAnchor);
  std::swap(FCaret, FUndoCaret);
  FTypedAt = -1;
  FGoalX = -1;
  FModified = true;
  SyncText();
  MoveCaret(FCaret, true);
}
