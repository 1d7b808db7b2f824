// TfrmComponents: a form in the shape of its mask picture that appears through a transition,
// with a picture control cycling through an image list and a paint box that plays a
// transition on its own canvas. Its components come from forms/ComponentsForm.txt.
#pragma once

#include "platform/vcl/Forms.h"

class TButton;
class TPaintBox;
class TQelFxAnimation;
class TQelFxAnimationForm;
class TQelFxImage;
class TQelFxImageList;
class TTimer;

class TfrmComponents : public TForm {
  SK_CLASS(TfrmComponents, TForm)
 public:
  explicit TfrmComponents(TComponent* AOwner);

  // Plays each transition once after the form has appeared, then closes it.
  void SetPlayOnce(bool Value) { FPlayOnce = Value; }

  // Bound by name in the form text.
  void NextButtonClick(TObject* Sender);
  void PlayButtonClick(TObject* Sender);
  void CloseButtonClick(TObject* Sender);
  void StagePaint(TObject* Sender);
  void TransitionFinish(TObject* Sender);
  void OnceTimerTimer(TObject* Sender);

  TQelFxImage* Slides = nullptr;
  TPaintBox* Stage = nullptr;
  TButton* NextButton = nullptr;
  TButton* PlayButton = nullptr;
  TButton* CloseButton = nullptr;
  TQelFxImageList* Pictures = nullptr;
  TQelFxAnimation* ShowAnimation = nullptr;
  TQelFxAnimation* SlideAnimation = nullptr;
  TQelFxAnimation* StageAnimation = nullptr;
  TQelFxAnimationForm* Shape = nullptr;
  TTimer* OnceTimer = nullptr;

 private:
  bool FPlayOnce = false;
  int FStageIndex = 0;  // the picture of the list the paint box shows
};

extern TfrmComponents* frmComponents;
