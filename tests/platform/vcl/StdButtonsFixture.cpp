// The form text of the standard-controls tests, its handlers and the fixture's helpers.
#include "StdButtonsFixture.h"

#include "platform/base/ClassRegistry.h"
#include "platform/base/FormResources.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/MessageQueue.h"

namespace test_stdbuttons {
namespace {

// Builds the standard-controls form from text and paints its controls into bitmaps that tests can
// examine pixel by pixel. The form text and class are registered during static initialisation, so
// both are known by name before a test runs. SetUp then creates the form, whose constructor loads
// the text, and the published names tie its objects and its handler to the C++ members. Clicks
// collect in Log in the order they happen. Capture supplies the bitmaps that the colour helpers
// scan.
const char* const ButtonsFormText = R"(object ButtonsForm: TButtonsForm
  Left = 60
  Top = 40
  BorderStyle = bsSingle
  Caption = 'Buttons'
  ClientHeight = 200
  ClientWidth = 320
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'Sans'
  object Label1: TLabel
    Left = 8
    Top = 8
    Caption = '&Check && go'
    FocusControl = CheckBox2
  end
  object Label2: TLabel
    Left = 8
    Top = 176
    Width = 120
    Height = 17
    AutoSize = False
    Alignment = taRightJustify
    Caption = 'Disabled'
    Enabled = False
  end
  object OkButton: TButton
    Left = 232
    Top = 136
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 4
    OnClick = Clicked
  end
  object CancelButton: TButton
    Left = 232
    Top = 168
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 5
    OnClick = Clicked
  end
  object Button3: TButton
    Left = 144
    Top = 136
    Width = 75
    Height = 25
    Caption = 'E&xecute'
    TabOrder = 3
    OnClick = Clicked
  end
  object CheckBox1: TCheckBox
    Left = 8
    Top = 28
    Width = 97
    Height = 17
    Caption = 'CheckBox1'
    Checked = True
    TabOrder = 0
    OnClick = Clicked
  end
  object CheckBox2: TCheckBox
    Left = 8
    Top = 52
    Width = 97
    Height = 17
    Alignment = taLeftJustify
    AllowGrayed = True
    Caption = 'CheckBox2'
    State = cbGrayed
    TabOrder = 1
    OnClick = Clicked
  end
  object GroupBox1: TGroupBox
    Left = 120
    Top = 8
    Width = 190
    Height = 120
    Caption = 'GroupBox1'
    TabOrder = 2
    object Radio1: TRadioButton
      Left = 12
      Top = 20
      Width = 113
      Height = 17
      Caption = 'Radio1'
      Checked = True
      TabOrder = 0
      OnClick = Clicked
    end
    object Radio2: TRadioButton
      Left = 12
      Top = 44
      Width = 113
      Height = 17
      Caption = 'Radio2'
      TabOrder = 1
      OnClick = Clicked
    end
    object Radio3: TRadioButton
      Left = 12
      Top = 68
      Width = 113
      Height = 17
      Caption = 'Radio3'
      TabOrder = 2
      OnClick = Clicked
    end
  end
  object Outside: TRadioButton
    Left = 8
    Top = 80
    Width = 100
    Height = 17
    Caption = 'Outside'
    Checked = True
    TabOrder = 6
  end
end
)";

[[maybe_unused]] const bool Registered = [] {
  RegisterClasses({TButtonsForm::StaticClass()});
  RegisterFormResource("TButtonsForm", ButtonsFormText);
  return true;
}();

}  // namespace

// These strings must match the object names and the OnClick value in the form text, since a name
// is all that links the two.
SK_PUBLISH(TButtonsForm) {
  p.Field("Label1", &T::Label1);
  p.Field("Label2", &T::Label2);
  p.Field("OkButton", &T::OkButton);
  p.Field("CancelButton", &T::CancelButton);
  p.Field("Button3", &T::Button3);
  p.Field("CheckBox1", &T::CheckBox1);
  p.Field("CheckBox2", &T::CheckBox2);
  p.Field("GroupBox1", &T::GroupBox1);
  p.Field("Radio1", &T::Radio1);
  p.Field("Radio2", &T::Radio2);
  p.Field("Radio3", &T::Radio3);
  p.Field("Outside", &T::Outside);
  p.Method("Clicked", &T::Clicked);
}

// Loading happens in the constructor body because the nullptr initialisers of the control fields
// have run by then and can't wipe out what the load assigns.
TButtonsForm::TButtonsForm(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }

// The cast is unchecked, so this handler may only be attached to events whose Sender is a
// TComponent. Outside has no OnClick in the form text and so leaves no entry.
void TButtonsForm::Clicked(TObject* Sender) { Log.push_back(static_cast<TComponent*>(Sender)->Name()); }

// The form is left for ShowForm to show, which lets a test change controls first, as the
// screenshot test does when it enables Label2.
void StdButtonsTest::SetUp() {
  ControlTest::SetUp();
  Application->CreateForm(Form);
}

void StdButtonsTest::ShowForm() {
  Form->Show();
  Application->ProcessMessages();
}

std::unique_ptr<TBitmap> StdButtonsTest::Capture(TWinControl* Control) {
  auto bmp = std::make_unique<TBitmap>(Control->Width(), Control->Height(), pf32bit);
  // Fuchsia marks whatever the control fails to paint, so a gap shows up as a wrong colour instead
  // of passing for background.
  bmp->Canvas()->Brush()->SetColor(clFuchsia);
  bmp->Canvas()->FillRect(Rect(0, 0, Control->Width(), Control->Height()));
  HDC dc = bmp->Canvas()->Handle();
  // Erase comes before paint, as on the screen; the other way round the background would cover the
  // drawing. Both messages carry the bitmap's DC in wParam.
  SendMessage(Control->Handle(), WM_ERASEBKGND, WPARAM(dc.Value), 0);
  SendMessage(Control->Handle(), WM_PAINT, WPARAM(dc.Value), 0);
  return bmp;
}

bool HasColor(TBitmap& Bitmap, const TRect& R, TColor Color) {
  // ColorToRGB turns system colours such as clBtnFace into real RGB values, so they can be
  // compared with pixels.
  COLORREF want = ColorToRGB(Color);
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left; x < R.Right; ++x)
      if (ColorToRGB(Bitmap.Canvas()->Pixels(x, y)) == want) return true;
  return false;
}

// Right and Bottom are exclusive, and an empty rectangle gives true here but false in HasColor.
bool AllColor(TBitmap& Bitmap, const TRect& R, TColor Color) {
  COLORREF want = ColorToRGB(Color);
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left; x < R.Right; ++x)
      if (ColorToRGB(Bitmap.Canvas()->Pixels(x, y)) != want) return false;
  return true;
}

bool HasDarkPixel(TBitmap& Bitmap, const TRect& R) {
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left; x < R.Right; ++x) {
      COLORREF c = ColorToRGB(Bitmap.Canvas()->Pixels(x, y));
      // Each channel must be below 0x40 by itself: 0x3F3F3F counts as dark, while 0x000080 does
      // not, because its low byte is 0x80.
      if ((c & 0xFF) < 0x40 && ((c >> 8) & 0xFF) < 0x40 && ((c >> 16) & 0xFF) < 0x40) return true;
    }
  return false;
}

}  // namespace test_stdbuttons
