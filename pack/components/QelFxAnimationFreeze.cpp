// The freeze, execute and restore cycle of TQelFxAnimation.
#include <memory>

#include "pack/capture/QelFxGrab.h"
#include "pack/components/QelFxAnimation.h"
#include "pack/engine/QelFxDriver.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/vcl/Application.h"

namespace {

TRect Intersection(const TRect& A, const TRect& B) {
  TRect r;
  IntersectRect(r, A, B);
  return r;
}

bool HasPixels(const TQelFxBitmap* B) { return B && B->Width() * B->Height() != 0; }

void ProcessPendingMessages() {
  if (Application) Application->ProcessMessages();
}

}  // namespace

void TQelFxAnimation::FreezeControl(TControl* AControl, const TRect& ARect, TQelFxBitmap* ASourceImage) {
  if (!AControl || IsControlFrozen(AControl)) return;
  TRect rect = ARect;
  if (!dynamic_cast<TWinControl*>(AControl) && AControl->Parent()) {
    // A graphic control: freeze the part of its parent that it covers.
    TWinControl* parent = AControl->Parent();
    TPoint origin{parent->Left(), parent->Top()};
    if (parent->Parent()) origin = parent->Parent()->ClientToScreen(origin);
    const TPoint corner = parent->ClientToScreen(TPoint{AControl->Left(), AControl->Top()});
    OffsetRect(rect, corner.X - origin.X, corner.Y - origin.Y);
    AControl = parent;
  }
  // The source picture of an earlier freeze left in the stray state is still ours.
  FreeOwnedImages();
  FFreezedControl = AControl;
  FFreezeRect = Intersection(rect, TRect{0, 0, AControl->Width(), AControl->Height()});
  FFrozenImage.reset(ASourceImage ? ASourceImage : GrabControlToFxBitmap(AControl, FFreezeRect).release());
  FSourceImage = FFrozenImage.get();
  FFreezeCanvas = CreateFreezeWindow(AControl, FFreezeRect, FSourceImage, this);
}

void TQelFxAnimation::FreezeControlClient(TControl* AControl, const TRect& ARect, TQelFxBitmap* ASourceImage) {
  if (!AControl) return;
  const TPoint offset = FxControlClientOffset(AControl);
  TRect rect = ARect;
  OffsetRect(rect, offset.X, offset.Y);
  TRect client = AControl->ClientRect();
  OffsetRect(client, offset.X, offset.Y);
  FreezeControl(AControl, Intersection(rect, client), ASourceImage);
}

bool TQelFxAnimation::IsControlFrozen(TControl*) const { return FFreezedControl && FFreezeCanvas; }

void TQelFxAnimation::Execute() {
  if (IsControlFrozen(nullptr)) ExecuteImage(FFreezeCanvas, 0, 0);
}

void TQelFxAnimation::ExecuteImage(TCanvas* aCanvas, int X, int Y) {
  if (!HasPixels(FSourceImage)) return;
  // The messages handled from here on may destroy the frozen control (its lock window and the
  // pictures of the freeze go with it) or this animation with its form.
  const std::shared_ptr<bool> alive = FAlive;
  FSourceImage->SetAlpha(255);
  // A new picture that a caller handed in is played as it is, also during a freeze.
  if (FFreezeCanvas && (!FDestImage || FDestImage == FCapture.get())) {
    ProcessPendingMessages();
    if (!*alive || !FFreezeCanvas) return;
    FCapture = GrabControlToFxBitmap(FFreezedControl, FFreezeRect);
    FDestImage = FCapture.get();
    FDestImage->SetAlpha(255);
  }
  if (!HasPixels(FDestImage)) return;
  const bool playsFreeze = OwnsPicture(FSourceImage) || OwnsPicture(FDestImage);
  auto picturesLost = [&] { return !*alive || (playsFreeze && !FFreezeCanvas); };
  if (FOnStart) {
    FOnStart(this);
    ProcessPendingMessages();
    if (picturesLost()) return;
  }
  FState = asExecuting;
  const bool canvasStays = ExecuteFxEffect(aCanvas, X, Y, FSourceImage, FDestImage, this);
  if (!*alive) return;
  if (canvasStays && !picturesLost()) FDestImage->Draw(aCanvas, X, Y);
  FState = asNormal;
  if (FOnFinish) FOnFinish(this);
}

void TQelFxAnimation::Restore() {
  if (!FFreezedControl || !FFreezeCanvas) return;
  ReleaseFreezeWindow(FFreezedControl);
  FFreezeCanvas = nullptr;
  FreeOwnedImages();
  FFreezedControl = nullptr;
}
