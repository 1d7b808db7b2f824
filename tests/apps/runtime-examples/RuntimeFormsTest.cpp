// The runtime examples' form read from its embedded text and its handlers: the effect chosen
// by the radio group before each run, the image control cycling its pictures with its button
// disabled while a change plays, the list of registered effects, and the custom editor's
// colour and button on the screen.
#include "../ProgramFixture.h"

#include <memory>

#include "apps/runtime-examples/d_QelFxRuntime.h"
#include "pack/components/QelFxAnimation.h"
#include "pack/components/QelFxImage.h"
#include "pack/engine/QelFxRegistry.h"
#include "platform/vcl/Application.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Painting.h"
#include "platform/user/UtilityWindows.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/RadioGroup.h"
#include "platform/vcl/StdLists.h"

namespace {

class RuntimeForms : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Application->CreateForm(frmMain);
    frmMain->Show();
    Application->ProcessMessages();
  }
};

TEST_F(RuntimeForms, TheRadioGroupPicksTheEffectBeforeEachRun) {
  String played;
  frmMain->rgAnimation->SetOnStart(TNotifyEvent([&](TObject*) { played = frmMain->rgAnimation->Effect(); }));
  frmMain->rg->SetItemIndex(3);
  frmMain->BitBtn2Click(frmMain->BitBtn2);
  EXPECT_EQ(played, "[ FADE ] - Plasma");
  frmMain->rg->SetItemIndex(1);
  frmMain->BitBtn2Click(frmMain->BitBtn2);
  EXPECT_EQ(played, "[ FADE ] - FadeDiagonal");
  EXPECT_TRUE(frmMain->BitBtn2->Enabled());
  EXPECT_EQ(FrozenControls()->Count(), 0);
}

TEST_F(RuntimeForms, ImageCyclesItsPicturesAndItsButtonWaitsForEachChange) {
  TQelFxImage* image = frmMain->QelFxImage1;
  EXPECT_FALSE(image->Enabled());
  EXPECT_EQ(image->ImageIndex(), 0);
  auto* animation = image->Animation();
  ASSERT_NE(animation, nullptr);
  int starts = 0;
  bool buttonDisabled = false;
  const TNotifyEvent original = animation->OnStart();
  animation->SetOnStart(TNotifyEvent([&](TObject* sender) {
    original(sender);
    ++starts;
    buttonDisabled = !frmMain->StartAni->Enabled();
  }));
  for (int expected : {1, 2, 0}) {
    frmMain->StartAniClick(frmMain->StartAni);
    EXPECT_EQ(image->ImageIndex(), expected);
    EXPECT_TRUE(frmMain->StartAni->Enabled());
  }
  EXPECT_TRUE(image->Enabled());
  EXPECT_EQ(starts, 3);
  EXPECT_TRUE(buttonDisabled);
}

TEST_F(RuntimeForms, TheListShowsEveryAcceptedEffectName) {
  for (int click = 0; click < 2; ++click) {
    frmMain->Button3Click(nullptr);
    TStrings* lines = frmMain->ListBox1->Items();
    ASSERT_EQ(lines->Count(), 60);
    EXPECT_EQ(lines->Strings(0), "[ RANDOM ] - Random selection");
    EXPECT_EQ(lines->Strings(1), "[ BITMAP ] - Bitmap Animation");
    EXPECT_EQ(lines->Strings(59), FxEffectNames->Strings(59));
  }
}

TEST_F(RuntimeForms, TheCustomEditorShowsItsColourAndItsTestButton) {
  // Looked at on the screen from inside the designer's modal loop, then closed.
  COLORREF strip = 0;
  bool testOnTop = false;
  const HWND runner = AllocateHWnd([&](TMessage& m) {
    if (m.Msg != WM_USER) return;
    TCustomForm* designer = Screen->ActiveForm();
    Application->ProcessMessages();
    // Between the Test button and OK on the bottom strip.
    const TPoint free = designer->ClientToScreen(TPoint{150, designer->ClientHeight() - 5});
    strip = Display->ScreenPixel(free.X, free.Y);
    for (int i = 0; i < designer->ControlCount(); ++i) {
      auto* test = dynamic_cast<TButton*>(designer->Controls(i));
      if (!test || test->Caption() != "Test") continue;
      const TPoint middle = test->ClientToScreen(TPoint{test->Width() / 2, test->Height() / 2});
      testOnTop = WindowFromPoint(middle) == test->Handle();
    }
    designer->Close();
  });
  PostMessage(runner, WM_USER, 0, 0);
  frmMain->Button2Click(nullptr);
  DeallocateHWnd(runner);
  EXPECT_EQ(strip, static_cast<COLORREF>(ColorToRGB(clInfoBk)));
  EXPECT_TRUE(testOnTop);
}

}  // namespace
