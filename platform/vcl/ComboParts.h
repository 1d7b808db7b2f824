// The parts of a combo box: the borderless edit of csDropDown and the drop-down list, a
// topmost popup that follows the mouse while it holds the capture.
#pragma once

#include "platform/vcl/StdLists.h"

class TComboEdit : public TCustomEdit {
  SK_CLASS(TComboEdit, TCustomEdit)
 public:
  explicit TComboEdit(TCustomComboBox* Combo);
  // The wheel belongs to the combo.
  void Dispatch(TMessage& Message) override;

 protected:
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void WMKillFocus(TMessage& Message) override;
  void Change() override;

 private:
  TCustomComboBox* FCombo;
};

class TComboDropDown : public TCustomListBox {
  SK_CLASS(TComboDropDown, TCustomListBox)
 public:
  explicit TComboDropDown(TCustomComboBox* Combo);
  // Below the combo (above when it would leave the screen), DropDownCount lines high,
  // shown without taking the activation; takes the mouse capture.
  void Open();
  void Close();
  void WndProc(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;

 private:
  bool MouseMessage(TMessage& Message);

  TCustomComboBox* FCombo;
  bool FOpen = false;
  bool FScrolling = false;  // its own scroll bar holds the mouse for a moment
};
