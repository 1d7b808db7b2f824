// TCustomListBox on the screen and under the user's hands: painting the items (standard and
// owner-drawn) with the selection and the focus rectangle, the scroll bar's messages, the
// wheel, selection with the mouse and with the keys, and copying the selected items.
#include <algorithm>

#include "platform/base/StrUtils.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/ScrollBars.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/StdLists.h"

// Turns window messages, keys and mouse actions into changes of FItemIndex, the entry marks and
// FTopIndex, and paints the result. Scrolling ends in SetTopIndex, which limits the position, so
// the handlers here may overshoot. Navigation keys and typed letters go through SelectByUser,
// while the mouse handlers set FItemIndex themselves. PaintWindow works out the state of each
// visible row and leaves its contents to DrawItem, where an OnDrawItem handler can take over.
void TCustomListBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    // Asks for the arrow keys and characters, which a dialog would otherwise use for moving
    // between controls.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
    case WM_VSCROLL:
      // A non-zero LParam means a separate scroll bar control sent the message, not the list's own
      // bar.
      if (Message.LParam != 0) break;
      WMVScroll(Message);
      return;
    case WM_MOUSEWHEEL:
      // One wheel notch is 120 and moves three rows: -240 gives -240 / 120 * 3 = -6, so the top
      // index grows by 6. The cast to short keeps the sign of the high word.
      SetTopIndex(FTopIndex - static_cast<short>(HIWORD(Message.WParam)) / 120 * 3);
      return;
    default: break;
  }
  inherited::Dispatch(Message);
}

void TCustomListBox::WMVScroll(TMessage& Message) {
  int pos = FTopIndex;
  SCROLLINFO si;
  si.fMask = SIF_TRACKPOS;
  switch (LOWORD(Message.WParam)) {
    case SB_LINEUP: --pos; break;
    case SB_LINEDOWN: ++pos; break;
    case SB_PAGEUP: pos -= VisibleCount(); break;
    case SB_PAGEDOWN: pos += VisibleCount(); break;
    case SB_THUMBTRACK:
    // The thumb position is queried because the message itself carries only 16 bits of it; if the
    // query fails the list stays where it is.
    case SB_THUMBPOSITION: pos = GetScrollInfo(FHandle, SB_VERT, &si) ? si.nTrackPos : pos; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = Count(); break;
    default: return;
  }
  SetTopIndex(pos);
}

void TCustomListBox::PaintWindow(HDC DC) {
  PaintOnCanvas(*FCanvas, DC, [&] {
    TRect client = ClientRect();
    int h = ItemHeight();
    bool focused = Focused();
    // With nothing selected the focus rectangle marks the first item, where the keys start.
    int focusItem = FItemIndex >= 0 ? FItemIndex : 0;
    int y = 0;
    // The last row may be cut off at the bottom; it is still painted.
    for (int i = FTopIndex; i < Count() && y < client.Bottom; ++i, y += h) {
      TRect r = Rect(0, y, client.Right, y + h);
      TOwnerDrawState state;
      if (Selected(i)) state.Include(odSelected);
      if (focused && i == focusItem) state.Include(odFocused);
      if (!Enabled() || !FEntries[i].Enabled) state.Include(odDisabled);
      // Font and brush are set afresh for each row, since the colours below or an OnDrawItem
      // handler may have changed them for the row before.
      FCanvas->SetFont(Font());
      FCanvas->SetBrush(Brush());
      // Selection wins over the disabled look when a row has both states.
      if (state.Contains(odSelected)) {
        FCanvas->Brush()->SetColor(clHighlight);
        FCanvas->Font()->SetColor(clHighlightText);
      } else if (state.Contains(odDisabled)) {
        FCanvas->Font()->SetColor(clGrayText);
      }
      DrawItem(i, r, state);
      if (state.Contains(odFocused)) FCanvas->DrawFocusRect(Rect(r.Left + ItemTextLeft(), r.Top, r.Right, r.Bottom));
    }
    if (y < client.Bottom) {
      FCanvas->SetBrush(Brush());
      FCanvas->FillRect(Rect(0, y, client.Right, client.Bottom));
    }
    // An empty list that has the focus still shows where it is.
    if (focused && Count() == 0) FCanvas->DrawFocusRect(Rect(0, 0, client.Right, h));
  });
}

void TCustomListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  if (FOnDrawItem) {
    FOnDrawItem(this, Index, Rect, State);
    return;
  }
  FCanvas->FillRect(Rect);
  // Set after the fill, which needs the solid brush, so that the text is drawn without a
  // background of its own.
  FCanvas->Brush()->SetStyle(bsClear);
  FCanvas->TextOut(Rect.Left + 2, Rect.Top, FEntries[Index].Text);
}

void TCustomListBox::SelectByUser(int Index) {
  if (Index < 0 || Index >= Count()) return;
  MakeVisible(Index);
  // With MultiSelect the keys move only the current item; marks stay as they are and there is no
  // click.
  if (FMultiSelect) {
    FItemIndex = Index;
    Invalidate();
    return;
  }
  if (FItemIndex == Index) return;
  FItemIndex = Index;
  Invalidate();
  // Raised after FItemIndex is set, so a handler sees the new item, and only when the selection
  // really changed.
  Click();
}

void TCustomListBox::KeyDown(WORD& Key, TShiftState Shift) {
  inherited::KeyDown(Key, Shift);
  // A zero key means the inherited handling, including any event handler it calls, has used it up.
  if (Key == 0 || Count() == 0 || Shift.Contains(ssAlt)) return;
  // With nothing selected, counting starts just above the first visible row: with top 4, cur is 3
  // and Down selects item 4.
  int cur = FItemIndex < 0 ? FTopIndex - 1 : FItemIndex;
  // One row less than a full page, so a row of the old page stays in view.
  int page = std::max(1, VisibleCount() - 1);
  int target;
  switch (Key) {
    case VK_UP: target = FItemIndex < 0 ? 0 : cur - 1; break;
    case VK_DOWN: target = cur + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count() - 1; break;
    case VK_PRIOR: target = cur - page; break;
    case VK_NEXT: target = cur + page; break;
    case 'C':
    case VK_INSERT:
      // Without Ctrl the key is left alone, so a plain C still reaches the letter search in
      // KeyPress.
      if (!Shift.Contains(ssCtrl)) return;
      CopySelectedItems();
      Key = 0;
      return;
    case VK_SPACE:
      if (!FMultiSelect || FItemIndex < 0) return;
      FEntries[FItemIndex].Selected = !FEntries[FItemIndex].Selected;
      Invalidate();
      Click();
      Key = 0;
      return;
    default: return;
  }
  SelectByUser(std::clamp(target, 0, Count() - 1));
  Key = 0;
}

// Joins the texts with line feeds in list order. When there is no text to copy, the clipboard
// keeps its contents.
void TCustomListBox::CopySelectedItems() {
  String text;
  for (int i = 0; i < Count(); ++i)
    if (FMultiSelect ? FEntries[i].Selected : i == FItemIndex) text += (text.empty() ? "" : "\n") + FEntries[i].Text;
  if (!text.empty()) Clipboard()->SetAsText(text);
}

int TCustomListBox::FindPrefix(char Key) const {
  // The next item after the selected one whose text starts with the letter, round the end.
  String k(1, Key);
  // With 5 items and item 3 current, the order is 4, 0, 1, 2, 3: the current item comes last, so
  // repeating a letter steps through its matches. With no current item the search starts at 0.
  for (int n = 1; n <= Count(); ++n) {
    int i = (std::max(FItemIndex, -1) + n) % Count();
    if (!FEntries[i].Text.empty() && SameText(FEntries[i].Text.substr(0, 1), k)) return i;
  }
  return -1;
}

void TCustomListBox::KeyPress(char& Key) {
  inherited::KeyPress(Key);
  // Skips control characters and the space, which KeyDown uses for marking. The unsigned cast
  // keeps characters above 127 from counting as negative and being skipped.
  if (static_cast<unsigned char>(Key) <= ' ' || Count() == 0) return;
  int i = FindPrefix(Key);
  if (i >= 0) SelectByUser(i);
}

void TCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (!Focused() && CanFocus()) SetFocus();
    int i = ItemAtPos({X, Y}, true);
    if (i >= 0) {
      // The second press of a double click carries ssDouble and is left out, so a double click
      // toggles the mark once, not twice.
      if (FMultiSelect && !Shift.Contains(ssDouble)) FEntries[i].Selected = !FEntries[i].Selected;
      FItemIndex = i;
      MakeVisible(i);
      Invalidate();
      // Dragging moves the selection only in single selection.
      FTracking = !FMultiSelect;
    }
  }
  inherited::MouseDown(Button, Shift, X, Y);
}

void TCustomListBox::MouseMove(TShiftState Shift, int X, int Y) {
  if (FTracking && Shift.Contains(ssLeft) && Count() > 0) {
    int i = ItemAtPos({X, Y}, false);
    if (Y < 0) i = std::max(0, FTopIndex - 1);  // above or below: scroll on
    // Dragging below the list picks the row after the last whole one: with top 3 and 7 visible
    // that is item 10, and MakeVisible then moves the top to 4. Each further mouse move scrolls
    // another row until the end.
    if (Y >= ClientHeight()) i = std::min(Count() - 1, FTopIndex + VisibleCount());
    if (i != FItemIndex) {
      FItemIndex = i;
      MakeVisible(i);
      Invalidate();
    }
  }
  inherited::MouseMove(Shift, X, Y);
}

void TCustomListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Cleared before the inherited handling, so the drag is over by the time that runs.
  if (Button == mbLeft) FTracking = false;
  inherited::MouseUp(Button, Shift, X, Y);
}
