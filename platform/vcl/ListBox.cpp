// TCustomListBox and TListBox: the entries behind Items, selection, the scroll bar, and the
// properties of the form files.
#include <algorithm>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Publisher.h"
#include "platform/base/StrUtils.h"
#include "platform/user/ScrollBars.h"
#include "platform/vcl/EditPublish.h"
#include "platform/vcl/StdLists.h"

// Items of a list box: its entries, read and changed in place, in order when Sorted.
class TListBoxStrings : public TStrings {
 public:
  explicit TListBoxStrings(TCustomListBox* List) : FList(List) {}

  int Count() const override { return FList->Count(); }
  String Get(int Index) const override { return Entry(Index).Text; }
  void Put(int Index, const String& S) override {
    if (FList->FSorted) {
      // A new text may belong elsewhere: take the entry out and add it again.
      TCustomListBox::TListEntry e = Entry(Index);
      e.Text = S;
      bool wasSelected = FList->FItemIndex == Index;
      Delete(Index);
      int at = Place(S);
      Insert(at, e);
      if (wasSelected) FList->FItemIndex = at;
      Changed();
      return;
    }
    Entry(Index).Text = S;
    Changed();
  }
  TObject* GetObject(int Index) const override { return Entry(Index).Object; }
  void PutObject(int Index, TObject* AObject) override { Entry(Index).Object = AObject; }
  int Add(const String& S) override { return AddObject(S, nullptr); }
  int AddObject(const String& S, TObject* AObject) override {
    int at = FList->FSorted ? Place(S) : Count();
    TCustomListBox::TListEntry e;
    e.Text = S;
    e.Object = AObject;
    Insert(at, e);
    Changed();
    return at;
  }
  void Insert(int Index, const String& S) override {
    if (FList->FSorted) Error("Operation not allowed on sorted list", 0);
    if (Index < 0 || Index > Count()) Error("List index out of bounds (%d)", Index);
    TCustomListBox::TListEntry e;
    e.Text = S;
    Insert(Index, e);
    Changed();
  }
  void Delete(int Index) override {
    Entry(Index);
    FList->FEntries.erase(FList->FEntries.begin() + Index);
    int& sel = FList->FItemIndex;
    if (sel == Index) sel = -1;
    else if (sel > Index) --sel;
    Changed();
  }
  void Clear() override {
    FList->FEntries.clear();
    FList->FItemIndex = -1;
    Changed();
  }
  void Resort() {
    std::stable_sort(FList->FEntries.begin(), FList->FEntries.end(),
                     [](const auto& a, const auto& b) { return CompareText(a.Text, b.Text) < 0; });
    Changed();
  }

 protected:
  void SetUpdateState(bool Updating) override {
    if (!Updating) FList->ItemsChanged();
  }

 private:
  TCustomListBox::TListEntry& Entry(int Index) const {
    if (Index < 0 || Index >= Count()) Error("List index out of bounds (%d)", Index);
    return FList->FEntries[Index];
  }
  int Place(const String& S) const {
    auto it = std::upper_bound(FList->FEntries.begin(), FList->FEntries.end(), S,
                               [](const String& s, const auto& e) { return CompareText(s, e.Text) < 0; });
    return static_cast<int>(it - FList->FEntries.begin());
  }
  void Insert(int Index, const TCustomListBox::TListEntry& e) {
    FList->FEntries.insert(FList->FEntries.begin() + Index, e);
    if (FList->FItemIndex >= Index) ++FList->FItemIndex;
  }
  void Changed() {
    if (UpdateCount() == 0) FList->ItemsChanged();
  }

  TCustomListBox* FList;
};

SK_CLASS_IMPL(TCustomListBox)

namespace {
const TEnumNames ListBoxStyleNames = {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable", "lbVirtual",
                                      "lbVirtualOwnerDraw"};
}

SK_PUBLISH(TListBox) {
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
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  Params.Style |= WS_VSCROLL;
  if (FBorderStyle == bsSingle) Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListBox::CreateWnd() {
  inherited::CreateWnd();
  UpdateScrollBar();
}

void TCustomListBox::Loaded() {
  inherited::Loaded();
  FItemIndex = std::clamp(FItemIndex, -1, Count() - 1);
  ItemsChanged();
}

void TCustomListBox::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Format("List index out of bounds (%d)", Index));
}

void TCustomListBox::SetItemIndex(int Value) {
  if (!ComponentState().Contains(csLoading)) Value = std::clamp(Value, -1, Count() - 1);
  if (FItemIndex == Value) return;
  if (FMultiSelect && Value >= 0 && Value < Count()) FEntries[Value].Selected = true;
  FItemIndex = Value;
  if (Value >= 0 && Value < Count()) MakeVisible(Value);
  Invalidate();
}

int TCustomListBox::ItemHeight() {
  if (FStyle == lbStandard) return std::max(1, FontLineHeight(Font()->Handle()));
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
  if (Value) static_cast<TListBoxStrings*>(FItems.get())->Resort();
}

void TCustomListBox::SetMultiSelect(bool Value) {
  if (FMultiSelect == Value) return;
  FMultiSelect = Value;
  for (TListEntry& e : FEntries) e.Selected = false;
  Invalidate();
}

bool TCustomListBox::Selected(int Index) const {
  CheckIndex(Index);
  return FMultiSelect ? FEntries[Index].Selected : Index == FItemIndex;
}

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

int TCustomListBox::VisibleCount() { return std::max(1, ClientHeight() / ItemHeight()); }

void TCustomListBox::SetTopIndex(int Value) {
  Value = std::clamp(Value, 0, std::max(0, Count() - VisibleCount()));
  if (FTopIndex == Value) return;
  FTopIndex = Value;
  UpdateScrollBar();
  Invalidate();
}

void TCustomListBox::MakeVisible(int Index) {
  if (Index < FTopIndex) SetTopIndex(Index);
  else if (Index >= FTopIndex + VisibleCount()) SetTopIndex(Index - VisibleCount() + 1);
}

void TCustomListBox::UpdateScrollBar() {
  if (!HandleAllocated()) return;
  SCROLLINFO si;
  si.fMask = SIF_ALL;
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
  if (HandleAllocated()) RecreateWnd();
}

int TCustomListBox::ItemAtPos(const TPoint& Pos, bool Existing) {
  int i = FTopIndex + (Pos.Y >= 0 ? Pos.Y / ItemHeight() : -1);
  bool inside = Pos.X >= 0 && Pos.X < ClientWidth() && Pos.Y >= 0 && i < Count();
  if (Existing) return inside ? i : -1;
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
  ItemsChanged();
}

void TCustomListBox::WMSetFocus(TMessage& Message) {
  inherited::WMSetFocus(Message);
  Invalidate();
}

void TCustomListBox::WMKillFocus(TMessage& Message) {
  inherited::WMKillFocus(Message);
  FTracking = false;
  Invalidate();
}

[[maybe_unused]] static const bool Registered = (RegisterClasses({TListBox::StaticClass()}), true);
