// TTabSheet: a page of a page control, a windowed container filling the page control's
// display area, shown only while it is the active page.
#include "platform/base/Publisher.h"
#include "platform/vcl/ComCtrls.h"

// Ties a page's parent to its membership in a page control: SetParent leaves the old control's
// page list and joins the new one's. The page control holds the order, so PageIndex and TabIndex
// search it on each call, and changes to the caption or tab visibility are passed on through
// UpdateTabs.
SK_PUBLISH(TTabSheet) {
  p.Enum("Align", &T::Align, &T::SetAlign, {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}, alClient);
  p.Int("ImageIndex", &T::ImageIndex, &T::SetImageIndex, 0);
  p.Int("PageIndex", &T::PageIndex, &T::SetPageIndex).Stored(false);
  p.Bool("TabVisible", &T::TabVisible, &T::SetTabVisible, true);
  // The page control shows and hides its pages.
  p.Bool("Visible", &T::Visible, &T::SetVisible).Stored(false);
}

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  SetVisible(false);
  SetAlign(alClient);
}

TTabSheet::~TTabSheet() {
  // Must happen here: when ~TWinControl calls SetParent(nullptr), the call no longer reaches
  // TTabSheet::SetParent.
  if (FPageControl) FPageControl->RemovePage(this);
}

void TTabSheet::SetParent(TWinControl* AParent) {
  if (FPageControl && AParent != FPageControl) FPageControl->RemovePage(this);
  inherited::SetParent(AParent);
  auto* pages = dynamic_cast<TPageControl*>(AParent);
  // Setting the same page control again does not insert the page twice.
  if (pages && pages != FPageControl) pages->InsertPage(this);
}

void TTabSheet::SetPageControl(TPageControl* Value) { SetParent(Value); }

int TTabSheet::PageIndex() const {
  if (!FPageControl) return -1;
  for (int i = 0; i < FPageControl->PageCount(); ++i)
    if (FPageControl->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::SetPageIndex(int Value) {
  if (FPageControl) FPageControl->MovePage(this, Value);
}

int TTabSheet::TabIndex() const {
  // Counts only pages with a visible tab: of pages A, B and C with B's tab hidden, C has PageIndex
  // 2 but TabIndex 1, and B has -1.
  if (!FPageControl || !FTabVisible) return -1;
  int index = 0;
  for (int i = 0; i < FPageControl->PageCount(); ++i) {
    TTabSheet* page = FPageControl->Pages(i);
    if (page == this) return index;
    if (page->FTabVisible) ++index;
  }
  return -1;
}

void TTabSheet::SetTabVisible(bool Value) {
  if (FTabVisible == Value) return;
  FTabVisible = Value;
  if (FPageControl) FPageControl->UpdateTabs();
}

void TTabSheet::SetImageIndex(int Value) {
  if (FImageIndex == Value) return;
  FImageIndex = Value;
  if (FPageControl) FPageControl->Invalidate();
}

void TTabSheet::CMTextChanged(TMessage& Message) {
  inherited::CMTextChanged(Message);
  if (FPageControl) FPageControl->UpdateTabs();
}
