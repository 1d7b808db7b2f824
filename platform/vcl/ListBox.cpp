// TCustomListBox and TListBox: the entries behind Items, selection, the scroll bar, and the
// properties of the form files.
#include <algorithm>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Publisher.h"
#include "platform/base/StrUtils.h"
#include "platform/user/ScrollBars.h"
#include "platform/vcl/EditPublish.h"
#include "platform/vcl/ListBoxItems.h"

// Holds the state of a list box: the entries, the current item, the first visible row and the row
// height, with the window styles and the scroll bar that follow from them. The string list in
// FItems edits FEntries directly and reports back through ItemsChanged, which pulls both indexes
// into range, updates the scroll bar and repaints. In single selection FItemIndex is the
// selection; with MultiSelect each entry carries its own mark and FItemIndex is just the current
// item. While the form loads, range checks on the indexes wait until Loaded.
SK_CLASS_IMPL(TCustomListBox)

namespace {
const TEnumNames ListBoxStyleNames = {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable", "lbVirtual",
                                      "lbVirtualOwnerDraw"};
}

SK_PUBLISH(TListBox) {
  PublishWindowedField(p);
  p.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, EditBorderStyleNames, bsSingle);
  p.Int("ItemHeight", &T::ItemHeight, &T::SetItemHeight, 16);
  p.Object("Items", &T::Items);
  p.Int("ItemIndex", &T::ItemIndex, &T::SetItemIndex, -1);
  p.Bool("MultiSelect", &T::MultiSelect, &T::SetMultiSelect, false);
  p.Bool("Sorted", &T::Sorted, &T::SetSorted, false);
  p.Enum("Style", &T::Style, &T::SetStyle, ListBoxStyleNames, lbStandard);
  p.Int("TopIndex", &T::TopIndex, &T::SetTopIndex, 0).Stored(false);
  p.Event("OnDrawItem", &T::OnDrawItem, &T::SetOnDrawItem);
}

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner),
      FItems(std::make_unique<TListBoxStrings>(this)),
      FCanvas(std::make_unique<TControlCanvas>(this)) {
  // A click (press and release inside) raises OnClick, as the selection notification does.
  FControlStyle = {csDoubleClicks, csClickEvents};
  SetBounds(0, 0, 121, 97);
  SetParentColor(false);
  SetColor(clWindow);
  SetTabStop(true);
  // Cached as the row height for lbStandard; CMFontChanged must refresh it whenever the font
  // changes.
  FFontHeight = FontLineHeight(Font());
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  Params.Style |= WS_VSCROLL;
  if (FBorderStyle == bsSingle) Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListBox::CreateWnd() {
  inherited::CreateWnd();
  // UpdateScrollBar does nothing without a handle, so changes made before the window existed reach
  // the scroll bar here.
  UpdateScrollBar();
}

void TCustomListBox::Loaded() {
  inherited::Loaded();
  // SetItemIndex takes values unchecked during loading, as the entries may not be there yet. For
  // an empty list the upper bound is -1, which gives no selection.
  FItemIndex = std::clamp(FItemIndex, -1, Count() - 1);
  ItemsChanged();
}

void TCustomListBox::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Format("List index out of bounds (%d)", Index));
}

void TCustomListBox::SetItemIndex(int Value) {
  if (!ComponentState().Contains(csLoading)) Value = std::clamp(Value, -1, Count() - 1);
  if (FItemIndex == Value) return;
  // The item is added to the marked ones; marks on other entries stay.
  if (FMultiSelect && Value >= 0 && Value < Count()) FEntries[Value].Selected = true;
  FItemIndex = Value;
  if (Value >= 0 && Value < Count()) MakeVisible(Value);
  Invalidate();
}

int TCustomListBox::ItemHeight() {
  // At least 1, because VisibleCount and ItemAtPos divide by the row height; SetItemHeight refuses
  // zero and negative values for the same reason.
  if (FStyle == lbStandard) return std::max(1, FFontHeight);
  return FItemHeight;
}

void TCustomListBox::SetItemHeight(int Value) {
  if (Value <= 0 || FItemHeight == Value) return;
  FItemHeight = Value;
  ItemsChanged();
}

void TCustomListBox::SetStyle(TListBoxStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  ItemsChanged();
}

void TCustomListBox::SetSorted(bool Value) {
  if (FSorted == Value) return;
  FSorted = Value;
  // The cast relies on the constructor having filled FItems with a TListBoxStrings. Turning Sorted
  // off leaves the entries in their present order.
  if (Value) static_cast<TListBoxStrings*>(FItems.get())->Resort();
}

void TCustomListBox::SetMultiSelect(bool Value) {
  if (FMultiSelect == Value) return;
  FMultiSelect = Value;
  // Marks are dropped in both directions, so none from an earlier multiple selection reappear
  // later; FItemIndex is kept.
  for (TListEntry& e : FEntries) e.Selected = false;
  Invalidate();
}

bool TCustomListBox::Selected(int Index) const {
  CheckIndex(Index);
  return FMultiSelect ? FEntries[Index].Selected : Index == FItemIndex;
}

// In single selection, clearing an item that is not the current one changes nothing. Unlike
// SetItemIndex, this does not scroll to the item.
void TCustomListBox::SetSelected(int Index, bool Value) {
  CheckIndex(Index);
  if (FMultiSelect) {
    FEntries[Index].Selected = Value;
  } else if (Value) {
    FItemIndex = Index;
  } else if (FItemIndex == Index) {
    FItemIndex = -1;
  }
  Invalidate();
}

int TCustomListBox::SelCount() const {
  if (!FMultiSelect) return FItemIndex >= 0 ? 1 : 0;
  return static_cast<int>(std::count_if(FEntries.begin(), FEntries.end(), [](const TListEntry& e) { return e.Selected; }));
}

// Counts whole rows only: 93 pixels with rows of 13 give 7. The minimum of 1 keeps paging moving
// in a very low control.
int TCustomListBox::VisibleCount() { return std::max(1, ClientHeight() / ItemHeight()); }

void TCustomListBox::SetTopIndex(int Value) {
  // The last page stays full: with 20 items and 7 visible the top index goes no higher than 13.
  Value = std::clamp(Value, 0, std::max(0, Count() - VisibleCount()));
  if (FTopIndex == Value) return;
  FTopIndex = Value;
  UpdateScrollBar();
  Invalidate();
}

void TCustomListBox::MakeVisible(int Index) {
  // Scrolls no further than needed: with top 0 and 7 rows visible, item 9 gives top 3, which puts
  // it on the last row.
  if (Index < FTopIndex) SetTopIndex(Index);
  else if (Index >= FTopIndex + VisibleCount()) SetTopIndex(Index - VisibleCount() + 1);
}

void TCustomListBox::UpdateScrollBar() {
  if (!HandleAllocated()) return;
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  // nMax is the last index, not the count. The highest thumb position is nMax - nPage + 1, so 20
  // items with 7 visible give 19 - 7 + 1 = 13, the same limit as in SetTopIndex.
  si.nMax = std::max(0, Count() - 1);
  si.nPage = static_cast<UINT>(VisibleCount());
  si.nPos = FTopIndex;
  SetScrollInfo(FHandle, SB_VERT, &si, TRUE);
}

void TCustomListBox::ItemsChanged() {
  if (ComponentState().Contains(csLoading)) return;
  FItemIndex = std::clamp(FItemIndex, -1, Count() - 1);
  FTopIndex = std::clamp(FTopIndex, 0, std::max(0, Count() - VisibleCount()));
  UpdateScrollBar();
  Invalidate();
}

void TCustomListBox::SetBorderStyle(TBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  // The border is a window style read in CreateParams, so an existing window has to be made again.
  if (HandleAllocated()) RecreateWnd();
}

int TCustomListBox::ItemAtPos(const TPoint& Pos, bool Existing) {
  // Negative Y is handled apart because division rounds toward zero and would give the top row for
  // -5. With top 3 and rows of 13, Y = 30 gives item 5.
  int i = FTopIndex + (Pos.Y >= 0 ? Pos.Y / ItemHeight() : -1);
  bool inside = Pos.X >= 0 && Pos.X < ClientWidth() && Pos.Y >= 0 && i < Count();
  if (Existing) return inside ? i : -1;
  // Gives the nearest item instead of -1, and needs at least one entry, since the bounds of the
  // clamp would cross otherwise.
  return std::clamp(i, 0, Count() - 1);
}

TRect TCustomListBox::ItemRect(int Index) {
  int h = ItemHeight();
  return Rect(0, (Index - FTopIndex) * h, ClientWidth(), (Index - FTopIndex + 1) * h);
}

void TCustomListBox::BoundsChanged(bool SizeChanged) {
  inherited::BoundsChanged(SizeChanged);
  if (SizeChanged) ItemsChanged();
}

void TCustomListBox::CMFontChanged(TMessage& Message) {
  inherited::CMFontChanged(Message);
  FFontHeight = FontLineHeight(Font());
  ItemsChanged();
}

void TCustomListBox::WMSetFocus(TMessage& Message) {
  inherited::WMSetFocus(Message);
  Invalidate();
}

void TCustomListBox::WMKillFocus(TMessage& Message) {
  inherited::WMKillFocus(Message);
  // Ends a drag selection when the focus is lost, so later mouse moves do not carry it on.
  FTracking = false;
  Invalidate();
}

[[maybe_unused]] static const bool Registered = (RegisterClasses({TListBox::StaticClass()}), true);
