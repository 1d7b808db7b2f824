// TCustomComboBox and TComboBox: items, selection and text kept in step with the edit part,
// the classic look (sunken field, the drop-down button), opening and closing the list.
#include <algorithm>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/vcl/ComboParts.h"
#include "platform/vcl/EditPublish.h"

// Keeps a combo box's item index, text and edit part in step, and paints the field and its button.
// SetItemIndex writes the item's text, while a text set directly arrives in CMTextChanged, which
// looks the index up again. FSyncing marks the changes the combo makes itself, so that they do not
// echo between it and the edit part. The user's choices go through SelectByUser, which adds the
// events. SetDroppedDown opens the list and CloseList closes it.
SK_CLASS_IMPL(TCustomComboBox)

namespace {
const TEnumNames ComboStyleNames = {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
                                    "csOwnerDrawVariable"};
}  // namespace

SK_PUBLISH(TComboBox) {
  PublishWindowedField(p);
  p.Enum("Style", &T::Style, &T::SetStyle, ComboStyleNames, csDropDown);
  p.Int("DropDownCount", &T::DropDownCount, &T::SetDropDownCount, 8);
  p.Int("ItemHeight", &T::ItemHeight, &T::SetItemHeight, 16);
  p.Object("Items", &T::Items);
  p.Int("ItemIndex", &T::ItemIndex, &T::SetItemIndex, -1);
  p.Int("MaxLength", &T::MaxLength, &T::SetMaxLength, 0);
  p.Bool("Sorted", &T::Sorted, &T::SetSorted, false);
  p.String("Text", &T::Text, &T::SetText, "");
  p.Event("OnChange", &T::OnChange, &T::SetOnChange);
  p.Event("OnSelect", &T::OnSelect, &T::SetOnSelect);
  p.Event("OnDropDown", &T::OnDropDown, &T::SetOnDropDown);
  p.Event("OnCloseUp", &T::OnCloseUp, &T::SetOnCloseUp);
}

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TWinControl(AOwner), FItems(std::make_unique<TStringList>()) {
  FControlStyle = {csDoubleClicks};
  SetBounds(0, 0, 145, 21);
  SetParentColor(false);
  SetColor(clWindow);
  SetTabStop(true);
  // Any change to the items comes back through ItemsChanged, which repairs the index and closes an
  // open list.
  FItems->SetOnChange([this](TObject*) { ItemsChanged(); });
  FEdit = new TComboEdit(this);
  PlaceEdit();
}

TCustomComboBox::~TCustomComboBox() {
  Destroying();
  // With the flag cleared, a CloseList caused by the edit part losing focus returns at once, so
  // teardown raises no OnCloseUp.
  FDroppedDown = false;
  delete FEdit;
  FEdit = nullptr;
  FList.reset();
}

void TCustomComboBox::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  Params.ExStyle |= WS_EX_CLIENTEDGE;
}

TCustomListBox* TCustomComboBox::DropDownList() const { return FList.get(); }
TCustomEdit* TCustomComboBox::EditPart() const { return FEdit; }

bool TCustomComboBox::Focused() { return inherited::Focused() || (FEdit && FEdit->Focused()); }

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  // The other styles, the owner-drawn ones included, have no edit part; PaintWindow draws their
  // text.
  bool wantsEdit = Value == csDropDown || Value == csSimple;
  if (wantsEdit && !FEdit) {
    FEdit = new TComboEdit(this);
    // Keeps TComboEdit::Change from writing the text back and raising OnChange for a mere change
    // of style.
    FSyncing = true;
    FEdit->SetText(FText);
    FSyncing = false;
    PlaceEdit();
  } else if (!wantsEdit && FEdit) {
    delete FEdit;
    FEdit = nullptr;
  }
  Invalidate();
}

void TCustomComboBox::SetItemIndex(int Value) {
  // While loading, the items may not be there yet: clamping 3 against an empty list would give -1.
  // The raw value is kept and Loaded applies it.
  if (!ComponentState().Contains(csLoading)) Value = std::clamp(Value, -1, FItems->Count() - 1);
  FItemIndex = Value;
  if (Value < 0 || Value >= FItems->Count()) {
    // Only a pure list loses its text here; with an edit part, text that matches no item may stay.
    if (FStyle == csDropDownList && !ComponentState().Contains(csLoading)) SetText("");
    Invalidate();
    return;
  }
  // Makes CMTextChanged return before its lookup, which could settle on an earlier item with the
  // same text: with A, B, A, index 2 would turn into 0. The edit part must therefore be set here
  // explicitly.
  FSyncing = true;
  try {
    SetText(FItems->Strings(Value));
    if (FEdit) FEdit->SetText(FText);
  } catch (...) {
    FSyncing = false;
    throw;
  }
  FSyncing = false;
  Invalidate();
}

int TCustomComboBox::ItemHeight() { return FItemHeight > 0 ? FItemHeight : FontLineHeight(Font()); }

void TCustomComboBox::SetSorted(bool Value) {
  FSorted = Value;
  FItems->SetSorted(Value);
}

void TCustomComboBox::SetMaxLength(int Value) {
  FMaxLength = std::max(0, Value);
  if (FEdit) FEdit->SetMaxLength(FMaxLength);
}

void TCustomComboBox::SelectAll() {
  if (FEdit) FEdit->SelectAll();
}

void TCustomComboBox::Loaded() {
  inherited::Loaded();
  // A loaded index wins over a loaded text; the text only determines the index when none was
  // given.
  if (FItemIndex >= 0)
    SetItemIndex(FItemIndex);
  else if (!FText.empty())
    FItemIndex = FItems->IndexOf(FText);
}

void TCustomComboBox::ItemsChanged() {
  if (ComponentState().Contains(csLoading)) return;
  // If five items shrink to four, index 4 becomes 3; an emptied list gives -1.
  FItemIndex = std::clamp(FItemIndex, -1, FItems->Count() - 1);
  if (FDroppedDown) CloseList(false);
  Invalidate();
}

void TCustomComboBox::CMTextChanged(TMessage& Message) {
  inherited::CMTextChanged(Message);
  if (FSyncing) return;
  if (FEdit) {
    FSyncing = true;
    FEdit->SetText(FText);
    FSyncing = false;
  }
  FItemIndex = FItems->IndexOf(FText);
  // A list without an edit part shows only its items' texts.
  if (FStyle == csDropDownList && FItemIndex < 0 && !ComponentState().Contains(csLoading)) FText.clear();
}

void TCustomComboBox::CMEnabledChanged(TMessage& Message) {
  inherited::CMEnabledChanged(Message);
  if (FEdit) FEdit->SetEnabled(Enabled());
  if (!Enabled()) CloseList(false);
  Invalidate();
}

void TCustomComboBox::Change() {
  if (ComponentState().Contains(csLoading)) return;
  if (FOnChange) FOnChange(this);
}

// OnSelect takes the place of OnChange: with a handler assigned, Change is not called for the
// user's selection.
void TCustomComboBox::Select() {
  if (FOnSelect)
    FOnSelect(this);
  else
    Change();
}

void TCustomComboBox::DropDown() {
  if (FOnDropDown) FOnDropDown(this);
}

void TCustomComboBox::CloseUp() {
  if (FOnCloseUp) FOnCloseUp(this);
}

void TCustomComboBox::SelectByUser(int Index) {
  // Choosing the item that is already selected raises no events.
  if (Index < 0 || Index >= FItems->Count() || Index == FItemIndex) return;
  // Index and text are in place before Click and Select, so handlers see the new selection.
  SetItemIndex(Index);
  if (FEdit) FEdit->SelectAll();
  Click();
  Select();
}

void TCustomComboBox::SetDroppedDown(bool Value) {
  if (Value == FDroppedDown) return;
  if (!Value) {
    CloseList(false);
    return;
  }
  // Raised before the list opens and while FDroppedDown is still false, so a handler can fill the
  // items without ItemsChanged trying to close the list.
  DropDown();
  if (!FList) FList = std::make_unique<TComboDropDown>(this);
  FDroppedDown = true;
  FList->Open();
  Invalidate();
}

void TCustomComboBox::CloseList(bool Accept) {
  if (!FDroppedDown) return;
  // Cleared before the list is closed, so that a nested call, such as one from a focus change,
  // stops at the test above.
  FDroppedDown = false;
  int chosen = FList->ItemIndex();
  FList->Close();
  Invalidate();
  // The selection events come before OnCloseUp, whose handler thus finds the accepted item in
  // place.
  if (Accept) SelectByUser(chosen);
  if (FEdit) FEdit->SelectAll();
  CloseUp();
}

TRect TCustomComboBox::ButtonRect() {
  TRect c = ClientRect();
  // In a client area narrower than the button, the button shrinks to fit instead of starting left
  // of it.
  return Rect(std::max(c.Left, c.Right - GetSystemMetrics(SM_CXVSCROLL)), c.Top, c.Right, c.Bottom);
}

void TCustomComboBox::PlaceEdit() {
  if (!FEdit) return;
  TRect c = ClientRect();
  // Leaves one pixel free all round: with a client width of 141 and a button of 17, the button
  // starts at 124 and the edit part covers 1 to 123.
  FEdit->SetBounds(1, 1, std::max(0, ButtonRect().Left - 2), std::max(0, c.Height() - 2));
}

void TCustomComboBox::BoundsChanged(bool SizeChanged) {
  inherited::BoundsChanged(SizeChanged);
  if (SizeChanged) PlaceEdit();
}

void TCustomComboBox::PaintWindow(HDC DC) {
  TRect c = ClientRect();
  FillRect(DC, &c, Enabled() ? Brush()->Handle() : GetSysColorBrush(COLOR_BTNFACE));
  TRect button = ButtonRect();
  if (!FEdit) {
    TRect text = Rect(c.Left + 1, c.Top + 1, button.Left - 1, c.Bottom - 1);
    // While the list is open the field is drawn without the highlight.
    bool highlight = Focused() && !FDroppedDown && Enabled();
    if (highlight) FillRect(DC, &text, GetSysColorBrush(COLOR_HIGHLIGHT));
    SelectObject(DC, Font()->Handle());
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, !Enabled() ? GetSysColor(COLOR_GRAYTEXT)
                                : highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ColorToRGB(Font()->Color()));
    TRect t = Rect(text.Left + 2, text.Top, text.Right, text.Bottom);
    DrawTextW(DC, FText, -1, &t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (highlight) DrawFocusRect(DC, &text);
  }
  UINT state = DFCS_SCROLLCOMBOBOX | (FDroppedDown ? UINT(DFCS_PUSHED) : 0u) | (Enabled() ? 0u : UINT(DFCS_INACTIVE));
  DrawFrameControl(DC, &button, DFC_SCROLL, state);
}

void TCustomComboBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      // With the list open the combo asks for all keys, so that Return and Escape reach
      // HandleComboKey instead of the dialog.
      Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (FDroppedDown ? DLGC_WANTALLKEYS : 0);
      return;
    // The high word is a signed distance, 120 per notch: one notch up moves index 3 to 2, one down
    // to 4.
    case WM_MOUSEWHEEL:
      // Open: the list scrolls; closed: the selection steps, as with the arrow keys.
      if (FDroppedDown)
        FList->Perform(Message.Msg, Message.WParam, Message.LParam);
      else if (FItems->Count() > 0)
        SelectByUser(std::clamp(FItemIndex - static_cast<short>(HIWORD(Message.WParam)) / 120, 0, FItems->Count() - 1));
      return;
    default: inherited::Dispatch(Message);
  }
}

[[maybe_unused]] static const bool Registered = (RegisterClasses({TComboBox::StaticClass()}), true);
