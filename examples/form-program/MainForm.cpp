// TfrmMain's published fields and handlers: the button changes the panel through the
// animation's transition.
#include "MainForm.h"

#include <cstdio>

#include "pack/components/QelFxAnimation.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Timer.h"

TfrmMain* frmMain = nullptr;

// The names the form text uses for components and handlers.
SK_PUBLISH(TfrmMain) {
  p.Field("Panel", &T::Panel);
  p.Field("ChangeButton", &T::ChangeButton);
  p.Field("SettingsButton", &T::SettingsButton);
  p.Field("Animation", &T::Animation);
  p.Field("OnceTimer", &T::OnceTimer);
  p.Method("ChangeButtonClick", &T::ChangeButtonClick);
  p.Method("SettingsButtonClick", &T::SettingsButtonClick);
  p.Method("AnimationFinish", &T::AnimationFinish);
  p.Method("OnceTimerTimer", &T::OnceTimerTimer);
}

// Reads the form text registered for TfrmMain: controls, settings, handlers.
TfrmMain::TfrmMain(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }

// The timer fires once the message queue is empty, so the form has been drawn by then.
void TfrmMain::SetPlayOnce(bool Value) { OnceTimer->SetEnabled(Value); }

void TfrmMain::ChangeButtonClick(TObject*) {
  // The lock window shows the panel's old look while the panel changes underneath.
  Animation->FreezeControlClient(Panel, Panel->ClientRect(), nullptr);
  struct TRestore { TQelFxAnimation* A; ~TRestore() { A->Restore(); } } restore{Animation};
  ++FChanges;
  Panel->SetColor(FChanges % 2 ? clNavy : clTeal);
  Panel->SetCaption(FChanges % 2 ? "After" : "Before");
  Animation->Execute();  // returns when the transition has ended
}

// The effect designer edits a copy of the settings; OK copies them back.
void TfrmMain::SettingsButtonClick(TObject*) { Animation->ShowDesigner("Transition settings", true, TNotifyEvent()); }

void TfrmMain::AnimationFinish(TObject*) {
  std::printf("transition played\n");
  std::fflush(stdout);
}

void TfrmMain::OnceTimerTimer(TObject*) {
  OnceTimer->SetEnabled(false);
  ChangeButtonClick(ChangeButton);
  Close();  // closing the main form ends the program
}
