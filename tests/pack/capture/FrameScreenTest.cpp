// The window system's own frames and the form grabber's frames agree pixel for pixel, in the
// classic look and with a visual theme, for every border style that has a caption.
#include "CaptureFixture.h"

#include <memory>

#include "foundation/QelClass.h"
#include "pack/capture/QelFxGrab.h"
#include "pack/capture/QelFxGrabClass.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/themes/Themes.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

namespace {

class FrameScreen : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    InitQelApplication();
    RegisterGrabber(GrabberClassOf<TQelFxFormGrabber>("form"));
  }
  void TearDown() override {
    SetThemeActive(false);
    DoneQelApplication();
    CaptureTest::TearDown();
  }
};

TEST_F(FrameScreen, CapturedFramesLookLikeTheScreenInBothLooks) {
  const TFormBorderStyle styles[] = {bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin};
  for (int i = 0; i < 10; ++i) {
    const bool themed = i >= 5;
    const TFormBorderStyle style = styles[i % 5];
    SCOPED_TRACE(testing::Message() << "style " << int(style) << (themed ? " themed" : " classic"));
    SetThemeActive(themed);
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(style);
    form->SetBorderIcons(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
    form->SetCaption("Grab me");
    form->SetBounds(40, 30, 300, 200);
    form->Show();
    Application->ProcessMessages();
    ASSERT_EQ(QelApplication->XPThemesSupported(), themed);
    auto shot = GrabControlToFxBitmap(form.get(), TRect{0, 0, form->Width(), form->Height()});
    auto screen = GrabScreenToFxBitmap(TRect{40, 30, 40 + form->Width(), 30 + form->Height()});
    int differ = 0;
    for (int y = 0; y < form->Height(); ++y)
      for (int x = 0; x < form->Width(); ++x)
        if ((shot->GetPixel(x, y) & 0xFFFFFFu) != (screen->GetPixel(x, y) & 0xFFFFFFu)) ++differ;
    EXPECT_EQ(differ, 0);
  }
}

}  // namespace
