// TQelFxImage: a picture control showing its own picture or one of an image list, laid out by
// stretch, proportion and centre, that plays every change of picture through an animation.
#pragma once

#include <memory>

#include "pack/components/QelFxBase.h"
#include "platform/vcl/Graphic.h"

class TPicture;
class TQelFxAnimation;
class TQelFxChangeLink;
class TQelFxImageList;

class TQelFxImage : public TQelFxGraphicControl {
  SK_CLASS(TQelFxImage, TQelFxGraphicControl)
 public:
  explicit TQelFxImage(TComponent* AOwner);
  ~TQelFxImage() override;

  TQelFxAnimation* Animation() const { return FAnimation; }
  void SetAnimation(TQelFxAnimation* Value);
  TQelFxImageList* Images() const { return FImageList; }
  void SetImages(TQelFxImageList* Value);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int Value);
  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* Value);
  bool Center() const { return FCenter; }
  void SetCenter(bool Value) { SetLayoutFlag(FCenter, Value); }
  bool IncrementalDisplay() const { return FIncrementalDisplay; }
  void SetIncrementalDisplay(bool Value) { SetLayoutFlag(FIncrementalDisplay, Value); }
  bool Proportional() const { return FProportional; }
  void SetProportional(bool Value) { SetLayoutFlag(FProportional, Value); }
  bool Stretch() const { return FStretch; }
  void SetStretch(bool Value) { SetLayoutFlag(FStretch, Value); }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value) { SetLayoutFlag(FTransparent, Value); }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value) { SetLayoutFlag(FAutoSize, Value); }
  const TProgressEvent& OnProgress() const { return FOnProgress; }
  void SetOnProgress(const TProgressEvent& Value) { FOnProgress = Value; }

  // The list's picture at ImageIndex, or the own picture.
  TPicture* CurrentPicture() const;
  // Where a picture lands in the client area.
  TRect PictureRect(TPicture* APicture);
  // The size the control takes from the current picture (Align permitting); false in design
  // mode with an empty picture.
  bool CanAutoSize(int& NewWidth, int& NewHeight);

  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  void Paint() override;

 private:
  bool IMLEmpty() const;
  void SetLayoutFlag(bool& Field, bool Value);
  void ImageChanged(TObject* Sender);
  void AnimateChange();
  bool UpdatePalette();
  void PictureProgress(TObject* Sender, TProgressStage Stage, BYTE PercentDone, bool RedrawNow, const TRect& R,
                       const String& Msg);

  TQelFxAnimation* FAnimation = nullptr;
  bool FAnimating = false;
  std::unique_ptr<TQelFxChangeLink> FChangeLink;
  bool FCenter = false;
  bool FDrawing = false;
  int FImageIndex = -1;
  TQelFxImageList* FImageList = nullptr;
  bool FIncrementalDisplay = false;
  TProgressEvent FOnProgress;
  std::unique_ptr<TPicture> FPicture;
  bool FProportional = false;
  std::unique_ptr<TPicture> FSavedPicture;
  bool FStretch = false;
  bool FTransparent = false;
  bool FAutoSize = false;
};
