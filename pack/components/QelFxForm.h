// TQelFxAnimationForm: gives its owner form the shape of a mask picture and plays a transition
// from the desktop to the form each time the form is shown, by hooking the form's messages.
#pragma once

#include <memory>

#include "pack/components/QelFxBase.h"
#include "pack/components/QelFxUtils.h"
#include "platform/vcl/ControlTypes.h"

class TPicture;
class TQelFxAnimation;
class TQelFxBitmap;

// Posted to the owner form once it has become visible; its arrival plays the show animation.
constexpr UINT CM_FXSHOWFORM = 0xB1B0;

class TQelFxAnimationForm : public TQelFxComponent {
  SK_CLASS(TQelFxAnimationForm, TQelFxComponent)
 public:
  explicit TQelFxAnimationForm(TComponent* AOwner);
  ~TQelFxAnimationForm() override;

  TPicture* Mask() const { return FMask.get(); }
  // Copies the picture, then sizes the owner form to it.
  void SetMask(TPicture* Value);
  TColor MaskColor() const { return FMaskColor; }
  void SetMaskColor(TColor Value) { FMaskColor = Value; }
  TQelFxMaskMode MaskMode() const { return FMaskMode; }
  void SetMaskMode(TQelFxMaskMode Value) { FMaskMode = Value; }
  TQelFxAnimation* ShowAnimation() const { return FShowAnimation; }
  void SetShowAnimation(TQelFxAnimation* Value);
  // The region last given to the form's window (the window owns it).
  HRGN Region() const { return FRegion; }
  // The component's own copy of that region (the lock popup of a frozen form takes its shape).
  HRGN CopyRegion() const { return FCopyRegion; }

  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void HookWndProc(TMessage& Message);

 private:
  TWndMethod Hook() { return TWndMethod(this, &TQelFxAnimationForm::HookWndProc); }
  void AdjustOwnerSize();
  void ShapeWindow();
  void PrepareShowAnimation();
  void PlayShowAnimation();

  std::unique_ptr<TPicture> FMask;
  TColor FMaskColor = clBlack;
  TQelFxMaskMode FMaskMode = mmExclude;
  TQelFxAnimation* FShowAnimation = nullptr;
  bool FShowAnimationComplete = false;
  TQelFxBitmap* FDesktopImage = nullptr;  // handed over to the animation, which frees it
  HRGN FRegion;
  HRGN FCopyRegion;
  TWndMethod FPrevWndProc;
  bool FHooked = false;
};

// The first animation-form component that Owner owns, or null.
TQelFxAnimationForm* FindAnimationForm(TComponent* Owner);
