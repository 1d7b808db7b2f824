// The effect designer: what it shows for given settings, OK and Cancel, clamped values, the
// button sets, the callback, and the preview.
#include "pack/components/ComponentsFixture.h"

#include <functional>
#include <memory>

#include "pack/components/QelFxAnimation.h"
#include "pack/designer/QelFxAniDesignerForm.h"
#include "pack/engine/QelFxEffect.h"
#include "pack/engine/QelFxRegistry.h"
#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxPixels.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/Clock.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/UtilityWindows.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StdLists.h"

namespace {

using TScript = std::function<void(TQelFxAnimationDesignerForm*)>;

// Run opens the dialog with a callback that stores the form in Dialog and posts WM_USER to Runner;
// the modal loop then hands that message to the lambda set in SetUp, which calls Script. Each
// script has to end the dialog itself, with Close or SetModalResult, or ShowDesigner would not
// return to the test.
class Designer : public ComponentsTest {
 protected:
  void SetUp() override {
    ComponentsTest::SetUp();
    // Runs the test's script inside the dialog's modal loop.
    Runner = AllocateHWnd([this](TMessage& m) {
      // Calling an empty std::function throws, so a message that arrives before Run has stored a
      // script is ignored.
      if (m.Msg == WM_USER && Script) Script(Dialog);
    });
    Anim = std::make_unique<TQelFxAnimation>(nullptr);
    // The tests read these values back: 650 and the Pixel name must show in the dialog, and 650
    // must survive Cancel.
    Anim->SetEffect("[ FADE ] - Pixel");
    Anim->SetTime(650);
  }
  void TearDown() override {
    Anim.reset();
    // The window's handler captures this fixture, so the window must not outlive it.
    DeallocateHWnd(Runner);
    ComponentsTest::TearDown();
  }
  // Opens the designer; the script runs once it is shown modally.
  int Run(const String& Caption, bool OkCancel, TScript Body) {
    // Stored before ShowDesigner is called, because the script runs while that call is still in
    // progress. The call's return value is the modal result.
    Script = std::move(Body);
    return Anim->ShowDesigner(Caption, OkCancel, TNotifyEvent([this](TObject* Sender) {
      Dialog = static_cast<TQelFxAnimationDesignerForm*>(Sender);
      // Posted, not sent, so the callback returns first and the script runs from the message loop.
      PostMessage(Runner, WM_USER, 0, 0);
    }));
  }
  // The buttons on the dialog's bottom strip, left to right.
  static std::vector<TButton*> BottomButtons(TQelFxAnimationDesignerForm* D) {
    // A button counts only when its direct parent is aligned to the bottom. Sorting by Left makes
    // the indexes in the tests follow the screen and not the order of creation.
    std::vector<TButton*> buttons;
    for (int i = 0; i < D->ComponentCount(); ++i) {
      auto* b = dynamic_cast<TButton*>(D->Components(i));
      if (b && b->Parent() && b->Parent()->Align() == alBottom) buttons.push_back(b);
    }
    std::sort(buttons.begin(), buttons.end(), [](TButton* a, TButton* b) { return a->Left() < b->Left(); });
    return buttons;
  }

  HWND Runner;
  TScript Script;
  // Set anew by the callback at each Run, just before the message that makes the script use it.
  TQelFxAnimationDesignerForm* Dialog = nullptr;
  std::unique_ptr<TQelFxAnimation> Anim;
};

TEST_F(Designer, ShowsTheSettingsAndTheEffectList) {
  // An empty caption makes the dialog fall back to "Edit...".
  const int result = Run("", false, [](TQelFxAnimationDesignerForm* d) {
    EXPECT_EQ(d->Caption(), "Edit...");
    EXPECT_EQ(d->TimeEdit()->Text(), "650");
    EXPECT_EQ(d->ResEdit()->Text(), "1");
    EXPECT_EQ(d->TileEdit()->Text(), "1");
    EXPECT_EQ(d->DirectionCombo()->Text(), "Default");
    EXPECT_EQ(d->AniCombo()->Text(), "[ FADE ] - Pixel");
    TStrings* names = d->AniCombo()->Items();
    // The two selection entries checked below come first, so the registered effects start at index
    // 2.
    EXPECT_EQ(names->Count(), FxProcList->Count() + 2);
    EXPECT_EQ(names->Strings(0), "[ RANDOM ] - Random selection");
    EXPECT_EQ(names->Strings(1), "[ BITMAP ] - Bitmap Animation");
    EXPECT_EQ(d->TimeEdit()->Items()->Count(), 298);
    // OK alone, where Cancel stands in the two-button form.
    const std::vector<TButton*> buttons = BottomButtons(d);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->Caption(), "OK");
    EXPECT_EQ(buttons[0]->Left(), d->ClientWidth() - 107);
    d->Close();  // the title bar: result 2
  });
  EXPECT_EQ(result, mrCancel);
}

TEST_F(Designer, GrowsToTheScreensDensity) {
  Display->SetPixelsPerInch(192);
  Run("", false, [](TQelFxAnimationDesignerForm* d) {
    // The client area it has at 96 (436 x 356 with a dialog frame and caption), doubled.
    EXPECT_EQ(d->ClientWidth(), 2 * (436 - 2 * 3));
    // 356 - 6 - 19 gives 331 at 96 pixels per inch, so 662 is expected here; the width is 430
    // doubled, 860.
    EXPECT_EQ(d->ClientHeight(), 2 * (356 - 2 * 3 - 19));
    // 9 points at 192 pixels per inch are 9 * 192 / 72 = 24 pixels; a negative height measures the
    // characters without their internal leading. The size in points does not change with the
    // density.
    EXPECT_EQ(d->Font()->Height(), -24);  // 9 points
    EXPECT_EQ(d->Font()->Size(), 9);
    const std::vector<TButton*> buttons = BottomButtons(d);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->Left(), d->ClientWidth() - 2 * 107);
    d->Close();
  });
}

TEST_F(Designer, OkCopiesTheClampedSettingsBackAndCancelLeavesThem) {
  // Both runs below make the same edits and differ only in the modal result. Two of the choices
  // lie beyond the limits of the setters, 9000 for the time and 10 for the resolution.
  const auto edit = [](TQelFxAnimationDesignerForm* d) {
    d->TimeEdit()->SetItemIndex(d->TimeEdit()->Items()->IndexOf("12000"));
    d->ResEdit()->SetItemIndex(14);  // "15"
    d->DirectionCombo()->SetItemIndex(2);
    d->ApplySettings();
  };
  EXPECT_EQ(Run("MyCaption", true, [&](TQelFxAnimationDesignerForm* d) {
              EXPECT_EQ(d->Caption(), "MyCaption");
              const std::vector<TButton*> buttons = BottomButtons(d);
              ASSERT_EQ(buttons.size(), 2u);
              EXPECT_EQ(buttons[0]->Caption(), "OK");
              EXPECT_EQ(buttons[1]->Caption(), "Cancel");
              EXPECT_EQ(buttons[1]->Left() + buttons[1]->Width(), d->ClientWidth() - 32);
              edit(d);
              d->SetModalResult(mrCancel);
            }),
            mrCancel);
  // ApplySettings has run by now, yet the component still has its old values: the dialog's edits
  // reach it only through OK.
  EXPECT_EQ(Anim->Time(), 650);
  EXPECT_EQ(Anim->Resolution(), 1);

  EXPECT_EQ(Run("MyCaption", true, [&](TQelFxAnimationDesignerForm* d) {
              edit(d);
              d->SetModalResult(mrOk);
            }),
            mrOk);
  // 12000 comes back as 9000 and 15 as 10, while direction item 2 arrives as krRotate180.
  EXPECT_EQ(Anim->Time(), 9000);
  EXPECT_EQ(Anim->Resolution(), 10);
  EXPECT_EQ(Anim->Rotation(), krRotate180);
  // Opened again, the dialog shows the clamped values and not the ones that were picked.
  Run("", false, [](TQelFxAnimationDesignerForm* d) {
    EXPECT_EQ(d->TimeEdit()->Text(), "9000");
    EXPECT_EQ(d->ResEdit()->Text(), "10");
    EXPECT_EQ(d->DirectionCombo()->Text(), "Rotate 180");
    d->SetModalResult(mrOk);
  });
}

TEST_F(Designer, APictureOfAnotherKindBecomesTheSettingsBitmap) {
  Run("", true, [](TQelFxAnimationDesignerForm* d) {
    TBitmap source(40, 30, pf24bit);
    source.Canvas()->Brush()->SetColor(clRed);
    source.Canvas()->FillRect(TRect{0, 0, 40, 30});
    TJPEGImage jpeg;
    jpeg.Assign(&source);
    d->BitmapImage()->Picture()->Assign(&jpeg);  // as "Browse..." loads a JPEG file
    // The settings bitmap must follow the picture at once, before ApplySettings or OK; OK then
    // carries it to the component.
    EXPECT_EQ(d->AnimationItem()->Bitmap()->Width(), 40);
    EXPECT_EQ(d->AnimationItem()->Bitmap()->Height(), 30);
    d->SetModalResult(mrOk);
  });
  EXPECT_EQ(Anim->Bitmap()->Width(), 40);
}

TEST_F(Designer, PreviewRunsRepeatedlyFromBackToFore) {
  Anim->SetTime(100);
  Run("", false, [](TQelFxAnimationDesignerForm* d) {
    // The second pass shows that a finished preview can be started again. Both checks come
    // straight after Click, so the button must be enabled and the last frame painted by the time
    // it returns.
    for (int run = 0; run < 2; ++run) {
      d->PreviewButton()->Click();
      EXPECT_TRUE(d->PreviewButton()->Enabled());
      // The paint box ends on the "FORE" picture: blue face.
      TQelFxBitmap shown;
      shown.SetSize(165, 145);
      BitBlt(shown.DC(), 0, 0, 165, 145, d->PreviewPaint()->Canvas()->Handle(), 0, 0, SRCCOPY);
      // The mask drops the top byte, so only the colour is compared. The streamed number tells
      // which pass failed.
      EXPECT_EQ(shown.GetPixel(5, 5) & 0xFFFFFFu, d->DestImage()->GetPixel(5, 5) & 0xFFFFFFu) << run;
    }
    // The source picture must still be white after two runs, since the preview may not draw into
    // it.
    EXPECT_EQ(d->SourceImage()->GetPixel(5, 5) & 0xFFFFFFu, 0xFFFFFFu);  // "BACK" on white
    d->SetModalResult(mrOk);
  });
}

}  // namespace
