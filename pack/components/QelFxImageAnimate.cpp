// TQelFxImage's transition from the picture shown before a change to the one shown after it,
// each over the background behind the control.
#include "pack/components/QelFxAnimation.h"
#include "pack/components/QelFxImage.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/Picture.h"

namespace {

// What the parent shows behind the control without the control's own picture: the parent's
// background and its graphic children painted into the bitmap, the control itself (animating
// by now) painting nothing. Its window already holds the old picture, so it is not read.
void PaintBackground(TControl* Control, TQelFxBitmap& Into) {
  TWinControl* parent = Control->Parent();
  if (!parent) return;
  const HDC dc = Into.DC();
  const int saved = SaveDC(dc);
  SetViewportOrgEx(dc, -Control->Left(), -Control->Top(), nullptr);
  parent->Perform(WM_ERASEBKGND, WPARAM(dc.Value), 0);
  parent->Perform(WM_PAINT, WPARAM(dc.Value), 0);
  RestoreDC(dc, saved);
}

}  // namespace

void TQelFxImage::AnimateChange() {
  TPicture* current = CurrentPicture();
  if (!FAnimation || !current->Graphic() || FAnimating) return;
  struct TAnimatingFlag {
    bool& Flag;
    ~TAnimatingFlag() { Flag = false; }
  } animating{FAnimating};
  FAnimating = true;

  auto oldPicture = std::make_unique<TQelFxBitmap>();
  oldPicture->SetSize(Width(), Height());
  PaintBackground(this, *oldPicture);
  auto newPicture = std::make_unique<TQelFxBitmap>();
  newPicture->Assign(oldPicture.get());
  if (FSavedPicture->Graphic()) oldPicture->DrawGraphic(FSavedPicture->Graphic(), PictureRect(FSavedPicture.get()));
  newPicture->DrawGraphic(current->Graphic(), PictureRect(current));

  // The animation gets back the pictures of a freeze it holds, as long as the freeze lasts;
  // the transition's message loop may have taken the animation or the freeze.
  struct TDetach {
    TQelFxImage* Image;
    TQelFxAnimation* Animation;
    TQelFxBitmap* Source;
    TQelFxBitmap* Dest;
    ~TDetach() {
      if (Image->FAnimation != Animation) return;
      Animation->SetSourceImage(Animation->OwnsPicture(Source) ? Source : nullptr);
      Animation->SetDestImage(Animation->OwnsPicture(Dest) ? Dest : nullptr);
    }
  } detach{this, FAnimation, FAnimation->SourceImage(), FAnimation->DestImage()};
  FAnimation->SetSourceImage(oldPicture.get());
  FAnimation->SetDestImage(newPicture.get());
  FAnimation->ExecuteImage(Canvas(), 0, 0);
}
