// TQelFxAnimationForm: the mask, the window region, the hook on the owner form's messages and
// the show animation.
#include "pack/components/QelFxForm.h"

#include "pack/capture/QelFxGrab.h"
#include "pack/components/QelFxAnimation.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Painting.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Picture.h"

SK_PUBLISH(TQelFxAnimationForm) {
  // Always stored: no defaults.
  p.Object("Mask", &T::Mask);
  p.Int("MaskColor", &T::MaskColor, &T::SetMaskColor).Idents(ColorIdentMap());
  p.Enum("MaskMode", &T::MaskMode, &T::SetMaskMode, TEnumNames{"mmExclude", "mmInclude"});
  p.Component("ShowAnimation", &T::ShowAnimation, &T::SetShowAnimation);
}

namespace {
TCustomForm* OwnerForm(TComponent* Owner) { return dynamic_cast<TCustomForm*>(Owner); }

bool ShowsWindow(const TMessage& Message) {
  const auto* pos = reinterpret_cast<const WINDOWPOS*>(Message.LParam);
  return pos && (pos->flags & SWP_SHOWWINDOW);
}

// A stay-on-top form raised while a lock popup lies over it goes just below the popup, which
// is topmost too: the popup shows the transition until it is released.
void KeepBelowLockPopup(TCustomForm* Form, TMessage& Message) {
  auto* pos = reinterpret_cast<WINDOWPOS*>(Message.LParam);
  const bool raised = !(pos->flags & SWP_NOZORDER) &&
                      (pos->hwndInsertAfter == HWND_TOP || pos->hwndInsertAfter == HWND_TOPMOST);
  TQelFxLockControl* lock = FreezeWindowOf(Form);
  if (raised && lock && (GetWindowLong(Form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST)) {
    pos->hwndInsertAfter = lock->Handle();
  }
}
}  // namespace

TQelFxAnimationForm::TQelFxAnimationForm(TComponent* AOwner)
    : TQelFxComponent(AOwner), FMask(std::make_unique<TPicture>()) {}

TQelFxAnimationForm::~TQelFxAnimationForm() {
  // The hook would otherwise outlive the component in a form that stays.
  // Only while its own hook is the form's current one: a later hook keeps the chain it made.
  TCustomForm* form = OwnerForm(Owner());
  if (FHooked && form && !form->ComponentState().Contains(csDestroying) && form->WindowProc() == Hook()) {
    form->SetWindowProc(FPrevWndProc);
  }
  if (FCopyRegion) DeleteObject(FCopyRegion);
}

void TQelFxAnimationForm::SetMask(TPicture* Value) {
  FMask->Assign(Value);
  AdjustOwnerSize();
}

void TQelFxAnimationForm::SetShowAnimation(TQelFxAnimation* Value) {
  if (FShowAnimation) FShowAnimation->RemoveFreeNotification(this);
  FShowAnimation = Value;
  // Also an animation of another form clears the reference when it goes.
  if (Value) Value->FreeNotification(this);
}

void TQelFxAnimationForm::AdjustOwnerSize() {
  TCustomForm* form = OwnerForm(Owner());
  if (form && FMask->Width() != 0 && FMask->Height() != 0) {
    form->SetWidth(FMask->Width());
    form->SetHeight(FMask->Height());
  }
}

void TQelFxAnimationForm::Loaded() {
  TQelFxComponent::Loaded();
  AdjustOwnerSize();
  TCustomForm* form = OwnerForm(Owner());
  if (ComponentState().Contains(csDesigning) || !form || FHooked) return;
  FPrevWndProc = form->WindowProc();
  form->SetWindowProc(Hook());
  FHooked = true;
}

void TQelFxAnimationForm::Notification(TComponent* AComponent, TOperation Operation) {
  TQelFxComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FShowAnimation) FShowAnimation = nullptr;
}

void TQelFxAnimationForm::HookWndProc(TMessage& Message) {
  if (Message.Msg == WM_WINDOWPOSCHANGING && ShowsWindow(Message)) {
    ShapeWindow();
    PrepareShowAnimation();
  }
  FPrevWndProc(Message);
  if (Message.Msg == WM_WINDOWPOSCHANGING) KeepBelowLockPopup(OwnerForm(Owner()), Message);
  if (Message.Msg == WM_WINDOWPOSCHANGED && ShowsWindow(Message)) {
    PostMessage(OwnerForm(Owner())->Handle(), CM_FXSHOWFORM, 0, 0);
  } else if (Message.Msg == CM_FXSHOWFORM) {
    PlayShowAnimation();
  }
}

void TQelFxAnimationForm::ShapeWindow() {
  TCustomForm* form = OwnerForm(Owner());
  FRegion = CreateMaskRegion(FMask.get(), form->Width(), form->Height(), FMaskMode, FMaskColor);
  if (!FRegion) return;
  if (FCopyRegion) DeleteObject(FCopyRegion);
  FCopyRegion = CreateRectRgn(0, 0, form->Width(), form->Height());
  CombineRgn(FCopyRegion, FCopyRegion, FRegion, RGN_AND);
  SetWindowRgn(form->Handle(), FRegion, TRUE);
}

void TQelFxAnimationForm::PrepareShowAnimation() {
  TCustomForm* form = OwnerForm(Owner());
  if (!FShowAnimation || FShowAnimationComplete || FShowAnimation->IsControlFrozen(form)) return;
  TRect r = form->BoundsRect();
  FDesktopImage = GrabScreenToFxBitmap(r).release();
  OffsetRect(r, -r.Left, -r.Top);
  FShowAnimation->FreezeControl(form, r, FDesktopImage);
}

void TQelFxAnimationForm::PlayShowAnimation() {
  TCustomForm* form = OwnerForm(Owner());
  if (!FShowAnimation || FShowAnimationComplete || !FShowAnimation->IsControlFrozen(form)) return;
  FShowAnimation->Execute();
  FShowAnimation->Restore();
}

TQelFxAnimationForm* FindAnimationForm(TComponent* Owner) {
  for (int i = 0; i < Owner->ComponentCount(); ++i) {
    if (auto* c = dynamic_cast<TQelFxAnimationForm*>(Owner->Components(i))) return c;
  }
  return nullptr;
}
