// The control grabbers: which grabber each control family gets, button faces and focus marks,
// check-box states, bitmap buttons through their own owner drawing, and scroll-box corners.
#include "CaptureFixture.h"

#include "pack/capture/QelFxGrabClass.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/SysColors.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StdEdits.h"
#include "platform/vcl/StdLists.h"
#include "platform/vcl/CheckLst.h"

namespace {

class ControlGrabbers : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    InitFxGrabClassUnit();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(20, 20, 400, 300);
    Form->Show();
  }
  void TearDown() override {
    Form.reset();
    CaptureTest::TearDown();
  }
  template <class T>
  T* Add(int Left, int Top, int Width, int Height) {
    T* c = new T(Form.get());
    c->SetParent(Form.get());
    c->SetBounds(Left, Top, Width, Height);
    return c;
  }
  static std::vector<TQelFxColor> Pixels(TQelFxBitmap& B, const TRect& R) {
    std::vector<TQelFxColor> v;
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x) v.push_back(B.GetPixel(x, y) & 0xFFFFFFu);
    return v;
  }
  std::unique_ptr<TForm> Form;
};

TEST_F(ControlGrabbers, EachFamilyGetsItsGrabber) {
  struct {
    TControl* control;
    const char* grabber;
  } cases[] = {
      {Add<TRadioButton>(0, 0, 80, 17), "TQelFxWControlGrabber"},
      {Add<TButton>(0, 0, 75, 25), "TQelFxButtonGrabber"},
      {Add<TBitBtn>(0, 0, 75, 25), "TQelFxBitBtnGrabber"},  // registered after the push buttons
      {Add<TCheckBox>(0, 0, 80, 17), "TQelFxCheckBoxGrabber"},
      {Add<TScrollBox>(0, 0, 80, 80), "TQelFxScrollBoxGrabber"},
      {Add<TMemo>(0, 0, 80, 80), "TQelFxMemoGrabber"},
      {Add<TEdit>(0, 0, 80, 21), "TQelFxMemoGrabber"},  // by name only
      {Add<TListBox>(0, 0, 80, 80), "TQelFxListBoxGrabber"},
      {Add<TCheckListBox>(0, 0, 80, 80), "TQelFxListBoxGrabber"},
      {Form.get(), "TQelFxFormGrabber"},
  };
  for (const auto& c : cases) EXPECT_STREQ(FindGrabberClass(c.control)->Name, c.grabber) << c.control->ClassName();
}

TEST_F(ControlGrabbers, ButtonsShowFocusAndDefaultMarks) {
  TButton* plain = Add<TButton>(10, 10, 75, 25);
  TButton* byDefault = Add<TButton>(100, 10, 75, 25);
  byDefault->SetDefault(true);
  TButton* focused = Add<TButton>(190, 10, 75, 25);
  plain->SetCaption("Plain");
  Application->ProcessMessages();
  const TQelFxColor frame = 0x000000;  // clWindowFrame in the classic colours
  auto shot = [&](TButton* b) { return GrabControlToFxBitmap(b, TRect{0, 0, 75, 25}); };
  EXPECT_EQ(shot(byDefault)->GetPixel(0, 12) & 0xFFFFFFu, frame);
  focused->SetFocus();
  EXPECT_NE(shot(plain)->GetPixel(0, 0) & 0xFFFFFFu, frame);
  // Another button with the focus takes the default frame, on the screen and in the capture.
  EXPECT_NE(shot(byDefault)->GetPixel(0, 12) & 0xFFFFFFu, frame);
  auto f = shot(focused);
  EXPECT_EQ(f->GetPixel(0, 12) & 0xFFFFFFu, frame);
  // The focus rectangle 4 pixels inside: dotted, so its pixels alternate along the edge.
  EXPECT_NE(f->GetPixel(10, 4) & 0xFFFFFFu, f->GetPixel(11, 4) & 0xFFFFFFu);
}

TEST_F(ControlGrabbers, GrayedCheckBoxShowsACheckedThreeStateBoxWhereTheScreenHasIt) {
  TCheckBox* box = Add<TCheckBox>(10, 60, 120, 17);
  box->SetAllowGrayed(true);
  box->SetState(cbGrayed);
  box->SetAlignment(taLeftJustify);  // the box on the right
  box->SetCaption("Grey");
  auto shot = GrabControlToFxBitmap(box, TRect{0, 0, 120, 17});
  // Drawn at the same place: the grey dither keeps to the coordinates.
  TBitmap reference(120, 17);
  RECT r{120 - 13, 2, 120, 15};
  DrawFrameControl(reference.Canvas()->Handle(), &r, DFC_BUTTON, DFCS_CHECKED | DFCS_BUTTON3STATE);
  TQelFxBitmap want;
  want.Assign(&reference);
  EXPECT_EQ(Pixels(*shot, TRect{120 - 13, 2, 120, 15}), Pixels(want, TRect{120 - 13, 2, 120, 15}));
}

TEST_F(ControlGrabbers, BitmapButtonIsItsOwnOwnerDrawnFace) {
  TBitBtn* button = Add<TBitBtn>(10, 100, 83, 25);
  button->SetKind(bkOK);
  Application->ProcessMessages();
  auto shot = GrabControlToFxBitmap(button, TRect{0, 0, 83, 25});
  // The face is the button's own drawing: the same as on the screen, where it is not focused.
  const TPoint p = button->ClientToScreen(TPoint{0, 0});
  auto shown = GrabScreenToFxBitmap(TRect{p.X, p.Y, p.X + 83, p.Y + 25});
  EXPECT_EQ(Pixels(*shot, TRect{2, 2, 81, 23}), Pixels(*shown, TRect{2, 2, 81, 23}));
}

TEST_F(ControlGrabbers, ScrollBoxWithBothBarsFillsTheCorner) {
  TScrollBox* box = Add<TScrollBox>(150, 60, 120, 100);
  auto* inner = new TButton(Form.get());
  inner->SetParent(box);
  inner->SetBounds(0, 0, 300, 300);  // more than fits: both bars
  Application->ProcessMessages();
  auto shot = GrabControlToFxBitmap(box, TRect{0, 0, 120, 100});
  const TQelFxColor faceRgb = ColorToFxColor(clBtnFace, 0);
  EXPECT_EQ(shot->GetPixel(120 - 3, 100 - 3) & 0xFFFFFFu, faceRgb);
}

}  // namespace
