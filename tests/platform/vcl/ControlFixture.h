// Controls for the control and form tests: a windowed panel and a graphic shape that paint
// in their colours, a form built from a registered form text, and a fixture with the
// application object, the virtual clock and a headless screen.
#pragma once

#include <memory>
#include <vector>

#include "AppFixture.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/vcl/Forms.h"

namespace test_controls {

// A container that draws a black frame on its background (the brush of its Color).
class TTestPanel : public TCustomControl {
  SK_CLASS(TTestPanel, TCustomControl)
 public:
  explicit TTestPanel(TComponent* AOwner);
  int Paints = 0;
  LRESULT DlgCode = 0;  // WM_GETDLGCODE answer
  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
};

// Fills a rectangle larger than itself in its Color: what shows must be clipped to it.
class TTestShape : public TGraphicControl {
  SK_CLASS(TTestShape, TGraphicControl)
 public:
  using TGraphicControl::TGraphicControl;
  int Paints = 0;

 protected:
  void Paint() override;
};

class TTestForm : public TForm {
  SK_CLASS(TTestForm, TForm)
 public:
  explicit TTestForm(TComponent* AOwner);
  void FormCreate(TObject* Sender);
  void Shape1Click(TObject* Sender);

  TTestPanel* Panel1 = nullptr;
  TTestPanel* Panel2 = nullptr;
  TTestPanel* Inner = nullptr;
  TTestShape* Shape1 = nullptr;
  // What FormCreate saw.
  bool CreatedAfterLoading = false;
  int ShapeClicks = 0;
};

// A form subclass without a form text.
class TNoTextForm : public TForm {
  SK_CLASS(TNoTextForm, TForm)
 public:
  explicit TNoTextForm(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }
};

class ControlTest : public AppTest {
 protected:
  void SetUp() override;
  // The screen's pixels inside r, row by row.
  std::vector<COLORREF> ScreenPixels(const TRect& r);
  // Moves the pointer to a control's client point and clicks the left button there.
  void ClickAt(TControl* c, int x, int y);
  // Presses and releases a key for the focus window.
  void PressKey(WORD vk);

  std::unique_ptr<THeadlessDisplay> Display;
};

}  // namespace test_controls

// Rectangles in test failures.
inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
