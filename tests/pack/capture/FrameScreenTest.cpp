// The window system's own frames and the form grabber's frames agree pixel for pixel, in the
// classic look and with a visual theme, for every border style that has a caption, for parts
// of a form, and for the caption buttons of maximized forms, forms without a system menu,
// forms that ask for a help button and forms too narrow for their buttons.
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

// The pixels of a capture of Part of the form that differ from the screen there.
int DifferFromScreen(TForm* Form, const TRect& Part) {
  auto shot = GrabControlToFxBitmap(Form, Part);
  const TRect onScreen{Form->Left() + Part.Left, Form->Top() + Part.Top, Form->Left() + Part.Right,
                       Form->Top() + Part.Bottom};
  auto screen = GrabScreenToFxBitmap(onScreen);
  int differ = 0;
  for (int y = 0; y < Part.Height(); ++y)
    for (int x = 0; x < Part.Width(); ++x)
      if ((shot->GetPixel(x, y) & 0xFFFFFFu) != (screen->GetPixel(x, y) & 0xFFFFFFu)) ++differ;
  return differ;
}

TEST_F(FrameScreen, PartsAndCaptionButtonsLookLikeTheScreen) {
  const TBorderIcons all{biSystemMenu, biMinimize, biMaximize};
  const struct {
    const char* what;
    TFormBorderStyle style;
    TBorderIcons icons;
    TWindowState state;
    TRect part;  // empty: the whole form
    int width = 300;
    const char* caption = "Grab me";
  } cases[] = {
      {"part with caption", bsSizeable, all, wsNormal, {37, 6, 290, 60}},
      {"part of a dialog", bsDialog, TBorderIcons{biSystemMenu}, wsNormal, {5, 2, 200, 40}},
      {"part of a tool window", bsToolWindow, TBorderIcons{biSystemMenu}, wsNormal, {21, 3, 300, 30}},
      {"maximized", bsSizeable, all, wsMaximized, {}},
      {"no system menu", bsSingle, TBorderIcons{biMinimize, biMaximize}, wsNormal, {}},
      {"help on a dialog", bsDialog, TBorderIcons{biSystemMenu, biHelp}, wsNormal, {}},
      {"help without boxes", bsSingle, TBorderIcons{biSystemMenu, biHelp}, wsNormal, {}},
      {"help with boxes", bsSizeable, all + TBorderIcons{biHelp}, wsNormal, {}},
      {"too narrow for its boxes", bsSizeable, all, wsNormal, {}, 50},
      {"too narrow for its close button", bsToolWindow, TBorderIcons{biSystemMenu}, wsNormal, {}, 16, ""},
  };
  for (bool themed : {false, true}) {
    SetThemeActive(themed);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (themed ? " themed" : " classic"));
      auto form = std::make_unique<TForm>(nullptr);
      form->SetBorderStyle(c.style);
      form->SetBorderIcons(c.icons);
      form->SetCaption(c.caption);
      form->SetBounds(40, 30, c.width, 200);
      form->Show();
      form->SetWindowState(c.state);
      Application->ProcessMessages();
      const TRect part = c.part.IsEmpty() ? TRect{0, 0, form->Width(), form->Height()} : c.part;
      EXPECT_EQ(DifferFromScreen(form.get(), part), 0);
    }
  }
}

}  // namespace
