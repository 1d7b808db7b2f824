// The lock windows among the other windows: a restored child keeps its place among its
// siblings, the popup over a form is painted before it shows, stays above the form until the
// transition has played, and never takes the activation.
#include "ComponentsFixture.h"

#include <memory>

#include "pack/components/QelFxForm.h"
#include "platform/user/Activation.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Windows.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"

namespace {

constexpr COLORREF kDesktop = 0x00336699;

COLORREF Ref(TColor c) { return static_cast<COLORREF>(ColorToRGB(c)); }

class LockWindowPlacement : public ComponentsTest {
 protected:
  void SetUp() override {
    ComponentsTest::SetUp();
    Display->SetDesktopColor(kDesktop);
    MakeForm();
  }
  void TearDown() override {
    Form.reset();
    ComponentsTest::TearDown();
  }
  // A hidden red form, in place of the one before, with an animation it owns.
  void MakeForm() {
    Form.reset();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(40, 30, 320, 240);
    Form->SetColor(clRed);
    Anim = new TQelFxAnimation(Form.get());
    Anim->SetEffect("[ FADE ] - Fade");
    Anim->SetTime(100);
  }
  TPanel* AddPanel(const TRect& Bounds, TColor Colour) {
    auto* panel = new TPanel(Form.get());
    panel->SetBoundsRect(Bounds);
    panel->SetColor(Colour);
    panel->SetParent(Form.get());
    return panel;
  }
  // The form's window procedure plays Anim at every show, as read from a form file.
  TQelFxAnimationForm* ShowWithAnimation() {
    auto* shaper = new TQelFxAnimationForm(Form.get());
    shaper->SetShowAnimation(Anim);
    shaper->Loaded();
    return shaper;
  }
  static HWND LockWindow() {
    return static_cast<TFreezeItem*>(FrozenControls()->Items(0))->FreezeWindow()->Handle();
  }
  // True when A comes before B among the top-level windows, the top one first.
  static bool Above(HWND A, HWND B) {
    for (HWND h = GetTopWindow(HWND()); h; h = GetWindow(h, GW_HWNDNEXT)) {
      if (h == B) return false;
      if (h == A) return true;
    }
    return false;
  }
  // One look of the message loop, which presents what the windows hold, handling nothing.
  static void LookOnce() {
    MSG msg;
    PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE);
  }
  TPoint FormCentre() const { return Form->ClientToScreen(TPoint{160, 110}); }

  std::unique_ptr<TForm> Form;
  TQelFxAnimation* Anim = nullptr;
};

TEST_F(LockWindowPlacement, RestoredChildGoesBackUnderTheSiblingThatCoveredIt) {
  TPanel* lower = AddPanel(TRect{20, 20, 180, 140}, clRed);
  TPanel* upper = AddPanel(TRect{120, 60, 280, 200}, clBlue);
  Form->Show();
  Application->ProcessMessages();
  ASSERT_EQ(GetWindow(upper->Handle(), GW_HWNDNEXT), lower->Handle());

  Anim->FreezeControlClient(lower, lower->ClientRect(), nullptr);
  lower->SetColor(clLime);
  Anim->Execute();
  Anim->Restore();
  Application->ProcessMessages();
  EXPECT_EQ(GetWindow(upper->Handle(), GW_HWNDNEXT), lower->Handle());
  const TPoint overlap = Form->ClientToScreen(TPoint{150, 100});
  const TPoint lowerOnly = Form->ClientToScreen(TPoint{60, 60});
  EXPECT_EQ(Display->ScreenPixel(overlap.X, overlap.Y), Ref(clBlue));
  EXPECT_EQ(Display->ScreenPixel(lowerOnly.X, lowerOnly.Y), Ref(clLime));
}

TEST_F(LockWindowPlacement, FormFreezeKeepsTheActivationAndPaintsThePopupBeforeItShows) {
  Form->Show();
  Application->ProcessMessages();
  ASSERT_EQ(GetActiveWindow(), Form->Handle());
  const HWND focused = GetFocus();
  Anim->FreezeControl(Form.get(), TRect{0, 0, Form->Width(), Form->Height()}, nullptr);
  // The first look of the message loop shows the form's old look, not an unpainted popup.
  LookOnce();
  const TPoint c = FormCentre();
  EXPECT_EQ(Display->ScreenPixel(c.X, c.Y), Ref(clRed));
  Form->SetColor(clBlue);
  Application->ProcessMessages();
  EXPECT_EQ(GetActiveWindow(), Form->Handle());
  EXPECT_EQ(GetFocus(), focused);
  Anim->Execute();
  EXPECT_EQ(GetActiveWindow(), Form->Handle());
  Anim->Restore();
}

TEST_F(LockWindowPlacement, ShowTransitionPlaysAboveTheFormFromTheDesktopAndLeavesItActive) {
  for (TFormStyle style : {fsNormal, fsStayOnTop}) {
    SCOPED_TRACE(style);
    MakeForm();
    Form->SetFormStyle(style);
    ShowWithAnimation();
    bool popupAbove = false, popupActive = true, formSeenDuring = true;
    Anim->SetOnStart(TNotifyEvent([&](TObject*) {
      popupAbove = Above(LockWindow(), Form->Handle());
      popupActive = GetActiveWindow() == LockWindow();
      const TPoint c = FormCentre();
      formSeenDuring = Display->ScreenPixel(c.X, c.Y) == Ref(clRed);
    }));
    Form->Show();
    // The first look shows the popup with the desktop's picture over the form.
    LookOnce();
    const TPoint c = FormCentre();
    EXPECT_EQ(Display->ScreenPixel(c.X, c.Y), kDesktop);
    Application->ProcessMessages();
    EXPECT_TRUE(popupAbove);
    EXPECT_FALSE(popupActive);
    EXPECT_FALSE(formSeenDuring);
    EXPECT_EQ(FrozenControls()->Count(), 0);
    EXPECT_EQ(Display->ScreenPixel(c.X, c.Y), Ref(clRed));
    EXPECT_EQ(GetActiveWindow(), Form->Handle());
  }
}

}  // namespace
