// List boxes and combo boxes: TCustomListBox/TListBox (items, single or simple multiple
// selection, owner drawing, a vertical scroll bar when the items do not fit) and
// TCustomComboBox/TComboBox (an edit part or a fixed text, and a drop-down list in a topmost
// popup window).
#pragma once

#include <memory>
#include <vector>

#include "platform/base/StringList.h"
#include "platform/vcl/StdEdits.h"

#include "platform/base/ClashingMacrosOff.h"  // up to the end of this file

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw };
enum TOwnerDrawStateFlag {
  odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive,
  odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit
};
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;
using TDrawItemEvent = TEvent<void(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State)>;

class TCustomListBox : public TWinControl {
  SK_CLASS(TCustomListBox, TWinControl)
 public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;

  // The entries; Sorted keeps them in order (letter case ignored).
  TStrings* Items() const { return FItems.get(); }
  void SetItems(TStrings* Value) { FItems->Assign(Value); }
  int Count() const { return static_cast<int>(FEntries.size()); }
  void Clear() { FItems->Clear(); }
  // The selected item (with MultiSelect: the one with the focus rectangle), -1 for none.
  // Setting it from code raises no OnClick.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Value);
  // lbStandard: the font's line height; the owner-drawn styles: the value set.
  int ItemHeight();
  void SetItemHeight(int Value);
  TListBoxStyle Style() const { return FStyle; }
  void SetStyle(TListBoxStyle Value);
  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool Value);
  // Out of range: EListError "List index out of bounds (%d)".
  bool Selected(int Index) const;
  void SetSelected(int Index, bool Value);
  int SelCount() const;
  int TopIndex() const { return FTopIndex; }
  void SetTopIndex(int Value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  // The item under a client point; -1 when there is none and Existing, else the nearest.
  int ItemAtPos(const TPoint& Pos, bool Existing);
  TRect ItemRect(int Index);
  TCanvas* Canvas() const { return FCanvas.get(); }

  const TDrawItemEvent& OnDrawItem() const { return FOnDrawItem; }
  void SetOnDrawItem(const TDrawItemEvent& Value) { FOnDrawItem = Value; }

  void Dispatch(TMessage& Message) override;
  void Loaded() override;

 protected:
  // One entry with what the list and its descendants keep for it.
  struct TListEntry {
    String Text;
    TObject* Object = nullptr;
    bool Selected = false;
    int State = 0;  // the check list's check state
    bool Enabled = true;
  };
  friend class TListBoxStrings;

  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void PaintWindow(HDC DC) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  // The selected items' texts, one a line, to the clipboard (Ctrl+C, Ctrl+Insert).
  void CopySelectedItems();
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void BoundsChanged(bool SizeChanged) override;
  void WMSetFocus(TMessage& Message) override;
  void WMKillFocus(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  // Paints one item on Canvas (font, brush and colours already set for its state): OnDrawItem
  // when assigned, else the rectangle filled and the text 2 pixels in.
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  // Where an item's text part starts; the focus rectangle covers the item from there.
  virtual int ItemTextLeft() const { return 0; }
  // After the entries changed: the scroll bar, the selection kept in range, a repaint.
  virtual void ItemsChanged();
  // A selection the user made: the item becomes the selected one, OnClick when it changed.
  void SelectByUser(int Index);
  int VisibleCount();
  void UpdateScrollBar();
  // Keeps Index in view by moving TopIndex.
  void MakeVisible(int Index);

  std::vector<TListEntry> FEntries;

 private:
  void WMVScroll(TMessage& Message);
  void CheckIndex(int Index) const;
  int FindPrefix(char Key) const;

  std::unique_ptr<TStrings> FItems;
  std::unique_ptr<TControlCanvas> FCanvas;
  int FItemIndex = -1;
  int FItemHeight = 16;
  int FFontHeight = 16;  // the line height of Font, for lbStandard
  int FTopIndex = 0;
  TListBoxStyle FStyle = lbStandard;
  TBorderStyle FBorderStyle = bsSingle;
  bool FSorted = false;
  bool FMultiSelect = false;
  bool FTracking = false;  // the left button drags the selection
  TDrawItemEvent FOnDrawItem;
};

class TListBox : public TCustomListBox {
  SK_CLASS(TListBox, TCustomListBox)
 public:
  using TCustomListBox::TCustomListBox;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboEdit;
class TComboDropDown;

class TCustomComboBox : public TWinControl {
  SK_CLASS(TCustomComboBox, TWinControl)
 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  // csDropDown (and csSimple) have an edit part; the others show the selected item's text.
  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle Value);
  TStrings* Items() const { return FItems.get(); }
  void SetItems(TStrings* Value) { FItems->Assign(Value); }
  // Setting it from code puts the item's text into Text and raises no event.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Value);
  int DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int Value) { FDropDownCount = Value < 1 ? 1 : Value; }
  // The height of one line of the drop-down list (the font's line height unless set).
  int ItemHeight();
  void SetItemHeight(int Value) { FItemHeight = Value; }
  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value);

  bool DroppedDown() const { return FDroppedDown; }
  void SetDroppedDown(bool Value);
  // The popup list while it exists (for tests and the look of an open list), or null.
  TCustomListBox* DropDownList() const;
  // The edit part (csDropDown), or null.
  TCustomEdit* EditPart() const;
  void SelectAll();

  bool Focused() override;
  void Dispatch(TMessage& Message) override;
  void Loaded() override;

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
  const TNotifyEvent& OnSelect() const { return FOnSelect; }
  void SetOnSelect(const TNotifyEvent& Value) { FOnSelect = Value; }
  const TNotifyEvent& OnDropDown() const { return FOnDropDown; }
  void SetOnDropDown(const TNotifyEvent& Value) { FOnDropDown = Value; }
  const TNotifyEvent& OnCloseUp() const { return FOnCloseUp; }
  void SetOnCloseUp(const TNotifyEvent& Value) { FOnCloseUp = Value; }

 protected:
  friend class TComboEdit;
  friend class TComboDropDown;

  void CreateParams(TCreateParams& Params) override;
  void PaintWindow(HDC DC) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void BoundsChanged(bool SizeChanged) override;
  void WMSetFocus(TMessage& Message) override;
  void WMKillFocus(TMessage& Message) override;
  void CMTextChanged(TMessage& Message) override;
  void CMEnabledChanged(TMessage& Message) override;
  virtual void Change();
  // A selection the user made: OnSelect, or OnChange when there is no OnSelect.
  virtual void Select();
  virtual void DropDown();
  virtual void CloseUp();

  // Closes the list; with Accept the item highlighted in it becomes the selection.
  void CloseList(bool Accept);
  // The user picked Index (from the list or with the arrow keys while it is closed).
  void SelectByUser(int Index);
  // Keys of the combo and of its edit part; true when taken.
  bool HandleComboKey(WORD Key, TShiftState Shift);
  TRect ButtonRect();
  void PlaceEdit();
  void ItemsChanged();

 private:
  std::unique_ptr<TStringList> FItems;
  TComboEdit* FEdit = nullptr;  // a child control, freed with the combo
  std::unique_ptr<TComboDropDown> FList;
  TComboBoxStyle FStyle = csDropDown;
  int FItemIndex = -1;
  int FItemHeight = 0;  // 0: the font's
  int FDropDownCount = 8;
  int FMaxLength = 0;
  bool FSorted = false;
  bool FDroppedDown = false;
  bool FSyncing = false;  // Text and the edit part being brought in step
  TNotifyEvent FOnChange, FOnSelect, FOnDropDown, FOnCloseUp;
};

class TComboBox : public TCustomComboBox {
  SK_CLASS(TComboBox, TCustomComboBox)
 public:
  using TCustomComboBox::TCustomComboBox;
};

#include "platform/base/ClashingMacrosOn.h"
