// TCheckListBox: the check states of the items, their boxes drawn with DrawFrameControl in
// front of the texts, and toggling by the box or Space.
#include "platform/vcl/CheckLst.h"

#include "platform/base/ClassRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/vcl/EditPublish.h"

// Each item's check state and enabled flag live in the base list's own entries, reached through
// Entry, which raises on a bad index. A left click in the box column or a press of Space goes to
// ToggleClickCheck, which picks the next state, stores it with SetState and then raises
// OnClickCheck through ClickCheck. DrawItem paints the box column itself and leaves the rest of
// the row to the inherited drawing.
SK_PUBLISH(TCheckListBox) {
  PublishWindowedField(p);
  p.Bool("AllowGrayed", &T::AllowGrayed, &T::SetAllowGrayed, false);
  p.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, EditBorderStyleNames, bsSingle);
  p.Int("ItemHeight", &T::ItemHeight, &T::SetItemHeight, 16);
  p.Object("Items", &T::Items);
  p.Int("ItemIndex", &T::ItemIndex, &T::SetItemIndex, -1);
  p.Bool("Sorted", &T::Sorted, &T::SetSorted, false);
  p.Event("OnClickCheck", &T::OnClickCheck, &T::SetOnClickCheck);
  p.Event("OnDrawItem", &T::OnDrawItem, &T::SetOnDrawItem);
}

TCustomListBox::TListEntry& TCheckListBox::Entry(int Index) {
  if (Index < 0 || Index >= Count()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FEntries[Index];
}

// Casting const away shares the range check; the other overload only looks the entry up.
const TCustomListBox::TListEntry& TCheckListBox::Entry(int Index) const {
  return const_cast<TCheckListBox*>(this)->Entry(Index);
}

TCheckBoxState TCheckListBox::State(int Index) const { return static_cast<TCheckBoxState>(Entry(Index).State); }

void TCheckListBox::SetState(int Index, TCheckBoxState Value) {
  Entry(Index).State = Value;
  Invalidate();
}

bool TCheckListBox::ItemEnabled(int Index) const { return Entry(Index).Enabled; }

void TCheckListBox::SetItemEnabled(int Index, bool Value) {
  Entry(Index).Enabled = Value;
  Invalidate();
}

void TCheckListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  // The box column keeps the list's colour; only the text part shows the selection.
  HDC dc = Canvas()->Handle();
  TRect box = ::Rect(Rect.Left, Rect.Top, Rect.Left + CheckWidth(), Rect.Bottom);
  FillRect(dc, &box, Brush()->Handle());
  // Centres the 13-pixel box: a row 16 high starting at 32 gives 32 + 3 / 2 = 33.
  int top = Rect.Top + (Rect.Height() - 13) / 2;
  RECT check = ::Rect(Rect.Left + 1, top, Rect.Left + 14, top + 13);
  UINT flags = DFCS_BUTTONCHECK;
  TCheckBoxState s = this->State(Index);
  if (s == cbChecked) flags |= DFCS_CHECKED;
  if (s == cbGrayed) flags |= DFCS_CHECKED | DFCS_BUTTON3STATE;
  if (State.Contains(odDisabled)) flags |= DFCS_INACTIVE;
  DrawFrameControl(dc, &check, DFC_BUTTON, flags);
  Canvas()->Refresh();  // the frame drawing went past the canvas
  inherited::DrawItem(Index, ::Rect(Rect.Left + CheckWidth(), Rect.Top, Rect.Right, Rect.Bottom), State);
}

void TCheckListBox::ToggleClickCheck(int Index) {
  // The range test comes first, so Space with no item selected (-1) returns here instead of
  // raising in Entry.
  if (Index < 0 || Index >= Count() || !Entry(Index).Enabled || !Enabled()) return;
  switch (State(Index)) {
    // Without AllowGrayed a click never leads to grayed, but an item set grayed from code still
    // moves on to checked.
    case cbUnchecked: SetState(Index, FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbGrayed: SetState(Index, cbChecked); break;
    case cbChecked: SetState(Index, cbUnchecked); break;
  }
  ClickCheck();
}

void TCheckListBox::ClickCheck() {
  if (FOnClickCheck) FOnClickCheck(this);
}

void TCheckListBox::KeyPress(char& Key) {
  if (Key == ' ') {
    ToggleClickCheck(ItemIndex());
    // A zeroed key counts as used up; the inherited handling is skipped as well.
    Key = 0;
    return;
  }
  inherited::KeyPress(Key);
}

void TCheckListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  inherited::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  int i = ItemAtPos({X, Y}, true);
  // The column is 15 pixels wide, so X = 14 toggles and X = 15 belongs to the text.
  if (i >= 0 && X < CheckWidth()) ToggleClickCheck(i);
}

[[maybe_unused]] static const bool Registered = (RegisterClasses({TCheckListBox::StaticClass()}), true);
