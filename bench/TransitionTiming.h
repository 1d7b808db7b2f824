// Timing of whole transitions onto a window canvas of the headless display, and the memory
// anchors they are measured against, shared by the engine benchmark programs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/EffectProcTiming.h"
#include "pack/engine/QelFxEffect.h"
#include "pack/engine/QelFxWorkers.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"

namespace bench {

// Opaque noise, so that no pixel happens to be the key colour's twin of its neighbour.
inline void FillPattern(TQelFxBitmap& b, int w, int h, std::uint32_t seed) {
  b.SetSize(w, h);
  const std::size_t count = static_cast<std::size_t>(w) * h;
  for (std::size_t i = 0; i < count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    b.Bits()[i] = (seed >> 8) | 0xFF000000u;
  }
}

// Processor time of the whole process (every thread) in milliseconds.
inline double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A borderless form covering a headless screen of the frame's size: its canvas is a window
// DC on the form's surface, as a transition over a form meets it.
class TWindowCanvas {
 public:
  TWindowCanvas(THeadlessDisplay& Display, int W, int H) {
    Display.SetSize(W, H);
    FForm = std::make_unique<TForm>(nullptr);
    FForm->SetBorderStyle(bsNone);
    FForm->SetBounds(0, 0, W, H);
    FForm->Show();
    Application->ProcessMessages();
  }
  TCanvas* Canvas() const { return FForm->Canvas(); }

 private:
  std::unique_ptr<TForm> FForm;
};

struct TTransitionTiming {
  double MeanMs = 0;  // wall time per tick over the whole transition
  double BestMs = 0;  // the fastest tick
  double CpuMs = 0;   // processor time per tick, every thread counted
  int Ticks = 0;
};

// Every tick of one transition of Ticks frames (percents 100/Ticks apart up to 100), each
// presented untimed before the next as the message loop would.
inline TTransitionTiming TimeTransition(TCanvas* Canvas, TQelFxBitmap& OldPicture, TQelFxBitmap& NewPicture,
                                        const std::string& Effect, int Ticks, TQelFxEasing Easing = keLinear) {
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect(Effect);
  anim.SetEasing(Easing);
  anim.SetTime(20 * Ticks);
  // A grey ramp for the bitmap animation.
  anim.Bitmap()->SetSize(256, 1);
  for (int x = 0; x < 256; ++x) anim.Bitmap()->Canvas()->SetPixels(x, 0, static_cast<TColor>(x * 0x010101));
  const int slot = StartFxEffect(Canvas, 0, 0, &OldPicture, &NewPicture, &anim);
  if (!IsFxEffectRunning(slot)) {
    std::fprintf(stderr, "%s did not start\n", Effect.c_str());
    std::exit(1);
  }
  // The ticks come from here, not from the shared timer.
  FxMultiTimer->SetEnabled(false);
  TTransitionTiming t;
  t.BestMs = 1e9;
  double total = 0, cpu = 0;
  while (IsFxEffectRunning(slot)) {
    const double cpuStart = ProcessCpuMs();
    const double ms = TimeMs([&] { ProcessFxSlot(slot); });
    cpu += ProcessCpuMs() - cpuStart;
    total += ms;
    t.BestMs = std::min(t.BestMs, ms);
    ++t.Ticks;
    Application->ProcessMessages();
  }
  t.MeanMs = total / t.Ticks;
  t.CpuMs = cpu / t.Ticks;
  return t;
}

// The same transition on one thread, then on Threads when that is more than one.
struct TThreadedTimings {
  TTransitionTiming One;
  TTransitionTiming Threaded;  // Ticks 0 when not run
  int Threads = 1;
};

inline TThreadedTimings TimeOnOneAndMoreThreads(TCanvas* Canvas, TQelFxBitmap& OldPicture, TQelFxBitmap& NewPicture,
                                                const std::string& Effect, int Ticks, int Threads) {
  TThreadedTimings t;
  t.Threads = Threads;
  SetFxWorkerThreads(1);
  t.One = TimeTransition(Canvas, OldPicture, NewPicture, Effect, Ticks);
  if (Threads > 1) {
    SetFxWorkerThreads(Threads);
    t.Threaded = TimeTransition(Canvas, OldPicture, NewPicture, Effect, Ticks);
  }
  return t;
}

// " threads <N> <mean ms> cpu <processor ms per tick>" for a threaded run, else nothing.
inline std::string ThreadedFields(const TThreadedTimings& T) {
  if (T.Threaded.Ticks == 0) return "";
  char text[96];
  std::snprintf(text, sizeof text, " threads %d %.3f cpu %.3f", T.Threads, T.Threaded.MeanMs, T.Threaded.CpuMs);
  return text;
}

// One copy of Bytes between two buffers, the fastest of Runs. Cold: a buffer larger than any
// last-level cache is written between runs, so the copy reads and writes memory; warm: the
// copy runs again straight after the last one, from whatever the caches kept.
inline double MemcpyMs(std::size_t Bytes, bool Cold, int Runs = 10) {
  static std::vector<unsigned char> evict(std::size_t(256) << 20);
  auto a = std::make_unique<unsigned char[]>(Bytes);
  auto b = std::make_unique<unsigned char[]>(Bytes);
  std::memset(a.get(), 1, Bytes);
  std::memset(b.get(), 0, Bytes);  // both mapped before timing
  double best = 1e9;
  for (int run = 0; run < Runs; ++run) {
    if (Cold) std::memset(evict.data(), run, evict.size());
    best = std::min(best, TimeMs([&] { std::memcpy(b.get(), a.get(), Bytes); }));
  }
  if (b[Bytes / 2] != 1) std::exit(1);
  return best;
}

inline double FrameMemcpyMs(int W, int H, bool Cold) {
  return MemcpyMs(static_cast<std::size_t>(W) * H * 4, Cold);
}

}  // namespace bench
