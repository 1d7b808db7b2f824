// Captures of real controls compared pixel for pixel with what the controls' windows hold:
// children of a client-area capture, controls that paint their own text, button looks and
// the scroll-bar track of a control at an odd place.
#include "CaptureFixture.h"

#include <initializer_list>
#include <string>

#include "pack/capture/QelFxGrabClass.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StdEdits.h"
#include "platform/vcl/StdLists.h"

namespace {

class CaptureShowsControl : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    InitFxGrabClassUnit();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(20, 20, 420, 320);
    Form->Show();
  }
  void TearDown() override {
    Form.reset();
    CaptureTest::TearDown();
  }
  template <class T>
  T* Add(TWinControl* Parent, int Left, int Top, int Width, int Height) {
    T* c = new T(Form.get());
    c->SetParent(Parent);
    c->SetBounds(Left, Top, Width, Height);
    return c;
  }
  static TRect WindowRect(TWinControl* Control) {
    RECT r;
    GetWindowRect(Control->Handle(), &r);
    return r;
  }
  // Pixels of Shown's window (inside Part of Captured, control coordinates) where a capture of
  // Part differs from what the window surfaces hold.
  int Mismatches(TWinControl* Captured, const TRect& Part, TWinControl* Shown) {
    Application->ProcessMessages();
    const std::unique_ptr<TQelFxBitmap> shot = GrabControlToFxBitmap(Captured, Part);
    const TRect outer = WindowRect(Captured);
    TRect area = WindowRect(Shown);
    TRect captured = Part;
    OffsetRect(captured, outer.Left, outer.Top);
    IntersectRect(area, area, captured);
    EXPECT_GT(area.Width(), 0);
    int differ = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) {
        const TQelFxColor want = ColorToFxColor(static_cast<TColor>(Display->SurfacePixel(x, y)), 0) & 0xFFFFFFu;
        differ += (shot->GetPixel(x - captured.Left, y - captured.Top) & 0xFFFFFFu) != want;
      }
    return differ;
  }
  // The client area in control coordinates, as a freeze of a control's client area takes it.
  static TRect ClientPart(TWinControl* Control) {
    const TPoint offset = FxControlClientOffset(Control);
    return TRect{offset.X, offset.Y, offset.X + Control->ClientWidth(), offset.Y + Control->ClientHeight()};
  }
  int WholeMismatches(TWinControl* Control) {
    return Mismatches(Control, TRect{0, 0, Control->Width(), Control->Height()}, Control);
  }
  std::unique_ptr<TForm> Form;
};

// In a client-area capture, children at the client's top-left corner are whole.
TEST_F(CaptureShowsControl, ChildrenOfAClientAreaCaptureAreWhole) {
  TScrollBox* bordered = Add<TScrollBox>(Form.get(), 150, 10, 120, 100);
  for (TWinControl* container : std::initializer_list<TWinControl*>{Form.get(), bordered}) {
    auto* corner = Add<TPanel>(container, 0, 0, 8, 8);
    corner->SetColor(clRed);
    auto* wide = Add<TPanel>(container, 10, 0, 60, 25);
    wide->SetColor(clBlue);
    EXPECT_EQ(Mismatches(container, ClientPart(container), corner), 0) << container->ClassName();
    EXPECT_EQ(Mismatches(container, ClientPart(container), wide), 0) << container->ClassName();
  }
}

// Controls that paint their own text: a wrapped memo scrolled down, an edit, a check box.
TEST_F(CaptureShowsControl, TextControlsShowTheirOwnText) {
  TMemo* memo = Add<TMemo>(Form.get(), 10, 10, 120, 60);
  memo->SetWordWrap(true);
  memo->SetScrollBars(ssVertical);
  memo->Lines()->SetText("A first line long enough to wrap twice inside the memo\r\nsecond\r\nthird\r\nfourth\r\nfifth");
  memo->SetSelStart(int(memo->Text().size()));
  TEdit* edit = Add<TEdit>(Form.get(), 10, 80, 120, 21);
  edit->SetText("Edit text");
  TCheckBox* box = Add<TCheckBox>(Form.get(), 10, 110, 120, 17);
  box->SetCaption("Check me");
  box->SetChecked(true);
  for (TWinControl* c : std::initializer_list<TWinControl*>{memo, edit, box})
    EXPECT_EQ(WholeMismatches(c), 0) << c->ClassName();
}

// The looks of buttons and check boxes: a default button while another has the focus, a
// disabled button, a focused one, and a check box with its box on the right.
TEST_F(CaptureShowsControl, ButtonLooksAreTheOnesShown) {
  TButton* byDefault = Add<TButton>(Form.get(), 10, 10, 75, 25);
  byDefault->SetCaption("Default");
  byDefault->SetDefault(true);
  TButton* disabled = Add<TButton>(Form.get(), 100, 10, 75, 25);
  disabled->SetCaption("Disabled");
  disabled->SetEnabled(false);
  TButton* focused = Add<TButton>(Form.get(), 190, 10, 75, 25);
  focused->SetCaption("Focused");
  TCheckBox* rightBox = Add<TCheckBox>(Form.get(), 10, 50, 120, 17);
  rightBox->SetCaption("Box on the right");
  rightBox->SetAlignment(taLeftJustify);
  Application->ProcessMessages();
  focused->SetFocus();
  for (TWinControl* c : std::initializer_list<TWinControl*>{byDefault, disabled, focused, rightBox})
    EXPECT_EQ(WholeMismatches(c), 0) << c->Caption();
}

// The checkered track of a scroll bar keeps to the control's own corner, wherever the control
// lies in the picture.
TEST_F(CaptureShowsControl, ScrollBarTracksAtAnOddPlaceAreTheOnesShown) {
  TListBox* list = Add<TListBox>(Form.get(), 11, 10, 90, 70);
  for (int i = 0; i < 30; ++i) list->Items()->Add("Item " + std::to_string(i));
  TScrollBox* box = Add<TScrollBox>(Form.get(), 150, 13, 100, 80);
  Add<TPanel>(box, 0, 0, 300, 300);
  for (TWinControl* c : std::initializer_list<TWinControl*>{list, box})
    EXPECT_EQ(Mismatches(Form.get(), ClientPart(Form.get()), c), 0) << c->ClassName();
}

}  // namespace
