// The runtime examples' handlers.
#include "d_QelFxRuntime.h"

#include "pack/components/QelFxAnimation.h"
#include "pack/components/QelFxImage.h"
#include "pack/engine/QelFxRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/base/Random.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/RadioGroup.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StdLists.h"

// Drives the effect components from code in answer to clicks. The published names let the form
// file fill the component pointers and attach the handlers, so a renamed member has to be renamed
// there too. The panel transition runs inside one handler, which freezes, changes, plays and
// restores. The image transition is spread over three: a click changes the picture index, and the
// start and finish handlers switch the button off and on.
TfrmMain* frmMain = nullptr;

SK_PUBLISH(TfrmMain) {
  p.Field("AnimationList1", &T::AnimationList1);
  p.Field("rgAnimation", &T::rgAnimation);
  p.Field("AniPanel", &T::AniPanel);
  p.Field("BitBtn2", &T::BitBtn2);
  p.Field("rg", &T::rg);
  p.Field("QelFxImage1", &T::QelFxImage1);
  p.Field("StartAni", &T::StartAni);
  p.Field("ListBox1", &T::ListBox1);
  p.Method("BitBtn1Click", &T::BitBtn1Click);
  p.Method("Button1Click", &T::Button1Click);
  p.Method("Button2Click", &T::Button2Click);
  p.Method("BitBtn2Click", &T::BitBtn2Click);
  p.Method("StartAniClick", &T::StartAniClick);
  p.Method("Button3Click", &T::Button3Click);
  p.Method("Button5Click", &T::Button5Click);
  p.Method("ImageAnimationStart", &T::ImageAnimationStart);
  p.Method("ImageAnimationFinish", &T::ImageAnimationFinish);
}

TfrmMain::TfrmMain(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }

void TfrmMain::BitBtn1Click(TObject*) { AnimationList1->Items(0)->ShowDesigner(); }

void TfrmMain::Button1Click(TObject*) { AnimationList1->Items(0)->ShowDesigner("MyCaption", true, TNotifyEvent()); }

void TfrmMain::Button2Click(TObject*) {
  AnimationList1->Items(0)->ShowDesigner("MyCaption", true,
                                         TNotifyEvent(this, &TfrmMain::CustomizeDesigner));
}

// Sender is cast without a check, so this may be attached only where the sender is a TForm. The
// new button sits in the designer but is owned by this form, which also receives its click.
void TfrmMain::CustomizeDesigner(TObject* Sender) {
  auto* designer = static_cast<TForm*>(Sender);
  designer->SetColor(clInfoBk);
  auto* test = new TButton(this);
  test->SetParent(designer);
  test->SetVisible(true);
  test->SetBounds(8, 288, 75, 25);
  test->SetCaption("Test");
  test->SetTabOrder(9);
  test->SetOnClick(TNotifyEvent(this, &TfrmMain::TestButtonClick));
}

void TfrmMain::TestButtonClick(TObject*) { ShowMessage("I am a Test Message!"); }

void TfrmMain::BitBtn2Click(TObject*) {
  BitBtn2->SetEnabled(false);
  Randomize();
  static const char* const effects[] = {"[ FADE ] - SmoothCrossIn", "[ FADE ] - FadeDiagonal", "[ FADE ] - Pixel",
                                        "[ FADE ] - Plasma"};
  // ItemIndex is -1 while nothing is chosen, and rgAnimation then keeps its present effect. The
  // bound 4 must match the table's length; index 2, for example, picks Pixel.
  if (rg->ItemIndex() >= 0 && rg->ItemIndex() < 4) rgAnimation->SetEffect(effects[rg->ItemIndex()]);
  // The freeze must precede the colour change, so that the new colour appears through the
  // transition and not at once.
  rgAnimation->FreezeControlClient(AniPanel, AniPanel->ClientRect(), nullptr);
  // Its destructor ends the freeze and enables the button again, even when Execute throws.
  struct TCleanUp {
    TfrmMain* Form;
    ~TCleanUp() {
      Form->rgAnimation->Restore();
      Form->BitBtn2->SetEnabled(true);
    }
  } cleanUp{this};
  AniPanel->SetColor(static_cast<TColor>(Random(0xFFFFFF)));
  rgAnimation->Execute();
}

void TfrmMain::StartAniClick(TObject*) {
  QelFxImage1->SetEnabled(true);
  // Cycles through pictures 0, 1 and 2: index 0 gives 1, 1 gives 2, and 2 gives 0.
  QelFxImage1->SetImageIndex(QelFxImage1->ImageIndex() > 1 ? 0 : QelFxImage1->ImageIndex() + 1);
}

void TfrmMain::Button3Click(TObject*) { ListBox1->Items()->Assign(FxEffectNames); }

void TfrmMain::Button5Click(TObject*) { Close(); }

void TfrmMain::ImageAnimationStart(TObject*) { StartAni->SetEnabled(false); }

void TfrmMain::ImageAnimationFinish(TObject*) { StartAni->SetEnabled(true); }
