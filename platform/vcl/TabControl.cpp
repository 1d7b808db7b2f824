// TCustomTabControl's tabs: the tab list and selection, the layout of the tab row measured in
// the control's font, the user's changes by mouse and arrow keys, and TTabControl.
#include <algorithm>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ImgList.h"

// Keeps a list of captions with one selected index, and turns clicks and arrow keys into changes
// of that index. Layout works the row out afresh on each call from the captions, font and images,
// and ends in PlaceArrows, which may shift it for scrolling; hit testing and DisplayRect both
// start from its result. A change by the user goes through SelectTab, which asks OnChanging, sets
// the index, scrolls and then raises OnChange. SetTabIndex and TabsChanged change the index
// without raising either event.
SK_CLASS_IMPL(TCustomTabControl)

SK_PUBLISH(TTabControl) {
  p.Int("Color", &T::Color, &T::SetColor, clBtnFace).Idents(ColorIdentMap());
  p.Bool("ParentColor", &T::ParentColor, &T::SetParentColor, false);
  p.Component("Images", &T::Images, &T::SetImages);
  p.Object("Tabs", &T::Tabs);
  p.Int("TabIndex", &T::TabIndex, &T::SetTabIndex, -1);
  p.Bool("TabStop", &T::TabStop, &T::SetTabStop, true);
  p.Event("OnChange", &T::OnChange, &T::SetOnChange);
  p.Event("OnChanging", &T::OnChanging, &T::SetOnChanging);
}

TCustomTabControl::TCustomTabControl(TComponent* AOwner)
    : TCustomControl(AOwner), FTabs(std::make_unique<TStringList>()) {
  SetControlStyle({csAcceptsControls, csDoubleClicks, csOpaque, csCaptureMouse, csClickEvents});
  // The face colour of its own, whatever its parent shows, and so its pages too.
  FColor = clBtnFace;
  SetParentColor(false);
  SetBounds(FLeft, FTop, 289, 193);
  SetTabStop(true);
  FTabs->SetOnChange([this](TObject*) { TabsChanged(); });
}

// FTabs is destroyed only after this body has run, so its handler, which captures this, is
// detached first; a change reported later would reach a half-destroyed control.
TCustomTabControl::~TCustomTabControl() { FTabs->SetOnChange(nullptr); }

void TCustomTabControl::TabsChanged() {
  // Like the platform's tab control: the first tab added is selected, and the selection
  // stays within the tabs.
  if (!ComponentState().Contains(csLoading)) {
    int count = FTabs->Count();
    // With three tabs and the last selected, deleting one gives count 2 and index 1; clearing the
    // list gives -1, and the next tab added then gets index 0.
    if (FTabIndex >= count) FTabIndex = count - 1;
    if (FTabIndex < 0 && count > 0) FTabIndex = 0;
  }
  Realign();
  Invalidate();
}

void TCustomTabControl::Loaded() {
  inherited::Loaded();
  // Comes after the inherited call because TabsChanged skips its range check while csLoading is
  // set.
  TabsChanged();
}

void TCustomTabControl::SetTabIndex(int Value) {
  // An index out of range deselects instead of being clamped: with three tabs, 3 becomes -1. While
  // loading, the value is kept unchecked, and TabsChanged later brings it into range.
  if (!ComponentState().Contains(csLoading) && (Value < -1 || Value >= FTabs->Count())) Value = -1;
  if (FTabIndex == Value) return;
  FTabIndex = Value;
  Invalidate();
}

bool TCustomTabControl::CanChange() {
  bool allow = true;
  if (FOnChanging) FOnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() {
  if (FOnChange) FOnChange(this);
}

void TCustomTabControl::SelectTab(int Index) {
  // CanChange comes last, so OnChanging is not raised for an invalid index or for the tab already
  // selected.
  if (Index < 0 || Index >= FTabs->Count() || Index == FTabIndex || !CanChange()) return;
  SetTabIndex(Index);
  ScrollToTab(Index);
  Change();
}

void TCustomTabControl::SetImages(TCustomImageList* Value) {
  if (FImages == Value) return;
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = Value;
  // The notification lets Notification drop the pointer when the image list is destroyed before
  // this control.
  if (FImages) FImages->FreeNotification(this);
  Realign();
  Invalidate();
}

void TCustomTabControl::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages) SetImages(nullptr);
}

void TCustomTabControl::CMFontChanged(TMessage& Message) {
  inherited::CMFontChanged(Message);
  // The row height follows the font, and the display area begins below the row.
  Realign();
}

TCustomTabControl::TLayout TCustomTabControl::Layout() {
  // Measured on a bitmap of its own, so that the layout needs no window.
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  canvas->SetFont(Font());
  int imageWidth = FImages ? FImages->Width() + ImageGap() : 0;
  TLayout layout;
  // At 96 dots per inch, with text 13 high and images 16 by 16, the row is 16 + 6 = 22 high.
  layout.RowHeight = std::max(canvas->TextHeight("Wg"), FImages ? FImages->Height() : 0) + TabPadding();
  int x = SelectedGrowth();
  for (int i = 0; i < FTabs->Count(); ++i) {
    TRect text = Rect(0, 0, 0, 0);
    canvas->TextRect(text, FTabs->Get(i), {tfCalcRect, tfSingleLine});
    // Under the same sizes, a caption 40 wide with an image takes 40 + 12 + 19 = 71, so the first
    // tab spans 2 to 73 and the next starts at 73.
    int w = text.Width() + 2 * TabPadding() + (FImages && GetImageIndex(i) >= 0 ? imageWidth : 0);
    layout.Tabs.push_back(Rect(x, SelectedGrowth(), x + w, SelectedGrowth() + layout.RowHeight));
    x += w;
  }
  // Must follow the loop: it compares the right edge of the last unshifted tab with the client
  // width.
  PlaceArrows(layout);
  return layout;
}

TRect TCustomTabControl::TabRect(int Index) {
  TLayout layout = Layout();
  if (Index < 0 || Index >= static_cast<int>(layout.Tabs.size())) return Rect(0, 0, 0, 0);
  return layout.Tabs[static_cast<size_t>(Index)];
}

int TCustomTabControl::IndexOfTabAt(int X, int Y) {
  TLayout layout = Layout();
  // Not under the scroll arrows; the selected tab lies over its neighbours' edges.
  int limit = layout.Arrows ? layout.ArrowsLeft : Width();
  if (X < 0 || X >= limit) return -1;
  if (FTabIndex >= 0 && FTabIndex < static_cast<int>(layout.Tabs.size())) {
    TRect r = layout.Tabs[static_cast<size_t>(FTabIndex)];
    // Tested before the others with its grown outline: a selected tab from 60 to 100 with growth 2
    // also claims x = 59, which lies in its neighbour's rectangle.
    if (Rect(r.Left - SelectedGrowth(), 0, r.Right + SelectedGrowth(), r.Bottom).Contains({X, Y})) return FTabIndex;
  }
  for (size_t i = 0; i < layout.Tabs.size(); ++i)
    if (layout.Tabs[i].Contains({X, Y})) return static_cast<int>(i);
  return -1;
}

TRect TCustomTabControl::DisplayRect() {
  TRect r = ClientRect();
  // Without tabs there is no row and the frame starts at 0. With a row 22 high and growth 2, the
  // frame starts at 24 and the display area at 28.
  int top = FTabs->Count() > 0 ? SelectedGrowth() + Layout().RowHeight : 0;
  // Inside the frame's two rings and a margin of two.
  return Rect(r.Left + 4, top + 4, std::max(r.Right - 4, r.Left + 4), std::max(r.Bottom - 4, top + 4));
}

void TCustomTabControl::AdjustClientRect(TRect& Rect) { Rect = DisplayRect(); }

void TCustomTabControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // ArrowClicked scrolls as a side effect and returns true on an arrow, so such a click never
  // selects the tab underneath.
  if (Button == mbLeft && !ArrowClicked(Layout(), X, Y)) {
    int index = IndexOfTabAt(X, Y);
    if (index >= 0) {
      if (CanFocus() && TabStop()) SetFocus();
      SelectTab(index);
    }
  }
  inherited::MouseDown(Button, Shift, X, Y);
}

void TCustomTabControl::KeyDown(WORD& Key, TShiftState Shift) {
  inherited::KeyDown(Key, Shift);
  int count = FTabs->Count();
  if (count == 0) return;
  if (Key == VK_LEFT || Key == VK_UP) {
    // At the first tab this gives the current index, so SelectTab does nothing, yet the key is
    // still consumed. With no selection (-1), both directions lead to tab 0.
    SelectTab(std::max(FTabIndex - 1, 0));
    Key = 0;
  } else if (Key == VK_RIGHT || Key == VK_DOWN) {
    SelectTab(std::min(FTabIndex + 1, count - 1));
    Key = 0;
  }
}

void TCustomTabControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    // Claims the arrow keys, which dialog navigation would otherwise use to move the focus, so
    // that KeyDown receives them.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: Invalidate(); break;  // the focus rectangle on the selected tab
  }
  inherited::Dispatch(Message);
}

TTabControl::TTabControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}

bool RegisterComCtrls() {
  // The static initialiser registers the classes on the first call only; the comma expression
  // supplies the true.
  static const bool done =
      (RegisterClasses({TTabControl::StaticClass(), TPageControl::StaticClass(), TTabSheet::StaticClass()}), true);
  return done;
}
