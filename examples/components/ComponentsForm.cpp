// TfrmComponents's published names and handlers.
#include "ComponentsForm.h"

#include <cstdio>

#include "pack/components/QelFxAnimation.h"
#include "pack/components/QelFxForm.h"
#include "pack/components/QelFxImage.h"
#include "pack/components/QelFxImageList.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Timer.h"

TfrmComponents* frmComponents = nullptr;

SK_PUBLISH(TfrmComponents) {
  p.Field("Slides", &T::Slides);
  p.Field("Stage", &T::Stage);
  p.Field("NextButton", &T::NextButton);
  p.Field("PlayButton", &T::PlayButton);
  p.Field("CloseButton", &T::CloseButton);
  p.Field("Pictures", &T::Pictures);
  p.Field("ShowAnimation", &T::ShowAnimation);
  p.Field("SlideAnimation", &T::SlideAnimation);
  p.Field("StageAnimation", &T::StageAnimation);
  p.Field("Shape", &T::Shape);
  p.Field("OnceTimer", &T::OnceTimer);
  p.Method("NextButtonClick", &T::NextButtonClick);
  p.Method("PlayButtonClick", &T::PlayButtonClick);
  p.Method("CloseButtonClick", &T::CloseButtonClick);
  p.Method("StagePaint", &T::StagePaint);
  p.Method("TransitionFinish", &T::TransitionFinish);
  p.Method("OnceTimerTimer", &T::OnceTimerTimer);
}

TfrmComponents::TfrmComponents(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }

// The picture control plays the change itself: its Animation runs from the old picture to
// the new one.
void TfrmComponents::NextButtonClick(TObject*) {
  Slides->SetImageIndex((Slides->ImageIndex() + 1) % Pictures->Images()->Count());
}

// ExecuteImage plays between two effect bitmaps on any canvas, here the paint box's.
void TfrmComponents::PlayButtonClick(TObject*) {
  TQelFxBitmap from, to;
  from.Assign(Pictures->Images()->Items(FStageIndex)->Picture());
  FStageIndex = (FStageIndex + 1) % Pictures->Images()->Count();
  to.Assign(Pictures->Images()->Items(FStageIndex)->Picture());
  StageAnimation->SetSourceImage(&from);
  StageAnimation->SetDestImage(&to);
  // The animation keeps the pictures it is given, so it lets go of them before they go.
  struct TForget {
    TQelFxAnimation* A;
    ~TForget() {
      A->SetSourceImage(nullptr);
      A->SetDestImage(nullptr);
    }
  } forget{StageAnimation};
  StageAnimation->ExecuteImage(Stage->Canvas(), 0, 0);  // returns when it has ended
}

void TfrmComponents::CloseButtonClick(TObject*) { Close(); }

// What the paint box shows between transitions: the picture the last one ended on.
void TfrmComponents::StagePaint(TObject*) {
  Stage->Canvas()->Draw(0, 0, Pictures->Images()->Items(FStageIndex)->Picture()->Graphic());
}

// Every animation of the form reports here when its transition has ended; the form's own
// appearance comes first, so the run-once timer starts from there.
void TfrmComponents::TransitionFinish(TObject* Sender) {
  std::printf("transition played: %s\n", static_cast<TComponent*>(Sender)->Name().c_str());
  std::fflush(stdout);
  if (Sender == ShowAnimation && FPlayOnce) OnceTimer->SetEnabled(true);
}

void TfrmComponents::OnceTimerTimer(TObject*) {
  OnceTimer->SetEnabled(false);
  NextButtonClick(NextButton);
  PlayButtonClick(PlayButton);
  Close();
}
