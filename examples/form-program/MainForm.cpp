// The form's published fields and its transition.
#include "MainForm.h"

#include "pack/components/QelFxAnimation.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/ExtCtrls.h"

TfrmMain* frmMain = nullptr;

SK_PUBLISH(TfrmMain) {
  p.Field("Panel", &T::Panel);
  p.Field("Animation", &T::Animation);
}

TfrmMain::TfrmMain(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }

void TfrmMain::PlayTransition() {
  Animation->FreezeControlClient(Panel, Panel->ClientRect(), nullptr);
  struct TRestore {
    TQelFxAnimation* A;
    ~TRestore() { A->Restore(); }
  } restore{Animation};
  Panel->SetColor(clNavy);
  Animation->Execute();
}
