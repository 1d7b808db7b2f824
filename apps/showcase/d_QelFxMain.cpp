// The main window's handlers.
#include "d_QelFxMain.h"

#include "ShowcaseSettings.h"
#include "d_QelFxAboutDlg.h"
#include "d_QelFxSplash.h"
#include "pack/components/QelFxAnimation.h"
#include "platform/base/Publisher.h"
#include "platform/base/Random.h"
#include "platform/kernel/Shell.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

// Runs the main window: a modal splash while the form is being created, then a panel recoloured
// through a transition, and the designer, About box and order page on request. main fills both
// form pointers before the message loop starts, frmMain first.
TfrmMain* frmMain = nullptr;
TfrmAbout* frmAbout = nullptr;

SK_PUBLISH(TfrmMain) {
  p.Field("AniPanel", &T::AniPanel);
  p.Field("BitBtn2", &T::BitBtn2);
  p.Field("TestAnimation", &T::TestAnimation);
  p.Method("FormCreate", &T::FormCreate);
  p.Method("BitBtn1Click", &T::BitBtn1Click);
  p.Method("BitBtn2Click", &T::BitBtn2Click);
  p.Method("BitBtn4Click", &T::BitBtn4Click);
  p.Method("BitBtn6Click", &T::BitBtn6Click);
}

TfrmMain::TfrmMain(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }

void TfrmMain::FormCreate(TObject*) {
  // Seeding comes before the splash, whose FormCreate draws its effect with Random.
  Randomize();
  SetCaption("Qel Shimmerkit 1.0 Demo");
  std::unique_ptr<TfrmSplash> splash(new TfrmSplash(Application));
  // Blocks until the splash closes, so the rest of the start-up waits for it; the splash is then
  // deleted on return.
  splash->ShowModal();
}

void TfrmMain::BitBtn1Click(TObject*) { TestAnimation->ShowDesigner(); }

void TfrmMain::BitBtn2Click(TObject*) {
  // A click that arrives while the panel is still frozen is dropped, so one transition cannot
  // start inside another.
  if (TestAnimation->IsControlFrozen(AniPanel)) return;
  TestAnimation->FreezeControlClient(AniPanel, AniPanel->ClientRect(), nullptr);
  // Declared after the freeze, so Restore is paired with a completed freeze, also when Execute
  // throws.
  struct TCleanUp {
    TfrmMain* Form;
    ~TCleanUp() {
      Form->BitBtn2->SetEnabled(true);
      Form->TestAnimation->Restore();
    }
  } cleanUp{this};
  AniPanel->SetColor(static_cast<TColor>(Random(0xFFFFFF)));
  BitBtn2->SetEnabled(false);
  TestAnimation->Execute();
}

void TfrmMain::BitBtn4Click(TObject*) { frmAbout->ShowModal(); }

void TfrmMain::BitBtn6Click(TObject*) {
  // A failure to open the page is ignored.
  ShellExecute(Handle(), "open", ShowcaseSettings().OrderUrl.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
