// TCustomRadioGroup/TRadioGroup: the buttons made from Items, their layout in columns under
// the caption, and the checked line.
#include "platform/vcl/RadioGroup.h"

#include <algorithm>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/ControlText.h"

// Keeps a column of radio buttons in step with a list of lines and an index. A change of the list
// runs UpdateButtons, which matches the buttons to the lines and then lays them out; a user's
// click comes back through ButtonClicked and moves FItemIndex. FUpdating is set while the group
// itself checks buttons, so that their clicks are not taken for the user's. During loading the
// values are only stored, and Loaded builds the buttons from them.
SK_PUBLISH(TCustomRadioGroup) {
  p.Object("Items", &T::Items);
  p.Int("ItemIndex", &T::ItemIndex, &T::SetItemIndex, -1);
  p.Int("Columns", &T::Columns, &T::SetColumns, 1);
}
SK_CLASS_IMPL(TRadioGroup)

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner)
    : TCustomGroupBox(AOwner), FItems(std::make_unique<TStringList>()) {
  // The buttons are the group's own; nothing else is put into it.
  FControlStyle.Exclude(csAcceptsControls);
  FItems->SetOnChange([this](TObject*) { ItemsChanged(); });
}

TCustomRadioGroup::~TCustomRadioGroup() {
  FItems->SetOnChange(nullptr);
  // The buttons go with the window control's children; forget them first.
  for (TRadioButton* b : FButtons) b->SetOnClick(nullptr);
}

TRadioButton* TCustomRadioGroup::Buttons(int Index) const {
  if (Index < 0 || Index >= ButtonCount()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FButtons[static_cast<size_t>(Index)];
}

void TCustomRadioGroup::SetItemIndex(int Value) {
  if (ComponentState().Contains(csLoading)) {
    FItemIndex = Value;  // the lines may come later in the form text
    return;
  }
  // With three buttons 7 becomes 2; with none every value becomes -1.
  Value = std::clamp(Value, -1, ButtonCount() - 1);
  if (Value == FItemIndex) return;
  // SetChecked clicks the button, which would lead back into ButtonClicked; the group raises its
  // own single Click at the end instead.
  FUpdating = true;
  if (FItemIndex >= 0) FButtons[static_cast<size_t>(FItemIndex)]->SetChecked(false);
  FItemIndex = Value;
  if (Value >= 0) FButtons[static_cast<size_t>(Value)]->SetChecked(true);
  KeepReachable();
  FUpdating = false;
  Click();
}

void TCustomRadioGroup::SetColumns(int Value) {
  // At least one column, as ArrangeButtons divides by the count.
  Value = std::clamp(Value, 1, 16);
  if (Value == FColumns) return;
  FColumns = Value;
  ArrangeButtons();
  Invalidate();
}

void TCustomRadioGroup::Loaded() {
  inherited::Loaded();
  UpdateButtons();
}

void TCustomRadioGroup::ItemsChanged() {
  if (ComponentState().Contains(csLoading)) return;
  UpdateButtons();
}

// Existing buttons are reused and only the difference is deleted or created at the end, so a
// button belongs to a position and not to a text. No Click is raised, even if the index changes.
void TCustomRadioGroup::UpdateButtons() {
  FUpdating = true;
  while (ButtonCount() > FItems->Count()) {
    delete FButtons.back();
    FButtons.pop_back();
  }
  while (ButtonCount() < FItems->Count()) {
    auto* b = new TRadioButton(nullptr);
    b->SetOnClick([this](TObject* sender) { ButtonClicked(sender); });
    b->SetEnabled(Enabled());
    b->SetParent(this);
    FButtons.push_back(b);
  }
  // Index 4 becomes 2 when only three lines are left.
  FItemIndex = std::clamp(FItemIndex, -1, ButtonCount() - 1);
  for (int i = 0; i < ButtonCount(); ++i) {
    FButtons[static_cast<size_t>(i)]->SetCaption(FItems->Get(i));
    FButtons[static_cast<size_t>(i)]->SetChecked(i == FItemIndex);
  }
  // Must follow the SetChecked calls, which change the tab stops themselves.
  KeepReachable();
  FUpdating = false;
  ArrangeButtons();
}

void TCustomRadioGroup::ArrangeButtons() {
  // The empty case also keeps rows, a divisor below, from being zero.
  if (FButtons.empty() || ComponentState().Contains(csLoading)) return;
  // Rows share the height under the caption's line evenly; columns share the width.
  const int captionHeight = CaptionHeight();
  const int n = ButtonCount();
  // Rounded up: five buttons in two columns need three rows, so button 4 lands in column 1, row 1.
  const int rows = (n + FColumns - 1) / FColumns;
  const int room = std::max(0, FHeight - captionHeight - 5);
  const int rowHeight = room / rows;
  // Half of the pixels left over by the division go above the first row: 80 over 3 rows gives 26
  // each, 2 left and 1 on top.
  const int top = captionHeight + 1 + (room % rows) / 2;
  const int columnWidth = std::max(0, (FWidth - 10) / FColumns);
  for (int i = 0; i < n; ++i) {
    FButtons[static_cast<size_t>(i)]->SetBounds(8 + (i / rows) * columnWidth, top + (i % rows) * rowHeight,
                                                columnWidth, rowHeight);
  }
}

void TCustomRadioGroup::KeepReachable() {
  // Tab reaches the checked button, or the first one while no line is checked.
  for (TRadioButton* b : FButtons) b->SetTabStop(b->Checked());
  if (FItemIndex < 0 && !FButtons.empty()) FButtons.front()->SetTabStop(true);
}

// The clicked button has already unchecked its siblings, so only the index and the tab stops are
// left to update.
void TCustomRadioGroup::ButtonClicked(TObject* Sender) {
  if (FUpdating) return;
  auto it = std::find(FButtons.begin(), FButtons.end(), Sender);
  if (it == FButtons.end()) return;
  int index = static_cast<int>(it - FButtons.begin());
  if (index == FItemIndex) return;
  FItemIndex = index;
  KeepReachable();
  Click();
}

void TCustomRadioGroup::BoundsChanged(bool SizeChanged) {
  inherited::BoundsChanged(SizeChanged);
  if (SizeChanged) ArrangeButtons();
}

void TCustomRadioGroup::CMFontChanged(TMessage& Message) {
  inherited::CMFontChanged(Message);
  // The caption's height may differ in the new font, and the rows start below it.
  ArrangeButtons();
}

void TCustomRadioGroup::CMEnabledChanged(TMessage& Message) {
  inherited::CMEnabledChanged(Message);
  // Buttons made later take the state in UpdateButtons.
  for (TRadioButton* b : FButtons) b->SetEnabled(Enabled());
}

[[maybe_unused]] static const bool Registered =
    (RegisterClasses({TCustomRadioGroup::StaticClass(), TRadioGroup::StaticClass()}), true);
