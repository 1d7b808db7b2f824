// Cost of putting a changed window on an X server (composing the window's surfaces and sending
// the pixels, through shared memory or over the connection) and of pumping an idle connection.
// Needs an X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/X11PresentBench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/base/Exceptions.h"
#include "platform/display/x11/X11Display.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Painting.h"
#include "platform/user/Windows.h"

namespace {

void BM_Present(benchmark::State& state) {
  bool shared = state.range(0) != 0;
  int size = int(state.range(1));
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under xvfb-run");
    return;
  }
  shared ? unsetenv("SHIMMER_X11_NOSHM") : setenv("SHIMMER_X11_NOSHM", "1", 1);
  std::unique_ptr<TX11Display> display;
  try {
    display = std::make_unique<TX11Display>();
  } catch (const Exception& e) {
    state.SkipWithError(e.Message().c_str());
    return;
  }
  static bool registered = [] {
    WNDCLASSEX wc;
    wc.lpfnWndProc = &DefWindowProc;
    wc.lpszClassName = "BenchPresent";
    return RegisterWindowClass(wc) != 0;
  }();
  (void)registered;
  HWND h = CreateWindowEx(0, "BenchPresent", "", WS_POPUP, 0, 0, size, size * 3 / 4, HWND(),
                          HMENU(), HINSTANCE(), nullptr);
  ShowWindow(h, SW_SHOWNA);
  MSG msg;
  while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  display->Flush();
  TRect all{0, 0, size, size * 3 / 4};
  for (auto _ : state) {
    display->SurfaceChanged(h, all);
    display->Flush();  // waits for the server to finish
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(all.Width()) * all.Height() * 4);
  DestroyWindow(h);
  unsetenv("SHIMMER_X11_NOSHM");
}
BENCHMARK(BM_Present)
    ->ArgNames({"shm", "width"})
    ->ArgsProduct({{1, 0}, {256, 800, 1280}})
    ->Unit(benchmark::kMicrosecond);

// What the queue pays at every look when nothing happens: pumping an idle connection.
void BM_PumpIdle(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under xvfb-run");
    return;
  }
  std::unique_ptr<TX11Display> display;
  try {
    display = std::make_unique<TX11Display>();
  } catch (const Exception& e) {
    state.SkipWithError(e.Message().c_str());
    return;
  }
  MSG msg;
  for (auto _ : state) benchmark::DoNotOptimize(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
}
BENCHMARK(BM_PumpIdle);

}  // namespace

BENCHMARK_MAIN();
