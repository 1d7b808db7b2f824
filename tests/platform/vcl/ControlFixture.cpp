// The test controls, the test form's text and the fixture's helpers.
#include "ControlFixture.h"

#include "platform/base/ClassRegistry.h"
#include "platform/base/FormResources.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/Gdi.h"

namespace test_controls {

namespace {

// Builds the form, controls and input helpers that the control tests share. Static initialization
// registers the classes and this text; a TTestForm then gets its children from the text, with
// published fields and methods joining names in it to members. The controls count their paints,
// and the fixture sends input to a headless display and processes messages before each input
// helper returns.
const char* const TestFormText = R"(object TestForm: TTestForm
  Left = 100
  Top = 80
  BorderStyle = bsSingle
  Caption = 'Test form'
  ClientHeight = 150
  ClientWidth = 240
  Color = clBtnFace
  Font.Height = -12
  Font.Name = 'Sans'
  OnCreate = FormCreate
  object Panel1: TTestPanel
    Left = 10
    Top = 10
    Width = 120
    Height = 100
    Color = clRed
    TabOrder = 1
    TabStop = True
    object Shape1: TTestShape
      Left = 10
      Top = 20
      Width = 30
      Height = 40
      Color = clLime
      Cursor = crHandPoint
      OnClick = Shape1Click
    end
    object Inner: TTestPanel
      Left = 60
      Top = 10
      Width = 50
      Height = 30
      Color = clBlue
      TabOrder = 0
      TabStop = True
    end
  end
  object Panel2: TTestPanel
    Left = 140
    Top = 10
    Width = 90
    Height = 100
    Anchors = [akTop, akRight]
    Caption = 'Second'
    TabOrder = 0
    TabStop = True
  end
end
)";

// TestFormText is a constant-initialized pointer, so it is ready when this lambda runs, before any
// test creates a form.
[[maybe_unused]] const bool Registered = [] {
  RegisterClasses({TTestPanel::StaticClass(), TTestShape::StaticClass(), TTestForm::StaticClass()});
  RegisterFormResource("TTestForm", TestFormText);
  return true;
}();

}  // namespace

SK_CLASS_IMPL(TTestPanel)
SK_CLASS_IMPL(TTestShape)
SK_CLASS_IMPL(TNoTextForm)

SK_PUBLISH(TTestForm) {
  // These strings must match the object and handler names in TestFormText exactly; renaming one
  // side alone breaks the link.
  p.Field("Panel1", &T::Panel1);
  p.Field("Panel2", &T::Panel2);
  p.Field("Inner", &T::Inner);
  p.Field("Shape1", &T::Shape1);
  p.Method("FormCreate", &T::FormCreate);
  p.Method("Shape1Click", &T::Shape1Click);
}

TTestPanel::TTestPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
}

void TTestPanel::Dispatch(TMessage& Message) {
  // Answered without calling inherited, so the test's DlgCode arrives unaltered.
  if (Message.Msg == WM_GETDLGCODE) {
    Message.Result = DlgCode;
    return;
  }
  inherited::Dispatch(Message);
}

void TTestPanel::Paint() {
  ++Paints;
  Canvas()->Brush()->SetColor(clBlack);
  Canvas()->FrameRect(ClientRect());
}

void TTestShape::Paint() {
  ++Paints;
  Canvas()->Brush()->SetColor(Color());
  // For Shape1, 30 x 40, this fills from (-50, -50) to (80, 90), so missing clipping would show on
  // Panel1.
  Canvas()->FillRect(Rect(-50, -50, Width() + 50, Height() + 50));
}

TTestForm::TTestForm(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }

void TTestForm::FormCreate(TObject* Sender) {
  // 240 is ClientWidth in TestFormText. One missing child or a remaining csLoading leaves the flag
  // false.
  CreatedAfterLoading = Sender == this && Panel1 && Shape1 && Inner && Panel2 && ClientWidth() == 240 &&
                        !ComponentState().Contains(csLoading);
}

void TTestForm::Shape1Click(TObject*) { ++ShapeClicks; }

void ControlTest::SetUp() {
  AppTest::SetUp();
  Display = std::make_unique<THeadlessDisplay>(640, 480);
  Display->SetDesktopColor(0x404040);
}

std::vector<COLORREF> ControlTest::ScreenPixels(const TRect& r) {
  std::vector<COLORREF> pixels;
  // Bottom and Right are exclusive, so an empty rectangle gives an empty vector.
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) pixels.push_back(Display->ScreenPixel(x, y));
  return pixels;
}

void ControlTest::ClickAt(TControl* c, int x, int y) {
  // The display takes screen coordinates, so the client point is converted once and used for all
  // three events.
  TPoint p = c->ClientToScreen({x, y});
  Display->MouseMove(p.X, p.Y);
  Display->MouseDown(p.X, p.Y);
  Display->MouseUp(p.X, p.Y);
  Application->ProcessMessages();
}

void ControlTest::PressKey(WORD vk) {
  Display->KeyDown(vk);
  Display->KeyUp(vk);
  Application->ProcessMessages();
}

}  // namespace test_controls
