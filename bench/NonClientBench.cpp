// Costs of the non-client layer on the headless display: painting the frame of a large
// captioned window with both scroll bars, a hit test, and one mouse move from injection
// through routing to the window procedure.
#include <benchmark/benchmark.h>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/NonClient.h"
#include "platform/user/Windows.h"

namespace {

LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

HWND MakeFramed() {
  static bool registered = [] {
    WNDCLASSEX wc;
    wc.lpfnWndProc = &Proc;
    wc.lpszClassName = "BenchFramed";
    return RegisterWindowClass(wc) != 0;
  }();
  (void)registered;
  return CreateWindowEx(WS_EX_CLIENTEDGE, "BenchFramed", "A captioned window",
                        WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 20, 20, 800, 600, HWND(),
                        HMENU(), HINSTANCE(), nullptr);
}

void BM_NcPaint(benchmark::State& state) {
  THeadlessDisplay display(1280, 800);
  HWND h = MakeFramed();
  for (auto _ : state) SendMessage(h, WM_NCPAINT, 1, 0);
  DestroyWindow(h);
}
BENCHMARK(BM_NcPaint)->Unit(benchmark::kMicrosecond);

void BM_NcHitTest(benchmark::State& state) {
  THeadlessDisplay display(1280, 800);
  HWND h = MakeFramed();
  int i = 0;
  for (auto _ : state) {
    int x = 20 + (i++ % 800);
    benchmark::DoNotOptimize(SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(x, 30)));
  }
  DestroyWindow(h);
}
BENCHMARK(BM_NcHitTest);

void BM_MouseMoveRouted(benchmark::State& state) {
  THeadlessDisplay display(1280, 800);
  HWND h = MakeFramed();
  MSG msg;
  int i = 0;
  for (auto _ : state) {
    display.MouseMove(100 + (i++ % 400), 300);
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  }
  DestroyWindow(h);
}
BENCHMARK(BM_MouseMoveRouted);

}  // namespace

BENCHMARK_MAIN();
