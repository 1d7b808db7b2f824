// A form of labels, buttons, check boxes, radio buttons and a group box read from its form
// text, with handlers that log their events, and a fixture that shows it on the headless screen.
#pragma once

#include <vector>

#include "ControlFixture.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/StdCtrls.h"

namespace test_stdbuttons {

class TButtonsForm : public TForm {
  SK_CLASS(TButtonsForm, TForm)
 public:
  explicit TButtonsForm(TComponent* AOwner);
  void Clicked(TObject* Sender);

  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* OkButton = nullptr;
  TButton* CancelButton = nullptr;
  TButton* Button3 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TCheckBox* CheckBox2 = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TRadioButton* Radio1 = nullptr;
  TRadioButton* Radio2 = nullptr;
  TRadioButton* Radio3 = nullptr;
  TRadioButton* Outside = nullptr;
  std::vector<String> Log;  // the names of the controls whose OnClick ran
};

class StdButtonsTest : public test_controls::ControlTest {
 protected:
  void SetUp() override;
  // Shows the form and lets it paint.
  void ShowForm();
  // Paints a control with its erase and paint messages into a fresh bitmap, as a capture does.
  std::unique_ptr<TBitmap> Capture(TWinControl* Control);

  TButtonsForm* Form = nullptr;
};

// Whether any pixel of the bitmap inside r has the colour.
bool HasColor(TBitmap& Bitmap, const TRect& R, TColor Color);
// Whether every pixel of the bitmap inside r has the colour.
bool AllColor(TBitmap& Bitmap, const TRect& R, TColor Color);
// Whether a pixel inside r is nearly black (text ink, anti-aliased or not).
bool HasDarkPixel(TBitmap& Bitmap, const TRect& R);

}  // namespace test_stdbuttons
