// Costs of the messaging core: a direct send, a post-retrieve-dispatch round trip, a timer
// tick under the virtual clock with few or many timers, and creating plus destroying a window.
#include <benchmark/benchmark.h>

#include "platform/kernel/Clock.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Timers.h"
#include "platform/user/UtilityWindows.h"
#include "platform/user/Windows.h"

namespace {

HWND CountingWindow(long& count) {
  return AllocateHWnd([&count](TMessage& m) {
    ++count;
    m.Result = static_cast<LRESULT>(m.WParam);
  });
}

void BM_SendMessage(benchmark::State& state) {
  long count = 0;
  HWND w = CountingWindow(count);
  for (auto _ : state) benchmark::DoNotOptimize(SendMessage(w, WM_USER, 1, 0));
  DeallocateHWnd(w);
}
BENCHMARK(BM_SendMessage);

void BM_PostPeekDispatch(benchmark::State& state) {
  long count = 0;
  HWND w = CountingWindow(count);
  MSG msg;
  for (auto _ : state) {
    PostMessage(w, WM_USER, 1, 0);
    PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE);
    DispatchMessage(&msg);
  }
  DeallocateHWnd(w);
}
BENCHMARK(BM_PostPeekDispatch);

// One tick of the first of N timers that share a window, each due every 20 ms.
void BM_TimerTick(benchmark::State& state) {
  SetVirtualClock(true);
  long count = 0;
  HWND w = CountingWindow(count);
  for (int i = 0; i < state.range(0); ++i) SetTimer(w, static_cast<UINT_PTR>(i + 1), 20, nullptr);
  MSG msg;
  for (auto _ : state) {
    AdvanceVirtualClock(20);
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  }
  state.SetItemsProcessed(count);
  DeallocateHWnd(w);
  SetVirtualClock(false);
}
BENCHMARK(BM_TimerTick)->Arg(1)->Arg(10)->Arg(100);

void BM_CreateDestroyWindow(benchmark::State& state) {
  long count = 0;
  for (auto _ : state) DeallocateHWnd(CountingWindow(count));
}
BENCHMARK(BM_CreateDestroyWindow);

}  // namespace

BENCHMARK_MAIN();
