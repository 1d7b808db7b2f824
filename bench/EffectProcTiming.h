// Timing of single effect procedure calls on a 1920 x 1080 grid, shared by the benchmark
// programs: one line "effect:<short name> <ms at 50> <ms at 100>" per procedure, each the
// fastest of five calls, since the machine is shared.
// The dissolves keep their reveal sequence per grid; they are timed on a grid size they have
// not seen before ("cold", the first frame of a transition) and again after it ("warm").
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pack/engine/QelFxEffectProcs.h"

namespace bench {

constexpr int kProcW = 1920, kProcH = 1080;

template <class Call>
double TimeMs(Call call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  const auto stop = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(stop - start).count();
}

template <class Call>
double BestOf(int runs, Call call) {
  double best = TimeMs(call);
  for (int run = 1; run < runs; ++run) best = std::min(best, TimeMs(call));
  return best;
}

template <class Cell, class Proc>
double TimeCall(std::vector<Cell>& buffer, Proc proc, int w, int h, int percent) {
  std::memset(static_cast<void*>(buffer.data()), 0, buffer.size() * sizeof(Cell));
  return TimeMs([&] { proc(buffer.data(), w, h, static_cast<BYTE>(percent)); });
}

template <class Cell, class Proc>
double BestCall(std::vector<Cell>& buffer, Proc proc, int w, int h, int percent) {
  double best = TimeCall(buffer, proc, w, h, percent);
  for (int run = 1; run < 5; ++run) best = std::min(best, TimeCall(buffer, proc, w, h, percent));
  return best;
}

inline bool IsDissolve(const std::string& name) { return name.rfind("Pixel", 0) == 0; }

// The 56 mask and map procedures, in table order.
inline void PrintMaskAndMapProcTimings() {
  std::vector<BYTE> mask(static_cast<size_t>(kProcW) * kProcH);
  std::vector<TQelFxSlideCell> cells(static_cast<size_t>(kProcW) * kProcH);
  int freshHeight = kProcH;  // each dissolve's cold run gets a cell count of its own
  for (const auto& entry : FxBuiltinProcs) {
    if (entry.Kind == pkManual) continue;
    const std::string name = entry.Name;
    if (entry.Kind == pkSlide) {
      const auto proc = FxSlideProc(entry.Proc);
      std::printf("effect:%s %.3f %.3f\n", entry.Name, BestCall(cells, proc, kProcW, kProcH, 50),
                  BestCall(cells, proc, kProcW, kProcH, 100));
      continue;
    }
    const auto proc = FxMaskProc(entry.Proc);
    if (!IsDissolve(name)) {
      std::printf("effect:%s %.3f %.3f\n", entry.Name, BestCall(mask, proc, kProcW, kProcH, 50),
                  BestCall(mask, proc, kProcW, kProcH, 100));
      continue;
    }
    // Cold: a grid of W x (H - k) cells not seen before, first at 50 then at 100 percent,
    // as a transition's frames come; warm: the same grid again.
    const int h = --freshHeight;
    const double cold50 = TimeCall(mask, proc, kProcW, h, 50);
    const double cold100 = TimeCall(mask, proc, kProcW, h, 100);
    const double warm50 = BestCall(mask, proc, kProcW, h, 50);
    const double warm100 = BestCall(mask, proc, kProcW, h, 100);
    std::printf("effect:%s %.3f %.3f  (first frames on a new grid %dx%d: %.3f %.3f)\n", entry.Name, warm50,
                warm100, kProcW, h, cold50, cold100);
  }
}

}  // namespace bench
