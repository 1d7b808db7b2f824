// A freeze that outlives what it froze: the control, its form or the animation destroyed or
// hidden while the transition plays or before Restore, and the main form closed meanwhile.
#include "ComponentsFixture.h"

#include <functional>
#include <memory>

#include "pack/components/QelFxAnimation.h"
#include "pack/engine/QelFxDriver.h"
#include "platform/kernel/Clock.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"

namespace {

constexpr DWORD kTransitionMs = 1000;

class FreezeLife : public ComponentsTest {
 protected:
  void SetUp() override {
    ComponentsTest::SetUp();
    MakeForm();
  }
  void TearDown() override {
    Form.reset();
    ComponentsTest::TearDown();
  }

  // A shown form, in place of the one before, with a red panel and an animation that belongs
  // to the form.
  void MakeForm() {
    Form.reset();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(40, 30, 320, 240);
    Panel = new TPanel(Form.get());
    Panel->SetBounds(20, 10, 200, 150);
    Panel->SetColor(clRed);
    Panel->SetParent(Form.get());
    Anim = new TQelFxAnimation(Form.get());  // as on a form read from its file
    Anim->SetEffect("[ FADE ] - Fade");
    Anim->SetTime(kTransitionMs);
    Form->Show();
    Application->ProcessMessages();
  }

  // Freezes Frozen (the panel or the form), changes the panel and plays the transition, while
  // a timer handler does Action 100 ms in; returns the milliseconds of the clock the Execute
  // call took.
  DWORD ExecuteWhile(const std::function<void()>& Action, TControl* Frozen = nullptr) {
    TTimer timer(nullptr);
    timer.SetInterval(100);
    timer.SetOnTimer(TNotifyEvent([&](TObject*) {
      timer.SetEnabled(false);
      Action();
    }));
    if (!Frozen) Frozen = Panel;
    Anim->FreezeControl(Frozen, TRect{0, 0, Frozen->Width(), Frozen->Height()}, nullptr);
    EXPECT_TRUE(Anim->IsControlFrozen(Frozen));
    Panel->SetColor(clBlue);
    const DWORD start = GetTickCount();
    Anim->Execute();
    return GetTickCount() - start;
  }

  static int LockWindows() {
    int count = 0;
    for (int i = 0; i < Application->ComponentCount(); ++i)
      count += Application->Components(i)->Is<TQelFxLockControl>();
    return count;
  }

  std::unique_ptr<TForm> Form;
  TPanel* Panel = nullptr;
  TQelFxAnimation* Anim = nullptr;  // owned by the form
};

TEST_F(FreezeLife, FormDestroyedByAHandlerDuringTheTransitionEndsIt) {
  // The animation goes with the form, in the middle of its own Execute.
  EXPECT_LT(ExecuteWhile([&] { Form.reset(); }), kTransitionMs);
  EXPECT_FALSE(AnyFxSlotActive());
  EXPECT_EQ(FindFreeFxSlot(), 0);
  EXPECT_FALSE(FxMultiTimer->Enabled());
  EXPECT_EQ(FrozenControls()->Count(), 0);
  EXPECT_EQ(LockWindows(), 0);
}

TEST_F(FreezeLife, ControlDestroyedOrHiddenDuringTheTransitionEndsIt) {
  struct {
    const char* What;
    bool FreezeForm;  // under a popup lock window; else the panel under a child one
    std::function<void()> Action;
    bool ControlStays;
  } cases[] = {
      {"panel destroyed", false, [this] { delete Panel; }, false},
      {"form hidden", false, [this] { Form->Close(); }, true},  // not the main form: hidden
      {"frozen form hidden", true, [this] { Form->Close(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    MakeForm();
    EXPECT_LT(ExecuteWhile(c.Action, c.FreezeForm ? Form.get() : nullptr), kTransitionMs);
    EXPECT_FALSE(AnyFxSlotActive());
    EXPECT_EQ(Anim->State(), asNormal);
    EXPECT_EQ(Anim->IsControlFrozen(nullptr), c.ControlStays);
    Anim->Restore();
    EXPECT_FALSE(Anim->IsControlFrozen(nullptr));
    EXPECT_EQ(FrozenControls()->Count(), 0);
    EXPECT_EQ(LockWindows(), 0);
    EXPECT_EQ(Anim->SourceImage(), nullptr);
    EXPECT_EQ(Anim->DestImage(), nullptr);
  }
}

TEST_F(FreezeLife, ClosingAModalFormDuringItsTransitionEndsIt) {
  Form->Hide();
  DWORD took = 0;
  TTimer starter(nullptr);  // a click's handler inside the modal loop
  starter.SetInterval(20);
  starter.SetOnTimer(TNotifyEvent([&](TObject*) {
    starter.SetEnabled(false);
    took = ExecuteWhile([&] { Form->Close(); });  // a modal form: only its result is set
    Anim->Restore();
  }));
  EXPECT_EQ(Form->ShowModal(), mrCancel);
  EXPECT_LT(took, kTransitionMs);
  EXPECT_FALSE(AnyFxSlotActive());
  EXPECT_EQ(LockWindows(), 0);
}

TEST_F(FreezeLife, RestoreAfterTheFrozenControlWasDestroyedDoesNothing) {
  struct {
    const char* What;
    bool FreezeForm;  // else the panel
    bool DestroyForm;  // else the panel
  } cases[] = {{"panel", false, false}, {"its parent form", false, true}, {"the frozen form", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    MakeForm();
    TQelFxAnimation animation(nullptr);
    animation.SetEffect("[ FADE ] - Fade");
    TControl* frozen = c.FreezeForm ? static_cast<TControl*>(Form.get()) : Panel;
    animation.FreezeControl(frozen, TRect{0, 0, frozen->Width(), frozen->Height()}, nullptr);
    ASSERT_TRUE(animation.IsControlFrozen(frozen));
    ASSERT_EQ(LockWindows(), 1);
    if (c.DestroyForm)
      Form.reset();
    else
      delete Panel;
    EXPECT_FALSE(animation.IsControlFrozen(nullptr));
    EXPECT_EQ(FrozenControls()->Count(), 0);
    EXPECT_EQ(LockWindows(), 0);
    animation.Execute();
    animation.Restore();
    EXPECT_EQ(animation.SourceImage(), nullptr);
    EXPECT_EQ(animation.DestImage(), nullptr);
    EXPECT_FALSE(AnyFxSlotActive());
  }
}

TEST_F(FreezeLife, AnimationDestroyedWhileItHoldsAFreezeReleasesIt) {
  Anim->FreezeControlClient(Panel, Panel->ClientRect(), nullptr);
  Panel->SetColor(clBlue);
  delete Anim;
  EXPECT_EQ(FrozenControls()->Count(), 0);
  EXPECT_EQ(LockWindows(), 0);
  Application->ProcessMessages();
  const TPoint centre = Panel->ClientToScreen(TPoint{100, 75});
  EXPECT_EQ(Display->ScreenPixel(centre.X, centre.Y), static_cast<COLORREF>(ColorToRGB(clBlue)));
}

TEST_F(FreezeLife, ClosingTheMainFormDuringATransitionEndsTheProgramLoop) {
  Application->SetMainForm(Form.get());
  DWORD took = 0;
  TTimer starter(nullptr);  // a click's handler: the transition plays inside the program's loop
  starter.SetInterval(20);
  starter.SetOnTimer(TNotifyEvent([&](TObject*) {
    starter.SetEnabled(false);
    took = ExecuteWhile([&] { Form->Close(); });
    Anim->Restore();
  }));
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_LT(took, kTransitionMs);
  EXPECT_FALSE(AnyFxSlotActive());
  EXPECT_EQ(FrozenControls()->Count(), 0);
  EXPECT_EQ(LockWindows(), 0);
}

}  // namespace
