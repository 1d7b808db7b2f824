// The fixture of the edit, list and combo box tests: a shown form read from a form text, key
// presses with modifiers and typed code points through the headless screen, and the controls
// painted into a bitmap as a capture paints them.
#pragma once

#include <memory>

#include "ControlFixture.h"
#include "platform/base/FormReader.h"
#include "platform/base/Utf8.h"
#include "platform/user/Input.h"
#include "platform/vcl/Bitmap.h"

namespace test_controls {

class StdControlTest : public ControlTest {
 protected:
  // A form at (20, 20) holding what Body declares (object ... end blocks), shown.
  TForm* MakeForm(const String& Body, int ClientWidth = 320, int ClientHeight = 200) {
    FForm = std::make_unique<TForm>(nullptr);
    ReadComponentFromText(Format("object Form1: TForm\n  Left = 20\n  Top = 20\n  BorderStyle = bsSingle\n"
                                 "  ClientWidth = %d\n  ClientHeight = %d\n  Color = clBtnFace\n"
                                 "  Font.Height = -12\n  Font.Name = 'Sans'\n%s\nend\n",
                                 ClientWidth, ClientHeight, Body),
                          FForm.get());
    FForm->Show();
    Application->ProcessMessages();
    return FForm.get();
  }
  template <class T>
  T* Find(const String& Name) {
    return dynamic_cast<T*>(FForm->FindComponent(Name));
  }
  // A key with modifiers held (VK_SHIFT, VK_CONTROL, VK_MENU).
  void Key(WORD vk, const std::vector<WORD>& mods = {}) {
    for (WORD m : mods) Display->KeyDown(m);
    Display->KeyDown(vk);
    Display->KeyUp(vk);
    Application->ProcessMessages();  // while the modifiers are still down
    for (WORD m : mods) Display->KeyUp(m);
    Application->ProcessMessages();
  }
  // Every code point of Utf8 as a typed character.
  void Type(const String& Utf8) {
    for (char32_t c : Utf8ToCodePoints(Utf8)) Display->Char(c);
    Application->ProcessMessages();
  }
  // The control as a capture sees it: erase and paint into a bitmap's DC (client area only).
  std::unique_ptr<TBitmap> PaintToBitmap(TWinControl* c) {
    auto bmp = std::make_unique<TBitmap>(c->ClientWidth(), c->ClientHeight(), pf32bit);
    HDC dc = bmp->Canvas()->Handle();
    c->Perform(WM_ERASEBKGND, WPARAM(dc.Value));
    c->Perform(WM_PAINT, WPARAM(dc.Value));
    return bmp;
  }
  // How many pixels of r in the bitmap have the colour.
  static int CountColour(TBitmap* bmp, const TRect& r, TColor colour) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (static_cast<COLORREF>(bmp->Canvas()->Pixels(x, y)) == ColorToRGB(colour)) ++n;
    return n;
  }
  // Pixels in r that are darker than mid-grey (text).
  static int CountDark(TBitmap* bmp, const TRect& r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        COLORREF p = static_cast<COLORREF>(bmp->Canvas()->Pixels(x, y));
        if ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) < 3 * 100) ++n;
      }
    return n;
  }
  void TearDown() override {
    FForm.reset();
    ControlTest::TearDown();
  }

  std::unique_ptr<TForm> FForm;
};

}  // namespace test_controls
