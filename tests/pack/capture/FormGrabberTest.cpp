// The form grabber: the classic frame against what the window system shows, frameless forms,
// the themed frame, and forms that paint their frame.
#include "CaptureFixture.h"

#include <memory>

#include "foundation/QelClass.h"
#include "pack/capture/QelFxGrab.h"
#include "pack/capture/QelFxGrabClass.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/SysColors.h"
#include "platform/kernel/Clock.h"
#include "platform/themes/Themes.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Forms.h"

namespace {

// A form that paints its own frame into the capture when asked.
class TSelfFramedForm : public TForm {
  SK_CLASS(TSelfFramedForm, TForm)
 public:
  using TForm::TForm;
  void Dispatch(TMessage& Message) override {
    if (Message.Msg == CM_FXPAINTNC) {
      const int x = short(Message.WParam & 0xFFFF), y = short(Message.WParam >> 16);
      HDC dc;
      dc.Value = static_cast<decltype(dc.Value)>(Message.LParam);
      RECT r{x, y, x + Width(), y + Height()};
      HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
      FillRect(dc, &r, magenta);
      DeleteObject(magenta);
      Message.Result = 1;
      return;
    }
    if (Message.Msg == WM_PAINT && Message.WParam) ++ForeignPaints;
    TForm::Dispatch(Message);
  }
  int ForeignPaints = 0;
};
SK_CLASS_IMPL(TSelfFramedForm)

class FormGrab : public CaptureTest {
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
  std::unique_ptr<TForm> ShownForm(TFormBorderStyle Style, TBorderIcons Icons) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(Style);
    form->SetBorderIcons(Icons);
    form->SetCaption("Grab me");
    form->SetBounds(40, 30, 300, 200);
    form->SetColor(clTeal);
    form->Show();
    Application->ProcessMessages();
    return form;
  }
  std::unique_ptr<TQelFxBitmap> Capture(TForm* Form) {
    return GrabControlToFxBitmap(Form, TRect{0, 0, Form->Width(), Form->Height()});
  }
  static TQelFxColor Rgb(COLORREF c) { return ColorToFxColor(static_cast<TColor>(c), 0); }
};

TEST_F(FormGrab, ClassicFrameLooksLikeTheScreen) {
  auto form = ShownForm(bsSingle, TBorderIcons{biSystemMenu, biMinimize});
  auto shot = Capture(form.get());
  const TPoint o = FxControlClientOffset(form.get());
  ASSERT_GT(o.Y, o.X);  // a caption above the client area
  auto screen = GrabScreenToFxBitmap(TRect{40, 30, 40 + form->Width(), 30 + form->Height()});
  int differ = 0, total = 0;
  for (int y = 0; y < form->Height(); ++y) {
    for (int x = 0; x < form->Width(); ++x) {
      ++total;
      if ((shot->GetPixel(x, y) & 0xFFFFFFu) != (screen->GetPixel(x, y) & 0xFFFFFFu)) ++differ;
    }
  }
  EXPECT_EQ(differ, 0) << "of " << total;
  // The client area is the form's own painting.
  EXPECT_EQ(shot->GetPixel(o.X + 10, o.Y + 10) & 0xFFFFFFu, Rgb(ColorToRGB(clTeal)));
}

// The pixels of one caption button cell of a capture, and of a glyph drawn on its own.
std::vector<TQelFxColor> Cell(TQelFxBitmap& b, const RECT& r) {
  std::vector<TQelFxColor> v;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) v.push_back(b.GetPixel(x, y) & 0xFFFFFFu);
  return v;
}

TEST_F(FormGrab, FramelessFormIsItsFaceAndClientArea) {
  auto form = ShownForm(bsNone, TBorderIcons{biSystemMenu});
  auto shot = Capture(form.get());
  EXPECT_EQ(FxControlClientOffset(form.get()), (TPoint{0, 0}));
  EXPECT_EQ(shot->GetPixel(0, 0) & 0xFFFFFFu, Rgb(ColorToRGB(clTeal)));
  EXPECT_EQ(shot->GetPixel(299, 199) & 0xFFFFFFu, Rgb(ColorToRGB(clTeal)));
}

TEST_F(FormGrab, ThemedFrameFillsItsCornersAndDialogsHaveNoIcon) {
  SetThemeActive(true);
  ASSERT_TRUE(QelApplication->XPThemesSupported());
  auto dialog = ShownForm(bsDialog, TBorderIcons{biSystemMenu});
  auto sizeable = ShownForm(bsSizeable, TBorderIcons{biSystemMenu});
  auto d = Capture(dialog.get());
  auto s = Capture(sizeable.get());
  const TPoint o = FxControlClientOffset(dialog.get());
  // The icon cell of a sizeable form differs from a dialog's, which shows caption there.
  const RECT icon{o.X + 1, o.X + 4, o.X + 17, o.X + 20};
  EXPECT_NE(Cell(*d, icon), Cell(*s, icon));
  // The bottom-left corner is frame, not face colour.
  const TQelFxColor face = Rgb(GetSysColor(COLOR_BTNFACE));
  EXPECT_NE(d->GetPixel(0, dialog->Height() - 1) & 0xFFFFFFu, face);
}

TEST_F(FormGrab, FormThatPaintsItsOwnFrameIsLeftToIt) {
  TSelfFramedForm form(nullptr);
  form.SetCaption("Own frame");
  form.SetBounds(10, 10, 120, 90);
  form.SetColor(clNavy);
  form.Show();
  Application->ProcessMessages();
  auto shot = GrabControlToFxBitmap(&form, TRect{0, 0, 120, 90});
  // Its frame, then only its paint message for the client area: no erase, no frame of ours.
  EXPECT_EQ(shot->GetPixel(1, 1) & 0xFFFFFFu, 0xFF00FFu);
  EXPECT_EQ(shot->GetPixel(60, 45) & 0xFFFFFFu, 0xFF00FFu);
  EXPECT_EQ(form.ForeignPaints, 1);
}

}  // namespace
