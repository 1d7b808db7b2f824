// A form read from a test's own form text, for the panel, image, tab and scroll-box tests,
// with helpers that find its controls by name and paint a control into a memory bitmap.
#pragma once

#include "ControlFixture.h"
#include "platform/vcl/Bitmap.h"

namespace test_controls {

// A form whose text each test registers itself.
class TExtForm : public TForm {
  SK_CLASS(TExtForm, TForm)
 public:
  explicit TExtForm(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }
};

class ExtTest : public ControlTest {
 protected:
  // Reads a form from "object ExtForm: TExtForm ... end" around Body and shows it.
  TExtForm* MakeForm(const String& Body);
  template <class T>
  T* Find(const String& Name) {
    auto* c = dynamic_cast<T*>(Form->FindComponent(Name));
    if (!c) ADD_FAILURE() << "no " << Name;
    return c;
  }
  // The control painted as a capture paints it: WM_ERASEBKGND and WM_PAINT with the
  // bitmap's DC, the control's corner at (X, Y) of a white bitmap of the given size.
  static std::unique_ptr<TBitmap> PaintIntoBitmap(TWinControl* Control, int Width, int Height, int X = 0, int Y = 0);
  static COLORREF At(TBitmap& B, int X, int Y) { return B.Canvas()->Pixels(X, Y); }

  TExtForm* Form = nullptr;
};

}  // namespace test_controls
