// Costs of the control classes: reading a form of 40 controls from its text (windows made),
// painting a panel with 40 graphic children into a memory DC as a capture does, and laying
// out 40 aligned children after a resize.
#include <benchmark/benchmark.h>

#include "platform/base/ClassRegistry.h"
#include "platform/base/FormReader.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/MessageQueue.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Forms.h"

namespace {

// Times reading, painting and aligning on a headless display, with kControls children in each
// case. Every benchmark creates a TSetup first, so that the display and the application outlive
// the forms made after it. The panel class has a window of its own and the shape class is drawn by
// its parent, which gives the form text and the painting run both kinds of control.
constexpr int kControls = 40;

class TBenchPanel : public TCustomControl {
  SK_CLASS(TBenchPanel, TCustomControl)
 public:
  using TCustomControl::TCustomControl;

 protected:
  void Paint() override { Canvas()->FrameRect(ClientRect()); }
};

class TBenchShape : public TGraphicControl {
  SK_CLASS(TBenchShape, TGraphicControl)
 public:
  using TGraphicControl::TGraphicControl;

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
  }
};

SK_CLASS_IMPL(TBenchPanel)
SK_CLASS_IMPL(TBenchShape)

// Half windowed panels, half graphic shapes, on a grid.
String FormText() {
  String text = "object BenchForm: TForm\n  Left = 0\n  Top = 0\n  Width = 640\n  Height = 480\n";
  for (int i = 0; i < kControls; ++i) {
    // Eight columns of 70 by 50 cells: control 9 is a shape at Left 70, Top 50, and the last, 39,
    // lies at 490, 200, still inside the form.
    text += Format("  object C%d: %s\n    Left = %d\n    Top = %d\n    Width = 60\n    Height = 40\n", i,
                   i % 2 ? "TBenchShape" : "TBenchPanel", (i % 8) * 70, (i / 8) * 50);
    // The product is taken before the mask, which keeps the colour to 24 bits: for i = 39,
    // 0x2850780 becomes 0x850780.
    text += Format("    Color = %d\n  end\n", 0x102030 * (i + 1) & 0xFFFFFF);
  }
  return text + "end\n";
}

struct TSetup {
  TSetup() {
    RegisterClasses({TBenchPanel::StaticClass(), TBenchShape::StaticClass()});
    InitApplication();
  }
  ~TSetup() { DoneApplication(); }
  // As a member, the display exists before InitApplication runs in the constructor body and goes
  // only after DoneApplication.
  THeadlessDisplay Display{800, 600};
};

void BM_ReadFormWithWindows(benchmark::State& state) {
  TSetup setup;
  String text = FormText();
  for (auto _ : state) {
    TForm form(nullptr);
    ReadComponentFromText(text, &form);
    // Asks for the window explicitly, so that its creation is part of the measured time.
    form.HandleNeeded();
    benchmark::DoNotOptimize(form.ControlCount());
  }
}
BENCHMARK(BM_ReadFormWithWindows)->Unit(benchmark::kMicrosecond);

void BM_PaintGraphicChildrenIntoDC(benchmark::State& state) {
  TSetup setup;
  TForm form(nullptr);
  form.SetBounds(0, 0, 640, 480);
  auto* panel = new TBenchPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 600, 400);
  for (int i = 0; i < kControls; ++i) {
    auto* shape = new TBenchShape(&form);
    shape->SetBounds((i % 8) * 70, (i / 8) * 50, 60, 40);
    shape->SetColor(0x102030 * (i + 1) & 0xFFFFFF);
    shape->SetParent(panel);
  }
  TBitmap bmp(600, 400, pf32bit);
  HDC dc = bmp.Canvas()->Handle();
  HWND h = panel->Handle();
  for (auto _ : state) {
    SendMessage(h, WM_ERASEBKGND, WPARAM(dc.Value), 0);
    // Passing the DC in WPARAM makes the panel paint into the bitmap; no invalidated window area
    // is needed.
    SendMessage(h, WM_PAINT, WPARAM(dc.Value), 0);
  }
  state.SetItemsProcessed(state.iterations() * (kControls + 1));
}
BENCHMARK(BM_PaintGraphicChildrenIntoDC)->Unit(benchmark::kMicrosecond);

void BM_RealignAfterResize(benchmark::State& state) {
  TSetup setup;
  TForm form(nullptr);
  form.Show();
  const TAlign aligns[] = {alTop, alBottom, alLeft, alRight};
  for (int i = 0; i < kControls; ++i) {
    auto* panel = new TBenchPanel(&form);
    panel->SetBounds(0, 0, 5, 5);
    // Ten panels go to each side. At 5 pixels each they take 100 of the width and 100 of the
    // height, so the client area never runs out.
    panel->SetAlign(aligns[i % 4]);
    panel->SetParent(&form);
  }
  int width = 600;
  for (auto _ : state) {
    // The width must differ in every pass, or there would be no resize to realign for.
    width = width == 600 ? 640 : 600;
    form.SetBounds(0, 0, width, 480);
  }
}
BENCHMARK(BM_RealignAfterResize)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
