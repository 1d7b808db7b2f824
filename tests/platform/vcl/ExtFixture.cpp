// The test form class and the fixture's helpers.
#include "ExtFixture.h"

#include "platform/base/ClassRegistry.h"
#include "platform/base/FormResources.h"
#include "platform/gdi/Gdi.h"

namespace test_controls {

SK_CLASS_IMPL(TExtForm)

[[maybe_unused]] static const bool Registered = (RegisterClasses({TExtForm::StaticClass()}), true);

// Puts Body inside the form's own text, so it may start with further form properties before its
// child objects. Body must end with a line break, because "end" is added directly after it.
TExtForm* ExtTest::MakeForm(const String& Body) {
  RegisterFormResource("TExtForm",
                       "object ExtForm: TExtForm\n  Left = 20\n  Top = 20\n  BorderStyle = bsSingle\n"
                       "  Color = clBtnFace\n  Font.Height = -11\n  Font.Name = 'Sans'\n" +
                           Body + "end\n");
  Application->CreateForm(Form);
  Form->Show();
  Application->ProcessMessages();
  return Form;
}

std::unique_ptr<TBitmap> ExtTest::PaintIntoBitmap(TWinControl* Control, int Width, int Height, int X, int Y) {
  auto bmp = std::make_unique<TBitmap>(Width, Height, pf32bit);
  bmp->Canvas()->Brush()->SetColor(clWhite);
  bmp->Canvas()->FillRect(Rect(0, 0, Width, Height));
  HDC dc = bmp->Canvas()->Handle();
  // The shifted origin is undone by RestoreDC, so it does not stay in the bitmap's canvas.
  int saved = SaveDC(dc);
  SetViewportOrgEx(dc, X, Y, nullptr);
  // Erasing comes first, as it would cover what WM_PAINT draws. Pixels that neither message
  // touches stay white.
  SendMessage(Control->Handle(), WM_ERASEBKGND, WPARAM(dc.Value), 0);
  SendMessage(Control->Handle(), WM_PAINT, WPARAM(dc.Value), 0);
  RestoreDC(dc, saved);
  return bmp;
}

}  // namespace test_controls
