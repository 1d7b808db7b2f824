// TPageControl: its pages in order, the tabs of those whose tab shows, the active page (the
// only one visible), page changes by tab clicks and Ctrl+Tab, and the pages in form files.
#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/base/Publisher.h"
#include "platform/user/Input.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"

// Keeps two views of the same pages in step: FPages, which holds them in order, and the tab
// strings, which UpdateTabs rebuilds from the pages whose tab shows. A page index and a tab index
// therefore differ once an earlier page has its tab hidden. Changes travel both ways:
// SetActivePage sets the tab index from the page, while Change takes the page from the object
// stored with the selected tab. Inserting, removing or moving a page ends by rebuilding the tabs.
SK_PUBLISH(TPageControl) {
  p.Component("ActivePage", &T::ActivePage, &T::SetActivePage);
  p.Int("Color", &T::Color, &T::SetColor, clBtnFace).Idents(ColorIdentMap());
  p.Bool("ParentColor", &T::ParentColor, &T::SetParentColor, false);
  p.Component("Images", &T::Images, &T::SetImages);
  p.Bool("TabStop", &T::TabStop, &T::SetTabStop, true);
  p.Event("OnChange", &T::OnChange, &T::SetOnChange);
  p.Event("OnChanging", &T::OnChanging, &T::SetOnChanging);
}

TPageControl::TPageControl(TComponent* AOwner) : TCustomTabControl(AOwner) {
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls});
}

TPageControl::~TPageControl() {
  // The pages go with the control as its children; they need not find it any more.
  for (TTabSheet* page : FPages) page->FPageControl = nullptr;
  FPages.clear();
  FActivePage = nullptr;
}

TTabSheet* TPageControl::Pages(int Index) const {
  if (Index < 0 || Index >= PageCount()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FPages[static_cast<size_t>(Index)];
}

void TPageControl::InsertPage(TTabSheet* Page) {
  FPages.push_back(Page);
  Page->FPageControl = this;
  UpdateTabs();
}

void TPageControl::RemovePage(TTabSheet* Page) {
  // The successor is looked up while Page is still in the list, because the search starts from its
  // position. In the designer pages without a tab count too.
  TTabSheet* next = Page == FActivePage ? FindNextPage(Page, true, !ComponentState().Contains(csDesigning)) : FActivePage;
  // The search wraps round to its start, so a sole remaining page finds itself.
  if (next == Page) next = nullptr;
  std::erase(FPages, Page);
  Page->FPageControl = nullptr;
  // Cleared first, so that SetActivePage does not treat the leaving page as the old one and hide
  // it.
  if (Page == FActivePage) FActivePage = nullptr;
  SetActivePage(next);
  UpdateTabs();
}

void TPageControl::MovePage(TTabSheet* Page, int NewIndex) {
  auto it = std::find(FPages.begin(), FPages.end(), Page);
  if (it == FPages.end()) return;
  FPages.erase(it);
  // PageCount is already one less here, so the upper bound means "at the end": moving A of A, B, C
  // to 5 clamps to 2 and gives B, C, A.
  NewIndex = std::clamp(NewIndex, 0, PageCount());
  FPages.insert(FPages.begin() + NewIndex, Page);
  UpdateTabs();
}

void TPageControl::UpdateTabs() {
  {
    TStringsUpdate update(Tabs());
    Tabs()->Clear();
    for (TTabSheet* page : FPages)
      if (page->TabVisible()) Tabs()->AddObject(page->Caption(), page);
  }
  // The rebuilt list may have shifted the active page's tab, so its index is set anew.
  SetTabIndex(FActivePage ? FActivePage->TabIndex() : -1);
}

void TPageControl::SetActivePage(TTabSheet* Page) {
  if (Page && Page->PageControl() != this) return;
  if (Page == FActivePage) {
    // The page stays, but its tab may have moved, appeared or gone, so the tab index is still
    // brought in line.
    SetTabIndex(Page ? Page->TabIndex() : -1);
    return;
  }
  TTabSheet* old = FActivePage;
  // The focus does not stay on a page that hides.
  if (TCustomForm* form = ParentForm(); old && form && form->ActiveControl() && old->ContainsControl(form->ActiveControl()) && CanFocus())
    SetFocus();
  FActivePage = Page;
  SetTabIndex(Page ? Page->TabIndex() : -1);
  if (Page) {
    // The new page is shown before the old one is hidden, so there is no moment with neither
    // visible.
    Page->BringToFront();
    Page->SetVisible(true);
  }
  if (old) old->SetVisible(false);
}

int TPageControl::ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int Value) {
  SetActivePage(Value >= 0 && Value < PageCount() ? FPages[static_cast<size_t>(Value)] : nullptr);
}

// Walks round the list from CurPage and tests CurPage itself last, so it can return the page it
// was given; null means that no page qualifies. With 3 pages, forward from 2 gives (2 + 1) % 3 =
// 0, and backward from 0 gives (0 + 3 - 1) % 3 = 2.
TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) {
  int count = PageCount();
  if (count == 0) return nullptr;
  auto it = std::find(FPages.begin(), FPages.end(), CurPage);
  // For a page not in the list the start is chosen so that the first step lands on page 0 going
  // forward, or on the last page going backward.
  int start = it == FPages.end() ? (GoForward ? count - 1 : 0) : static_cast<int>(it - FPages.begin());
  int i = start;
  do {
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TTabSheet* page = FPages[static_cast<size_t>(i)];
    if (!CheckTabVisible || page->TabVisible()) return page;
  } while (i != start);
  return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward) {
  TTabSheet* page = FindNextPage(FActivePage, GoForward, true);
  if (page && page != FActivePage) SelectTab(page->TabIndex());
}

void TPageControl::Change() {
  // The active page follows the tab before the inherited Change runs, so code called from there
  // already sees the new page.
  if (TabIndex() >= 0) SetActivePage(static_cast<TTabSheet*>(Tabs()->Objects(TabIndex())));
  inherited::Change();
}

// Index counts tabs, not pages, so the page comes from the tab's object and not from FPages.
int TPageControl::GetImageIndex(int Index) {
  auto* page = static_cast<TTabSheet*>(Tabs()->Objects(Index));
  return page ? page->ImageIndex() : -1;
}

void TPageControl::CMDialogKey(TMessage& Message) {
  HWND focus = GetFocus();
  bool inside = HandleAllocated() && focus && (focus == Handle() || IsChild(Handle(), focus));
  if (Message.WParam == VK_TAB && inside && KeyboardShiftState().Contains(ssCtrl)) {
    SelectNextPage(!KeyboardShiftState().Contains(ssShift));
    // The key counts as handled even when there was no other page to go to.
    Message.Result = 1;
    return;
  }
  inherited::CMDialogKey(Message);
}

// Goes by FPages, since BringToFront in SetActivePage changes the stacking order of the pages but
// not their page order.
void TPageControl::GetChildren(TGetChildProc Proc, TComponent*) {
  for (TTabSheet* page : FPages) Proc(page);
}
