// Time of one call of every built-in mask and map procedure on a 1920 x 1080 grid, freshly
// cleared, at 50 and at 100 percent: one line "effect:<short name> <ms at 50> <ms at 100>",
// each the fastest of five calls, since the machine is shared.
// The dissolves keep their reveal sequence per grid; they are timed on a grid size they have
// not seen before ("cold", the first frame of a transition) and again after it ("warm").
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pack/engine/QelFxEffectProcs.h"

namespace {
constexpr int kW = 1920, kH = 1080;

template <class Cell, class Proc>
double TimeCall(std::vector<Cell>& buffer, Proc proc, int w, int h, int percent) {
  std::memset(static_cast<void*>(buffer.data()), 0, buffer.size() * sizeof(Cell));
  const auto start = std::chrono::steady_clock::now();
  proc(buffer.data(), w, h, static_cast<BYTE>(percent));
  const auto stop = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(stop - start).count();
}

template <class Cell, class Proc>
double BestCall(std::vector<Cell>& buffer, Proc proc, int w, int h, int percent) {
  double best = TimeCall(buffer, proc, w, h, percent);
  for (int run = 1; run < 5; ++run) best = std::min(best, TimeCall(buffer, proc, w, h, percent));
  return best;
}

bool IsDissolve(const std::string& name) { return name.rfind("Pixel", 0) == 0; }
}  // namespace

int main() {
  std::vector<BYTE> mask(static_cast<size_t>(kW) * kH);
  std::vector<TQelFxSlideCell> cells(static_cast<size_t>(kW) * kH);
  int freshHeight = kH;  // each dissolve's cold run gets a cell count of its own
  for (const auto& entry : FxBuiltinProcs) {
    if (entry.Kind == pkManual) continue;
    const std::string name = entry.Name;
    if (entry.Kind == pkSlide) {
      const auto proc = FxSlideProc(entry.Proc);
      std::printf("effect:%s %.3f %.3f\n", entry.Name, BestCall(cells, proc, kW, kH, 50),
                  BestCall(cells, proc, kW, kH, 100));
      continue;
    }
    const auto proc = FxMaskProc(entry.Proc);
    if (!IsDissolve(name)) {
      std::printf("effect:%s %.3f %.3f\n", entry.Name, BestCall(mask, proc, kW, kH, 50),
                  BestCall(mask, proc, kW, kH, 100));
      continue;
    }
    // Cold: a grid of W x (H - k) cells not seen before, first at 50 then at 100 percent,
    // as a transition's frames come; warm: the same grid again.
    const int h = --freshHeight;
    const double cold50 = TimeCall(mask, proc, kW, h, 50);
    const double cold100 = TimeCall(mask, proc, kW, h, 100);
    const double warm50 = BestCall(mask, proc, kW, h, 50);
    const double warm100 = BestCall(mask, proc, kW, h, 100);
    std::printf("effect:%s %.3f %.3f  (first frames on a new grid %dx%d: %.3f %.3f)\n", entry.Name, warm50,
                warm100, kW, h, cold50, cold100);
  }
  return 0;
}
