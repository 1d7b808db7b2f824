// Costs of the edit and list controls: a typed character and its Backspace in a word-wrapped
// memo of N lines (every change lays the text out again), painting a list box of 298 items
// into a memory DC as a capture does, and opening and closing a combo box's list of 298 items.
#include <benchmark/benchmark.h>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/StdLists.h"

namespace {

struct TSetup {
  TSetup() {
    InitApplication();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(10, 10, 400, 300);
    Form->Show();
  }
  ~TSetup() {
    Form.reset();
    DoneApplication();
  }
  THeadlessDisplay Display{800, 600};
  std::unique_ptr<TForm> Form;
};

void BM_TypeIntoWrappedMemo(benchmark::State& state) {
  TSetup setup;
  auto* memo = new TMemo(setup.Form.get());
  memo->SetParent(setup.Form.get());
  memo->SetBounds(0, 0, 200, 200);
  String text;
  for (int i = 0; i < state.range(0); ++i) text += "the quick brown fox jumps over the lazy dog\n";
  memo->SetText(text);
  memo->SetSelStart(memo->GetTextLen() / 2);
  for (auto _ : state) {
    memo->Perform(WM_CHAR, 'a');
    memo->Perform(WM_CHAR, 0x08);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_TypeIntoWrappedMemo)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PaintListBoxIntoDC(benchmark::State& state) {
  TSetup setup;
  auto* list = new TListBox(setup.Form.get());
  list->SetParent(setup.Form.get());
  list->SetBounds(0, 0, 180, 220);
  for (int i = 3; i <= 300; ++i) list->Items()->Add(Format("%d", 50 * i));
  list->SetItemIndex(10);
  TBitmap bmp(list->ClientWidth(), list->ClientHeight(), pf32bit);
  HDC dc = bmp.Canvas()->Handle();
  for (auto _ : state) {
    list->Perform(WM_ERASEBKGND, WPARAM(dc.Value));
    list->Perform(WM_PAINT, WPARAM(dc.Value));
  }
}
BENCHMARK(BM_PaintListBoxIntoDC)->Unit(benchmark::kMicrosecond);

void BM_OpenAndCloseComboList(benchmark::State& state) {
  TSetup setup;
  auto* combo = new TComboBox(setup.Form.get());
  combo->SetParent(setup.Form.get());
  combo->SetStyle(csDropDownList);
  for (int i = 3; i <= 300; ++i) combo->Items()->Add(Format("%d", 50 * i));
  combo->SetItemIndex(10);
  for (auto _ : state) {
    combo->SetDroppedDown(true);
    combo->SetDroppedDown(false);
    Application->ProcessMessages();
  }
}
BENCHMARK(BM_OpenAndCloseComboList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
