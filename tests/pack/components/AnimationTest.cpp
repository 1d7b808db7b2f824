// The animation component: the freeze, execute and restore cycle over panels, graphic
// controls and forms, its events and state, the calls that must do nothing, two animations
// on one control, the list component and its streaming.
#include "ComponentsFixture.h"

#include <memory>
#include <vector>

#include "pack/capture/QelFxGrab.h"
#include "pack/components/QelFxAnimation.h"
#include "pack/engine/QelFxEffect.h"
#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxPixels.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormReader.h"
#include "platform/base/FormWriter.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Forms.h"

namespace {

// A panel that fills its client area with its colour.
class TColourPanel : public TCustomControl {
  SK_CLASS(TColourPanel, TCustomControl)
 public:
  using TCustomControl::TCustomControl;
};
SK_CLASS_IMPL(TColourPanel)

class TColourShape : public TGraphicControl {
  SK_CLASS(TColourShape, TGraphicControl)
 public:
  using TGraphicControl::TGraphicControl;

 protected:
  // One flat colour over the whole client area, so any single pixel tells which colour was painted
  // last.
  void Paint() override {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
  }
};
SK_CLASS_IMPL(TColourShape)

COLORREF Ref(TColor c) { return static_cast<COLORREF>(ColorToRGB(c)); }

// Starts each test with a red panel already on screen and a 100 ms fade ready to play. The form
// owns the panel, but the animation has no owner, so the fixture holds and frees it itself.
class Animation : public ComponentsTest {
 protected:
  void SetUp() override {
    ComponentsTest::SetUp();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(40, 30, 320, 240);
    Panel = new TColourPanel(Form.get());
    Panel->SetBounds(20, 10, 200, 150);
    Panel->SetColor(clRed);
    Panel->SetParent(Form.get());
    Form->Show();
    // Lets the form and panel paint before a test freezes them; the tests that look for the old
    // red on the screen rely on it.
    Application->ProcessMessages();
    Anim = std::make_unique<TQelFxAnimation>(nullptr);
    Anim->SetEffect("[ FADE ] - Fade");
    Anim->SetTime(100);
  }
  void TearDown() override {
    // The animation goes first, while the form it may still hold frozen exists, and both go before
    // the base class takes down the animation unit and the application.
    Anim.reset();
    Form.reset();
    ComponentsTest::TearDown();
  }
  // The screen pixel at a client point of the panel.
  COLORREF OnPanel(int x, int y) {
    const TPoint p = Panel->ClientToScreen(TPoint{x, y});
    return Display->ScreenPixel(p.X, p.Y);
  }

  std::unique_ptr<TForm> Form;
  TColourPanel* Panel = nullptr;
  std::unique_ptr<TQelFxAnimation> Anim;
};

TEST_F(Animation, FreezeHidesTheChangeExecutePlaysItRestoreRevealsTheControl) {
  std::vector<TQelFxAnimationState> seen;
  Anim->SetOnStart(TNotifyEvent([&](TObject*) { seen.push_back(Anim->State()); }));
  Anim->SetOnFinish(TNotifyEvent([&](TObject*) { seen.push_back(Anim->State()); }));
  bool executingSeen = false;
  // Both events see the normal state, so the executing state is only visible from inside the
  // playing transition, where the idle handler gets its turn.
  Application->SetOnIdle(TIdleEvent([&](TObject*, bool&) { executingSeen |= Anim->State() == asExecuting; }));

  Anim->FreezeControlClient(Panel, Panel->ClientRect(), nullptr);
  ASSERT_TRUE(Anim->IsControlFrozen(nullptr));
  ASSERT_EQ(FrozenControls()->Count(), 1);
  Panel->SetColor(clBlue);
  // Gives the panel its chance to repaint in blue; without this the red pixel below would prove
  // nothing about the lock window.
  Application->ProcessMessages();
  EXPECT_EQ(OnPanel(100, 70), Ref(clRed));  // the change is hidden under the lock window

  Anim->Execute();
  // The start event comes before the state changes to executing and the finish event after it has
  // changed back, so both record asNormal.
  EXPECT_EQ((std::vector<TQelFxAnimationState>{asNormal, asNormal}), seen);
  EXPECT_TRUE(executingSeen);
  Application->ProcessMessages();
  EXPECT_EQ(OnPanel(100, 70), Ref(clBlue));  // the lock window ends on the new look
  // Picture pixels hold alpha in the top byte, then red, green and blue, so this is opaque blue.
  // Screen pixels are COLORREFs with red in the low byte, which is why they are compared through
  // Ref.
  EXPECT_EQ(Anim->DestImage()->GetPixel(5, 5), 0xFF0000FFu);

  Anim->Restore();
  EXPECT_FALSE(Anim->IsControlFrozen(nullptr));
  EXPECT_EQ(FrozenControls()->Count(), 0);
  // The freeze made both pictures, so ending it also clears them from the animation.
  EXPECT_EQ(Anim->SourceImage(), nullptr);
  EXPECT_EQ(Anim->DestImage(), nullptr);
  Application->ProcessMessages();
  EXPECT_EQ(OnPanel(100, 70), Ref(clBlue));
  Anim->Restore();  // a second time: nothing
}

TEST_F(Animation, CallsWithoutWhatTheyNeedDoNothing) {
  int events = 0;
  Anim->SetOnStart(TNotifyEvent([&](TObject*) { ++events; }));
  Anim->SetOnFinish(TNotifyEvent([&](TObject*) { ++events; }));
  TBitmap target(10, 10);
  // Nothing is frozen and no picture is set, so there is nothing to play and neither event may
  // fire.
  Anim->Execute();
  Anim->ExecuteImage(target.Canvas(), 0, 0);  // no pictures
  TQelFxBitmap empty, picture;
  picture.SetSize(10, 10);
  Anim->SetSourceImage(&empty);
  Anim->SetDestImage(&picture);
  Anim->ExecuteImage(target.Canvas(), 0, 0);  // an empty old picture
  Anim->SetSourceImage(&picture);
  Anim->SetDestImage(nullptr);
  Anim->ExecuteImage(target.Canvas(), 0, 0);  // no new picture
  Anim->FreezeControl(nullptr, TRect{0, 0, 10, 10}, nullptr);
  Anim->Restore();
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(Anim->IsControlFrozen(nullptr));
  EXPECT_EQ(Anim->State(), asNormal);
  // The picture is a local and the animation lives until TearDown, so the pointer has to be
  // cleared before the picture goes out of scope.
  Anim->SetSourceImage(nullptr);
}

TEST_F(Animation, ExecuteImageEndsOnTheNewPictureAndMakesPicturesOpaque) {
  TQelFxBitmap from, to;
  from.SetSize(30, 20);
  // The top byte, the alpha, is 0 here and in the other picture, so a change to opaque can be
  // seen.
  from.Clear(0x00112233u);
  to.SetSize(30, 20);
  to.Clear(0x00445566u);
  Anim->SetSourceImage(&from);
  Anim->SetDestImage(&to);
  // Read from the caller's own bitmap: setting it as a picture of the animation fills in its alpha
  // in place and keeps the colour, 0x00445566 to 0xFF445566.
  EXPECT_EQ(to.GetPixel(0, 0), 0xFF445566u);
  TBitmap target(40, 30, pf32bit);
  Anim->ExecuteImage(target.Canvas(), 5, 5);
  // The same colour in the other byte order: red 0x44, green 0x55 and blue 0x66 make the TColor
  // 0x665544.
  EXPECT_EQ(target.Canvas()->Pixels(5, 5), TColor(0x665544));
  // The last pixel of the 30 x 20 picture drawn at (5, 5): 5 + 30 - 1 = 34 and 5 + 20 - 1 = 24.
  EXPECT_EQ(target.Canvas()->Pixels(34, 24), TColor(0x665544));
  EXPECT_EQ(Anim->SourceImage(), &from);  // the caller's pictures stay the caller's
  Anim->SetSourceImage(nullptr);
  Anim->SetDestImage(nullptr);
}

TEST_F(Animation, SecondFreezeAndSecondAnimationGetNoLockWindow) {
  Anim->FreezeControlClient(Panel, Panel->ClientRect(), nullptr);
  Anim->FreezeControl(Panel, TRect{0, 0, 10, 10}, nullptr);  // already frozen: ignored
  EXPECT_EQ(FrozenControls()->Count(), 1);

  TQelFxAnimation other(nullptr);
  other.FreezeControl(Panel, TRect{0, 0, 50, 50}, nullptr);
  // A control has one freeze at a time, whichever animation asks. The refused animation does not
  // count as holding it, although the panel is frozen.
  EXPECT_FALSE(other.IsControlFrozen(Panel));
  EXPECT_EQ(FrozenControls()->Count(), 1);
  // With no freeze of its own, the second animation must neither play over nor release the one the
  // first still holds, which the next two checks confirm.
  other.Execute();
  other.Restore();
  EXPECT_EQ(FrozenControls()->Count(), 1);
  EXPECT_TRUE(Anim->IsControlFrozen(nullptr));
  Anim->Restore();
  // The stray animation proceeds on its next freeze, now that the control is free.
  other.FreezeControl(Panel, TRect{0, 0, 50, 50}, nullptr);
  EXPECT_TRUE(other.IsControlFrozen(nullptr));
  other.Restore();
}

TEST_F(Animation, GraphicControlFreezesTheCoveredPartOfItsParent) {
  auto* shape = new TColourShape(Form.get());
  shape->SetBounds(30, 40, 50, 20);
  shape->SetColor(clLime);
  shape->SetParent(Panel);
  // A graphic control has no window of its own to cover, so the freeze is made on its parent,
  // limited to the rectangle the shape takes up there.
  Anim->FreezeControl(shape, TRect{0, 0, 50, 20}, nullptr);
  ASSERT_TRUE(Anim->IsControlFrozen(nullptr));
  auto* item = static_cast<TFreezeItem*>(FrozenControls()->Items(0));
  EXPECT_EQ(item->Control(), Panel);
  // In the form's client coordinates: the panel's corner plus the shape's place in it.
  EXPECT_EQ(item->FreezeWindow()->BoundsRect(), (TRect{20 + 30, 10 + 40, 20 + 80, 10 + 60}));
  EXPECT_EQ(item->FreezeWindow()->Parent(), Form.get());
  // The mask drops the alpha byte. The test runs no messages between adding the shape and freezing
  // it, yet the captured old look already has its lime.
  EXPECT_EQ(Anim->SourceImage()->GetPixel(0, 0) & 0xFFFFFFu, 0x00FF00u);
  Anim->Restore();
}

TEST_F(Animation, FrozenFormGetsATopmostToolPopupAtItsPlace) {
  Anim->FreezeControl(Form.get(), TRect{0, 0, Form->Width(), Form->Height()}, nullptr);
  ASSERT_TRUE(Anim->IsControlFrozen(nullptr));
  auto* lock = static_cast<TFreezeItem*>(FrozenControls()->Items(0))->FreezeWindow();
  // A form without a parent has no window to hold a child lock window, so it gets a popup in
  // screen coordinates instead.
  ASSERT_TRUE(lock->Is<TQelFxLockPopup>());
  RECT r;
  GetWindowRect(lock->Handle(), &r);
  // The form's bounds as screen corners: 40 + 320 = 360 and 30 + 240 = 270.
  EXPECT_EQ(r, (TRect{40, 30, 360, 270}));
  const LONG style = GetWindowLong(lock->Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_FALSE(style & WS_CHILD);
  EXPECT_TRUE(GetWindowLong(lock->Handle(), GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
  Panel->SetColor(clBlue);
  Application->ProcessMessages();
  EXPECT_EQ(OnPanel(10, 10), Ref(clRed));
  Anim->Restore();
  Application->ProcessMessages();
  EXPECT_EQ(OnPanel(10, 10), Ref(clBlue));
  // The topmost style belongs to the lock popup; the form must not be left with it after the
  // restore.
  EXPECT_FALSE(GetWindowLong(Form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// A root that writes its owned components as a form does: those without a parent.
class TAnimationHolder : public TComponent {
  SK_CLASS(TAnimationHolder, TComponent)
 public:
  using TComponent::TComponent;
  // An animation in a list has the list as its parent and is skipped here, because the list writes
  // it; passing it on as well would write it twice. One that can have a parent but has none is
  // still written.
  void GetChildren(TGetChildProc Proc, TComponent* Root) override {
    for (int i = 0; i < ComponentCount(); ++i) {
      TComponent* c = Components(i);
      if (!c->HasParent() || !c->GetParentComponent()) Proc(c);
    }
    TComponent::GetChildren(Proc, Root);
  }
};
SK_CLASS_IMPL(TAnimationHolder)

TEST_F(Animation, ListStreamsItsAnimationsNestedAndFreesThem) {
  // The reader creates objects from the class names in the text, so the classes have to be
  // registered before it runs.
  RegisterClasses({TQelFxAnimationList::StaticClass(), TAnimationHolder::StaticClass()});
  // Written exactly as the writer lays it out, since the result is compared with it character by
  // character. A property absent here must not turn up in the output either.
  const String text = R"(object Holder: TAnimationHolder
  object List1: TQelFxAnimationList
    object First: TQelFxAnimation
      Effect = '[ FADE ] - Pixel'
      Time = 650
    end
    object Second: TQelFxAnimation
      Effect = '[ RANDOM ] - Random selection'
      Resolution = 2
    end
  end
end
)";
  TAnimationHolder holder(nullptr);
  ReadComponentFromText(text, &holder);
  auto* list = dynamic_cast<TQelFxAnimationList*>(holder.FindComponent("List1"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->Items(0)->Name(), "First");
  EXPECT_EQ(list->Items(0)->Time(), 650);
  EXPECT_EQ(list->Items(1)->Resolution(), 2);
  EXPECT_EQ(list->Items(1)->Parent(), list);
  // Valid indexes run from 0 to Count - 1, so with two animations index 2 raises the error.
  EXPECT_THROW(list->Items(2), EListError);
  EXPECT_EQ(WriteComponentToText(&holder), text);

  // An animation moved to another list leaves the first.
  TQelFxAnimationList other(&holder);
  // The other list is a local that the holder owns. Declared after the holder, it is destroyed
  // first and the holder does not free it again.
  list->Items(0)->SetParentComponent(&other);
  EXPECT_EQ(list->Count(), 1);
  EXPECT_EQ(other.Count(), 1);
  // Destroying an animation takes it out of its list; destroying a list frees the rest.
  delete list->Items(0);
  EXPECT_EQ(list->Count(), 0);
  delete list;
  // The move changed the parent only: First still belongs to the holder, is found there by name,
  // and survives the end of its former list.
  EXPECT_EQ(holder.FindComponent("First"), other.Items(0));
  EXPECT_EQ(holder.FindComponent("Second"), nullptr);
}

}  // namespace
