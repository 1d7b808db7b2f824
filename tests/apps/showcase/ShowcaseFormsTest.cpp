// The showcase's forms read from their embedded texts and their handlers: the splash's
// random effect and countdown, the main window's Execute (also clicked again while it runs),
// and the About box's text.
#include "../ProgramFixture.h"

#include <memory>
#include <vector>

#include "apps/showcase/d_QelFxAboutDlg.h"
#include "apps/showcase/d_QelFxMain.h"
#include "apps/showcase/d_QelFxSplash.h"
#include "pack/components/QelFxAnimation.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Timer.h"

namespace {

using ShowcaseForms = ProgramTest;

TEST_F(ShowcaseForms, SplashCountsDownFromEightAndClosesOnTheEighthTick) {
  auto* splash = new TfrmSplash(Application);
  EXPECT_EQ(splash->ClientWidth(), 440);
  EXPECT_EQ(splash->ClientHeight(), 200);
  const String effect = splash->QelFxAnimation1->Effect();
  EXPECT_TRUE(effect == "[ FADE ] - Plasma" || effect == "[ FADE ] - Stream" || effect == "[ FADE ] - Pixel") << effect;
  EXPECT_EQ(splash->QelFxAnimation1->Resolution(), 3);
  EXPECT_EQ(splash->QelFxAnimation1->Rotation(), krRotate90);
  EXPECT_EQ(splash->QelFxAnimation1->Time(), 650);
  EXPECT_EQ(splash->Label3->Caption(), "8 seconds");
  // Every text the label shows after a tick.
  auto* timer = static_cast<TTimer*>(splash->FindComponent("Timer1"));
  ASSERT_NE(timer, nullptr);
  std::vector<String> shown;
  timer->SetOnTimer(TNotifyEvent([&](TObject* sender) {
    splash->Timer1Timer(sender);
    shown.push_back(splash->Label3->Caption());
  }));
  const std::uint64_t start = GetTickCount64();
  splash->ShowModal();
  const std::vector<String> want{"7 seconds", "6 seconds", "5 seconds", "4 seconds", "3 seconds",
                                 "2 seconds", "1 seconds", "1 seconds"};  // the 8th tick only closes
  EXPECT_EQ(shown, want);
  EXPECT_EQ(SplashCountdown, 0);
  EXPECT_GE(GetTickCount64() - start, 8000u);
  delete splash;
}

TEST_F(ShowcaseForms, ExecuteRecoloursThePanelAndIgnoresAClickWhileItRuns) {
  Application->CreateForm(frmMain);  // shows the splash modally while it is created
  EXPECT_EQ(frmMain->Caption(), "Qel Shimmerkit 1.0 Demo");
  frmMain->Show();
  Application->ProcessMessages();
  TQelFxAnimation* anim = frmMain->TestAnimation;
  EXPECT_EQ(anim->Time(), 650);
  EXPECT_EQ(anim->Bitmap()->Width(), 314);
  const TColor before = frmMain->AniPanel->Color();
  int starts = 0;
  bool disabledWhileRunning = false;
  anim->SetOnStart(TNotifyEvent([&](TObject*) {
    ++starts;
    disabledWhileRunning = !frmMain->BitBtn2->Enabled();
    frmMain->BitBtn2Click(frmMain->BitBtn2);  // a second click while the transition runs
  }));
  frmMain->BitBtn2Click(frmMain->BitBtn2);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(disabledWhileRunning);
  EXPECT_TRUE(frmMain->BitBtn2->Enabled());
  EXPECT_FALSE(anim->IsControlFrozen(frmMain->AniPanel));
  EXPECT_EQ(FrozenControls()->Count(), 0);
  EXPECT_NE(frmMain->AniPanel->Color(), before);
}

TEST_F(ShowcaseForms, AboutBoxNamesTheProductAndVersion) {
  Application->CreateForm(frmAbout);
  EXPECT_EQ(frmAbout->Caption(), "About Qel Shimmerkit");
  EXPECT_EQ(frmAbout->Label1->Caption().rfind("Qel Shimmerkit 2.0\n", 0), 0u) << frmAbout->Label1->Caption();
}

}  // namespace
