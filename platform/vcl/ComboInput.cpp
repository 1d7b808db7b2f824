// A combo box's mouse and keys: opening by the button (or anywhere without an edit part),
// Alt+Down/F4, moving the selection with the list open or closed, Return and Escape on the
// open list, type-ahead, and the focus shared with the edit part.
#include <algorithm>

#include "platform/base/StrUtils.h"
#include "platform/vcl/ComboParts.h"

namespace {
// Turns mouse and key input into calls to SetDroppedDown, CloseList and SelectByUser.
// HandleComboKey serves both the combo and its edit part, whose KeyDown methods clear a key it
// reports as used. With the list open, movement changes only the list's own selection, which is
// taken over when the list closes with accept; with it closed, each step selects at once. Focus
// passing between the two windows leaves the list open.
constexpr WORD VK_F4 = 0x73;
}

void TCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && Enabled()) {
    if (!Focused() && CanFocus()) SetFocus();
    if (!FEdit || ButtonRect().Contains({X, Y})) SetDroppedDown(!FDroppedDown);
  }
  inherited::MouseDown(Button, Shift, X, Y);
}

void TCustomComboBox::KeyDown(WORD& Key, TShiftState Shift) {
  inherited::KeyDown(Key, Shift);
  // A key that the inherited handling has set to 0 is already used up.
  if (Key != 0 && HandleComboKey(Key, Shift)) Key = 0;
}

void TCustomComboBox::KeyPress(char& Key) {
  inherited::KeyPress(Key);
  // The unsigned cast keeps characters above 127 from counting as negative and being dropped with
  // the control characters.
  if (FEdit || static_cast<unsigned char>(Key) <= ' ') return;
  // Type-ahead: the next item whose text starts with the letter.
  int n = FItems->Count();
  // Starts after the current item and reaches it last: with five items and index 3 the order is 4,
  // 0, 1, 2, 3.
  for (int k = 1; k <= n; ++k) {
    int i = (std::max(FItemIndex, -1) + k) % n;
    String s = FItems->Strings(i);
    if (!s.empty() && SameText(s.substr(0, 1), String(1, Key))) {
      if (FDroppedDown)
        FList->SetItemIndex(i);
      else
        SelectByUser(i);
      return;
    }
  }
}

bool TCustomComboBox::HandleComboKey(WORD Key, TShiftState Shift) {
  bool alt = Shift.Contains(ssAlt);
  if (Key == VK_F4 || (alt && (Key == VK_DOWN || Key == VK_UP))) {
    if (FDroppedDown)
      CloseList(true);
    else
      SetDroppedDown(true);
    return true;
  }
  if (alt) return false;
  // With a closed list, Home and End stay with the edit part to move its caret.
  bool editKeys = FEdit != nullptr && !FDroppedDown;
  int n = FItems->Count();
  int cur = FDroppedDown ? FList->ItemIndex() : FItemIndex;
  // One less than the rows shown, so 8 rows give a step of 7; never below 1.
  int page = std::max(1, FDropDownCount - 1);
  int target;
  switch (Key) {
    case VK_UP: target = cur - 1; break;
    case VK_DOWN: target = cur + 1; break;
    case VK_PRIOR: target = cur - page; break;
    case VK_NEXT: target = cur + page; break;
    case VK_HOME:
      if (editKeys) return false;
      target = 0;
      break;
    case VK_END:
      if (editKeys) return false;
      target = n - 1;
      break;
    case VK_RETURN:
      if (!FDroppedDown) return false;
      CloseList(true);
      return true;
    case VK_ESCAPE:
      if (!FDroppedDown) return false;
      CloseList(false);
      return true;
    default: return false;
  }
  // The key still counts as used, and the clamp below needs an upper bound of at least 0.
  if (n == 0) return true;
  target = std::clamp(target, 0, n - 1);
  if (FDroppedDown)
    FList->SetItemIndex(target);
  else
    SelectByUser(target);
  return true;
}

void TCustomComboBox::WMSetFocus(TMessage& Message) {
  inherited::WMSetFocus(Message);
  if (FEdit && FEdit->CanFocus()) FEdit->SetFocus();
  Invalidate();
}

void TCustomComboBox::WMKillFocus(TMessage& Message) {
  inherited::WMKillFocus(Message);
  HWND to(static_cast<std::uint32_t>(Message.WParam));
  // WParam names the window receiving the focus; the edit part belongs to the combo, so moving
  // there is not leaving it.
  if (!(FEdit && FEdit->HandleAllocated() && FEdit->Handle() == to)) CloseList(false);
  Invalidate();
}

// The edit part.

SK_CLASS_IMPL(TComboEdit)

TComboEdit::TComboEdit(TCustomComboBox* Combo) : TCustomEdit(nullptr), FCombo(Combo) {
  SetBorderStyle(bsNone);
  // The combo is the tab stop and hands the focus on in WMSetFocus, so Tab stops here once.
  SetTabStop(false);
  SetParent(Combo);
}

void TComboEdit::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_MOUSEWHEEL) {
    Message.Result = FCombo->Perform(Message.Msg, Message.WParam, Message.LParam);
    return;
  }
  inherited::Dispatch(Message);
}

void TComboEdit::KeyDown(WORD& Key, TShiftState Shift) {
  // The combo is asked first, so the arrow keys that move the selection do not reach the edit's
  // own handling.
  if (FCombo->HandleComboKey(Key, Shift)) {
    Key = 0;
    return;
  }
  inherited::KeyDown(Key, Shift);
}

void TComboEdit::WMKillFocus(TMessage& Message) {
  inherited::WMKillFocus(Message);
  HWND to(static_cast<std::uint32_t>(Message.WParam));
  if (!(FCombo->HandleAllocated() && FCombo->Handle() == to)) FCombo->CloseList(false);
  FCombo->Invalidate();
}

void TComboEdit::Change() {
  inherited::Change();
  // The combo itself is writing this text, so there is nothing to pass back and no event to raise.
  if (FCombo->FSyncing) return;
  FCombo->FSyncing = true;
  try {
    FCombo->SetText(Text());
  } catch (...) {
    FCombo->FSyncing = false;
    throw;
  }
  FCombo->FSyncing = false;
  // CMTextChanged skipped its lookup while FSyncing was set, so it is done here; typed text that
  // matches no item gives -1.
  FCombo->FItemIndex = FCombo->FItems->IndexOf(Text());
  FCombo->Change();
}
