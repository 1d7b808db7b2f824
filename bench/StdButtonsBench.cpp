// Costs of the standard controls' painting into a memory DC as a capture asks for it (erase
// and paint with the DC in wParam): a push button, a check box, a bitmap button with a kind
// glyph, a group box with a label, and rebuilding a radio group's buttons from its lines.
#include <benchmark/benchmark.h>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/MessageQueue.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/RadioGroup.h"

namespace {

struct TSetup {
  TSetup() {
    InitApplication();
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 400, 300);
  }
  ~TSetup() {
    delete Form;
    DoneApplication();
  }
  template <class T>
  T* Add(int width, int height, const char* caption) {
    auto* c = new T(Form);
    c->SetParent(Form);
    c->SetBounds(10, 10, width, height);
    c->SetCaption(caption);
    return c;
  }
  THeadlessDisplay Display{800, 600};
  TForm* Form;
};

void PaintLoop(benchmark::State& state, TWinControl* control) {
  TBitmap bmp(control->Width(), control->Height(), pf32bit);
  HDC dc = bmp.Canvas()->Handle();
  HWND h = control->Handle();
  for (auto _ : state) {
    SendMessage(h, WM_ERASEBKGND, WPARAM(dc.Value), 0);
    SendMessage(h, WM_PAINT, WPARAM(dc.Value), 0);
  }
}

void BM_PaintButton(benchmark::State& state) {
  TSetup s;
  PaintLoop(state, s.Add<TButton>(75, 25, "E&xecute"));
}
BENCHMARK(BM_PaintButton)->Unit(benchmark::kMicrosecond);

void BM_PaintCheckBox(benchmark::State& state) {
  TSetup s;
  auto* c = s.Add<TCheckBox>(97, 17, "CheckBox1");
  c->SetChecked(true);
  PaintLoop(state, c);
}
BENCHMARK(BM_PaintCheckBox)->Unit(benchmark::kMicrosecond);

void BM_PaintBitBtnWithKindGlyph(benchmark::State& state) {
  TSetup s;
  auto* b = s.Add<TBitBtn>(90, 30, "");
  b->SetKind(bkOK);
  PaintLoop(state, b);
}
BENCHMARK(BM_PaintBitBtnWithKindGlyph)->Unit(benchmark::kMicrosecond);

void BM_PaintDisabledBitBtn(benchmark::State& state) {
  TSetup s;
  auto* b = s.Add<TBitBtn>(90, 30, "");
  b->SetKind(bkCancel);
  b->SetEnabled(false);
  PaintLoop(state, b);
}
BENCHMARK(BM_PaintDisabledBitBtn)->Unit(benchmark::kMicrosecond);

void BM_PaintGroupBoxWithLabel(benchmark::State& state) {
  TSetup s;
  auto* g = s.Add<TGroupBox>(190, 120, "GroupBox1");
  auto* l = new TLabel(s.Form);
  l->SetParent(g);
  l->SetBounds(10, 30, 100, 17);
  l->SetCaption("Label for example");
  PaintLoop(state, g);
}
BENCHMARK(BM_PaintGroupBoxWithLabel)->Unit(benchmark::kMicrosecond);

void BM_RadioGroupRebuild(benchmark::State& state) {
  TSetup s;
  auto* rg = s.Add<TRadioGroup>(118, 121, "Effects");
  rg->HandleNeeded();
  for (auto _ : state) {
    rg->Items()->SetText("SmoothCrossIn\nFadeDiagonal\nPixel\nPlasma\n");
    rg->Items()->Clear();
  }
}
BENCHMARK(BM_RadioGroupRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
