// TCustomRadioGroup/TRadioGroup: a group box with one radio button per line of Items, laid
// out in columns, and ItemIndex for the checked one.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/StringList.h"
#include "platform/vcl/StdCtrls.h"

class TCustomRadioGroup : public TCustomGroupBox {
  SK_CLASS(TCustomRadioGroup, TCustomGroupBox)
 public:
  explicit TCustomRadioGroup(TComponent* AOwner);
  ~TCustomRadioGroup() override;

  // One radio button per line; changing the lines rebuilds the buttons.
  TStrings* Items() const { return FItems.get(); }
  void SetItems(TStrings* Value) { FItems->Assign(Value); }
  // The checked line, -1 for none; values beyond the lines are clamped. A change (by the user
  // or by code, not while loading) raises OnClick.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Value);
  // 1 to 16 columns, filled top to bottom, then left to right.
  int Columns() const { return FColumns; }
  void SetColumns(int Value);
  // The radio button of a line (created by the group, not streamed).
  TRadioButton* Buttons(int Index) const;
  int ButtonCount() const { return static_cast<int>(FButtons.size()); }

  void Loaded() override;
  // Only the group's own buttons live inside it: none is streamed.
  void GetChildren(TGetChildProc, TComponent*) override {}

 protected:
  void BoundsChanged(bool SizeChanged) override;
  void CMFontChanged(TMessage& Message) override;
  void CMEnabledChanged(TMessage& Message) override;

 private:
  void ItemsChanged();
  // Makes as many buttons as lines, with the lines' captions, and checks ItemIndex's.
  void UpdateButtons();
  void ArrangeButtons();
  void KeepReachable();
  void ButtonClicked(TObject* Sender);

  std::unique_ptr<TStringList> FItems;
  std::vector<TRadioButton*> FButtons;
  int FItemIndex = -1;
  int FColumns = 1;
  bool FUpdating = false;  // the group changes its buttons: their clicks are not the user's
};

class TRadioGroup : public TCustomRadioGroup {
  SK_CLASS(TRadioGroup, TCustomRadioGroup)
 public:
  using TCustomRadioGroup::TCustomRadioGroup;
};
