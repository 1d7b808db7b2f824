// TCheckListBox: a list box with a check box before every item (checked, unchecked or grayed,
// and items that can be turned off), toggled by a click on the box or by Space.
#pragma once

#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StdLists.h"

#include "platform/base/ClashingMacrosOff.h"  // up to the end of this file

class TCheckListBox : public TCustomListBox {
  SK_CLASS(TCheckListBox, TCustomListBox)
 public:
  using TCustomListBox::TCustomListBox;

  // Out of range: EListError "List index out of bounds (%d)". Setting from code raises no
  // OnClickCheck.
  bool Checked(int Index) const { return State(Index) == cbChecked; }
  void SetChecked(int Index, bool Value) { SetState(Index, Value ? cbChecked : cbUnchecked); }
  TCheckBoxState State(int Index) const;
  void SetState(int Index, TCheckBoxState Value);
  // A disabled item shows greyed and keeps its state under clicks and Space.
  bool ItemEnabled(int Index) const;
  void SetItemEnabled(int Index, bool Value);
  // Clicks then step through grayed as well: unchecked, grayed, checked.
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
  // The width of the box column in front of the texts.
  static int CheckWidth() { return 13 + 2; }

  const TNotifyEvent& OnClickCheck() const { return FOnClickCheck; }
  void SetOnClickCheck(const TNotifyEvent& Value) { FOnClickCheck = Value; }

 protected:
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
  int ItemTextLeft() const override { return CheckWidth(); }
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  // The user's toggle of an item: the next state, then OnClickCheck.
  void ToggleClickCheck(int Index);
  virtual void ClickCheck();

 private:
  TListEntry& Entry(int Index);
  const TListEntry& Entry(int Index) const;

  bool FAllowGrayed = false;
  TNotifyEvent FOnClickCheck;
};

#include "platform/base/ClashingMacrosOn.h"
