// Tabbed controls in the classic look: TCustomTabControl (a row of raised tabs over a framed
// page, the selected tab larger and joined to the frame), TTabControl (tabs from a string
// list), and TPageControl with its TTabSheet pages, of which only the active one shows.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/StringList.h"
#include "platform/vcl/Controls.h"

class TCustomImageList;

using TTabChangingEvent = TEvent<void(TObject* Sender, bool& AllowChange)>;

class TCustomTabControl : public TCustomControl {
  SK_CLASS(TCustomTabControl, TCustomControl)
 public:
  explicit TCustomTabControl(TComponent* AOwner);
  ~TCustomTabControl() override;

  // The area inside the frame that the page's content (aligned children) takes.
  TRect DisplayRect();
  // The tab under a client point, or -1.
  int IndexOfTabAt(int X, int Y);
  // Where tab Index sits when not selected (the selected tab grows around it); left of the
  // control when the row is scrolled past it.
  TRect TabRect(int Index);
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* Value);

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
  const TTabChangingEvent& OnChanging() const { return FOnChanging; }
  void SetOnChanging(const TTabChangingEvent& Value) { FOnChanging = Value; }

 protected:
  // The captions (with & accelerators) and, for a page control, the sheets as objects.
  TStrings* Tabs() const { return FTabs.get(); }
  void SetTabs(TStrings* Value) { FTabs->Assign(Value); }
  // The selected tab, -1 for none; setting it from code raises no events.
  int TabIndex() const { return FTabIndex; }
  void SetTabIndex(int Value);
  // The user's change of tab: OnChanging may refuse it; OnChange follows it.
  virtual bool CanChange();
  virtual void Change();
  // Selects another tab as the user does: asks CanChange, then calls Change.
  void SelectTab(int Index);
  // The image drawn on tab Index (the tab's own index unless a subclass says otherwise).
  virtual int GetImageIndex(int Index) { return Index; }

  void AdjustClientRect(TRect& Rect) override;
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void Dispatch(TMessage& Message) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Loaded() override;
  void CMFontChanged(TMessage& Message) override;

 private:
  // The unselected rectangles of all tabs (those scrolled off to the left lie left of the
  // control), the height of the tab row, and the scroll arrows shown when the tabs do not
  // fit: tabs show left of ArrowsLeft only.
  struct TLayout {
    std::vector<TRect> Tabs;
    int RowHeight = 0;
    bool Arrows = false;
    int ArrowsLeft = 0;
    TRect LeftArrow, RightArrow;
    // Whether tab Index lies wholly in view.
    bool Shows(size_t Index) const;
    // Whether the row can scroll further to the right.
    bool CanScrollRight() const { return Arrows && !Tabs.empty() && Tabs.back().Right > ArrowsLeft; }
  };
  TLayout Layout();
  // Shows the arrows at the right end of the tab row when the tabs do not fit, and moves the
  // tabs left by those scrolled out of view.
  void PlaceArrows(TLayout& Layout);
  // Scrolls the tab row by Delta tabs within its reach.
  void ScrollTabs(int Delta);
  // Scrolls the tab row until tab Index shows.
  void ScrollToTab(int Index);
  // A press on a scroll arrow: true when it was on one.
  bool ArrowClicked(const TLayout& Layout, int X, int Y);
  void PaintArrows(TCanvas* Canvas, const TLayout& Layout);
  void TabsChanged();
  void PaintTab(TCanvas* Canvas, int Index, TRect R, bool Selected);
  // Space between a tab's outline and its content, and between an image and the caption
  // (6 and 3 pixels at 96 dots per inch, grown with the screen's density).
  static int TabPadding();
  static int ImageGap();
  // How far the selected tab grows left, right and up beyond its place (2 pixels at 96).
  static int SelectedGrowth();
  void PaintFrame(TCanvas* Canvas, const TRect& R);

  std::unique_ptr<TStringList> FTabs;
  int FTabIndex = -1;
  int FFirstTab = 0;  // the first tab in view when the row is scrolled
  TCustomImageList* FImages = nullptr;
  TNotifyEvent FOnChange;
  TTabChangingEvent FOnChanging;
};

class TTabControl : public TCustomTabControl {
  SK_CLASS(TTabControl, TCustomTabControl)
 public:
  explicit TTabControl(TComponent* AOwner);
  using TCustomTabControl::SetTabIndex;
  using TCustomTabControl::SetTabs;
  using TCustomTabControl::TabIndex;
  using TCustomTabControl::Tabs;
};

class TPageControl;

class TTabSheet : public TWinControl {
  SK_CLASS(TTabSheet, TWinControl)
 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;

  // The page control whose page this is: the sheet's parent when that is a page control.
  TPageControl* PageControl() const { return FPageControl; }
  void SetPageControl(TPageControl* Value);
  void SetParent(TWinControl* AParent) override;
  // The position among the page control's pages; -1 without one.
  int PageIndex() const;
  void SetPageIndex(int Value);
  // The index of the sheet's tab among the visible tabs, -1 when its tab is hidden.
  int TabIndex() const;
  bool TabVisible() const { return FTabVisible; }
  void SetTabVisible(bool Value);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int Value);

 protected:
  void CMTextChanged(TMessage& Message) override;

 private:
  friend class TPageControl;
  TPageControl* FPageControl = nullptr;
  bool FTabVisible = true;
  int FImageIndex = 0;
};

class TPageControl : public TCustomTabControl {
  SK_CLASS(TPageControl, TCustomTabControl)
 public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(FPages.size()); }
  // EListError for an index out of range.
  TTabSheet* Pages(int Index) const;
  TTabSheet* ActivePage() const { return FActivePage; }
  // Shows Page (one of this control's pages, or null for none) and hides the one before.
  void SetActivePage(TTabSheet* Page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int Value);
  // The next (or previous) page after CurPage, wrapping around; with CheckTabVisible only
  // pages whose tab shows. Null when there is none.
  TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible);
  // Moves to the next page as a click on its tab does (OnChanging, then OnChange).
  void SelectNextPage(bool GoForward);

  void GetChildren(TGetChildProc Proc, TComponent* Root) override;

 protected:
  void Change() override;
  int GetImageIndex(int Index) override;
  void CMDialogKey(TMessage& Message) override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* Page);
  void RemovePage(TTabSheet* Page);
  void MovePage(TTabSheet* Page, int NewIndex);
  // Rebuilds the tabs from the pages whose tab shows and selects the active page's tab.
  void UpdateTabs();

  std::vector<TTabSheet*> FPages;
  TTabSheet* FActivePage = nullptr;
};

// Registers the unit's classes for form files, once; every file that includes this header
// calls it.
bool RegisterComCtrls();
namespace {
[[maybe_unused]] const bool ComCtrlsRegistered = RegisterComCtrls();
}
