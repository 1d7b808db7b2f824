// The splash's handlers: the random effect, the countdown and closing on a key.
#include "d_QelFxSplash.h"

#include "pack/components/QelFxAnimation.h"
#include "platform/base/Format.h"
#include "platform/base/Publisher.h"
#include "platform/base/Random.h"
#include "platform/vcl/StdCtrls.h"

// Runs the splash from creation to closing. FormCreate picks the effect and starts the count, each
// timer tick lowers it and refreshes the label, and either the count or a key closes the window.
// The count is a global, so two splashes open at once would share it.
int SplashCountdown = 0;

SK_PUBLISH(TfrmSplash) {
  p.Field("Label3", &T::Label3);
  p.Field("QelFxAnimation1", &T::QelFxAnimation1);
  p.Method("FormCreate", &T::FormCreate);
  p.Method("Timer1Timer", &T::Timer1Timer);
  p.Method("FormKeyDown", &T::FormKeyDown);
}

TfrmSplash::TfrmSplash(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }

void TfrmSplash::FormCreate(TObject*) {
  SetClientHeight(200);
  SetClientWidth(440);
  static const char* const effects[] = {"[ FADE ] - Plasma", "[ FADE ] - Stream", "[ FADE ] - Pixel"};
  QelFxAnimation1->SetEffect(effects[Random(3)]);
  SplashCountdown = 8;
  Label3->SetCaption(Format("%d seconds", SplashCountdown));
}

void TfrmSplash::Timer1Timer(TObject*) {
  --SplashCountdown;
  // Starting from 8, seven ticks show 7 down to 1 and the eighth closes the window without showing
  // 0.
  if (SplashCountdown <= 0) {
    Close();
  } else {
    Label3->SetCaption(Format("%d seconds", SplashCountdown));
  }
}

void TfrmSplash::FormKeyDown(TObject*, WORD&, TShiftState) { Close(); }
