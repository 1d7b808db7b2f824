// The lock windows that show a frozen control's old look, and the list of frozen controls.
#include <memory>

#include "pack/components/QelFxAnimation.h"
#include "pack/components/QelFxForm.h"
#include "pack/components/QelFxImage.h"
#include "pack/components/QelFxImageList.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/ClassRegistry.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Painting.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

namespace {
std::unique_ptr<TObjectList> gFrozenControls;

int FindRecord(TControl* AControl) {
  if (!gFrozenControls) return -1;
  for (int i = 0; i < gFrozenControls->Count(); ++i) {
    if (static_cast<TFreezeItem*>(gFrozenControls->Items(i))->Control() == AControl) return i;
  }
  return -1;
}

void PrepareLock(TQelFxLockControl* Lock, TQelFxBitmap* Image) {
  Lock->SetFrozenImage(Image);
  Lock->SetParentColor(false);
  Lock->SetParentFont(false);
}

HWND WindowOf(TControl* Control) {
  auto* win = dynamic_cast<TWinControl*>(Control);
  return win ? win->Handle() : HWND();
}

}  // namespace

SK_CLASS_IMPL(TQelFxLockControl)
SK_CLASS_IMPL(TQelFxLockPopup)
SK_CLASS_IMPL(TFreezeItem)

TFreezeItem::TFreezeItem(TControl* AControl, TQelFxLockControl* AFreezeWindow, TQelFxAnimation* AHolder)
    : TComponent(nullptr), FControl(AControl), FFreezeWindow(AFreezeWindow), FHolder(AHolder) {
  FreeNotification(FControl);
  FreeNotification(FFreezeWindow);
}

void TFreezeItem::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove || (AComponent != FControl && AComponent != FFreezeWindow)) return;
  // The lock window, when it is not the one going, is freed unwatched: it must not call back.
  TQelFxLockControl* lock = AComponent == FFreezeWindow ? nullptr : FFreezeWindow;
  if (lock) RemoveFreeNotification(lock);
  delete lock;
  if (FHolder) FHolder->FreezeEnded();
  gFrozenControls->Remove(this);  // frees this record: nothing after it
}

TQelFxLockControl::TQelFxLockControl(TComponent* AOwner) : TCustomControl(AOwner) {}

void TQelFxLockControl::CreateParams(TCreateParams& Params) { TCustomControl::CreateParams(Params); }

void TQelFxLockControl::Paint() {
  if (FFrozenImage) FFrozenImage->Draw(Canvas(), 0, 0);
}

void TQelFxLockControl::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_ERASEBKGND) {
    Message.Result = 1;  // the picture covers everything
    return;
  }
  TCustomControl::Dispatch(Message);
}

void TQelFxLockPopup::CreateParams(TCreateParams& Params) {
  TQelFxLockControl::CreateParams(Params);
  Params.Style &= ~(WS_CHILD | 0x00020000u | 0x00010000u);
  Params.Style |= WS_POPUP;
  Params.ExStyle |= WS_EX_TOOLWINDOW;
}

void TQelFxLockPopup::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_NCPAINT) {
    Message.Result = 0;
    return;
  }
  TQelFxLockControl::Dispatch(Message);
}

TObjectList* FrozenControls() { return gFrozenControls.get(); }

TCanvas* CreateFreezeWindow(TControl* AControl, const TRect& ARect, TQelFxBitmap* Image, TQelFxAnimation* Holder) {
  if (!gFrozenControls || FindRecord(AControl) >= 0) return nullptr;
  TRect r = ARect;
  OffsetRect(r, AControl->Left(), AControl->Top());
  TQelFxLockControl* lock;
  if (AControl->Parent()) {
    lock = new TQelFxLockControl(Application);
    lock->SetVisible(false);
    lock->SetParent(AControl->Parent());
    PrepareLock(lock, Image);
    lock->SetBoundsRect(r);
    lock->SetVisible(true);
    Application->ProcessMessages();  // painted before anything else happens
  } else {
    lock = new TQelFxLockPopup(Application);
    PrepareLock(lock, Image);
    // A form shaped by its mask gets a popup of the same shape.
    if (TQelFxAnimationForm* shaper = FindAnimationForm(AControl); shaper && shaper->CopyRegion()) {
      const HRGN shape = CreateRectRgn(0, 0, AControl->Width(), AControl->Height());
      CombineRgn(shape, shape, shaper->CopyRegion(), RGN_AND);
      SetWindowRgn(lock->Handle(), shape, FALSE);
    }
    SetWindowPos(lock->Handle(), HWND_TOPMOST, r.Left, r.Top, r.Width(), r.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    lock->Update();  // painted before the screen next shows it
  }
  gFrozenControls->Add(new TFreezeItem(AControl, lock, Holder));
  return lock->Canvas();
}

TQelFxLockControl* FreezeWindowOf(TControl* AControl) {
  const int index = FindRecord(AControl);
  return index < 0 ? nullptr : static_cast<TFreezeItem*>(gFrozenControls->Items(index))->FreezeWindow();
}

void ReleaseFreezeWindow(TControl* AControl) {
  const int index = FindRecord(AControl);
  if (index < 0) return;
  auto* item = static_cast<TFreezeItem*>(gFrozenControls->Items(index));
  TQelFxLockControl* lock = item->FreezeWindow();
  gFrozenControls->Delete(index);  // the record stops watching before its lock window goes
  AControl->Show();
  const HWND window = WindowOf(AControl);
  constexpr UINT flags = SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW;
  // The sibling a child control lay under, the lock window aside: it goes back there.
  HWND above = AControl->Parent() ? GetWindow(window, GW_HWNDPREV) : HWND();
  if (above && above == lock->Handle()) above = GetWindow(above, GW_HWNDPREV);
  // The real control is painted above the lock window before the lock window goes, so the
  // screen never shows the area without either picture.
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, flags);
  AControl->Update();
  delete lock;
  auto* form = dynamic_cast<TCustomForm*>(AControl);
  if (form && form->FormStyle() != fsStayOnTop) SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
  if (above) SetWindowPos(window, above, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

void InitFxAnimationUnit() {
  gFrozenControls = std::make_unique<TObjectList>(true);
  // The animation, and the pack's other components that form files name.
  RegisterClasses({TQelFxAnimation::StaticClass(), TQelFxAnimationList::StaticClass(),
                   TQelFxAnimationForm::StaticClass(), TQelFxImageList::StaticClass(),
                   TQelFxImage::StaticClass()});
}

void DoneFxAnimationUnit() { gFrozenControls.reset(); }
