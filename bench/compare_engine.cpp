// The frame driver against ffmpeg's xfade filter at 1920 x 1080, one line per case:
// "<case> <ours ms/frame> <peer ms/frame> <ours/peer> best <ours' fastest tick>", followed, with
// worker threads (SHIMMER_THREADS, default the processors up to 8), by " threads <N> <ours' mean
// on them> cpu <processor ms per tick, every thread>"; then a line on the peer's threads,
// "frame_memcpy_cold <ms> - -" and "frame_memcpy_warm <ms> - -", then one
// "effect:<short name> <ms at 50> <ms at 100>" line for each of the 58 procedures.
// Fairness: both sides make the same 100 frames of one whole transition (every progress value)
// on one thread; our threaded run is reported apart. Ours is the mean wall time of every
// ProcessFxSlot tick (copy, effect, mask to alpha, key colour, blend, the frame onto a window
// canvas of the headless display), each frame presented untimed before the next; the fastest
// tick is printed beside it. The peer is the wall time of an ffmpeg run blending two generated
// rgba inputs with xfade, less the same run without xfade (input generation and conversion
// drop out), divided by the frame count, the faster of two runs; -filter_threads,
// -filter_complex_threads and -threads are all 1, and its processor time against its wall time
// shows that it kept to one core. The peer's inputs are plain colours while ours are noise,
// which if anything helps the peer's caches. The anchor copies one frame from memory to memory:
// cold with the caches flushed first (what a 4K tick meets) and warm straight after another
// copy. "--ours [CASE]" skips the peer and the per-procedure lines (and other cases).
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/TransitionTiming.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr int kFrames = 100;  // of one transition, on both sides
constexpr int kPeerRuns = 2;

struct TCase {
  const char* Name;     // our short name ("Bitmap": the bitmap animation)
  const char* Effect;   // our effect name
  const char* Xfade;    // ffmpeg's transition
};

const TCase kCases[] = {
    {"Fade", "[ FADE ] - Fade", "fade"},
    {"SlideDown", "[ FADE ] - SlideDown", "wipedown"},
    {"Pixel", "[ FADE ] - Pixel", "dissolve"},
    {"CircleSlideOut", "[ FADE ] - CircleSlideOut", "circleopen"},
    {"Slide", "[ MANUAL ] - Slide", "slideleft"},
    {"Push", "[ MANUAL ] - Push", "slideleft"},
    {"Bitmap", "[ BITMAP ] - Bitmap Animation", "fade"},
};

double ChildCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The peer's processor and wall time over all its runs, to show how many cores it used.
double gPeerCpuSeconds = 0, gPeerWallSeconds = 0;

double RunSeconds(const std::string& command) {
  double best = 1e9;
  for (int run = 0; run < kPeerRuns; ++run) {
    const double cpuBefore = ChildCpuSeconds();
    const double ms = bench::TimeMs([&] {
      if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", command.c_str());
        std::exit(1);
      }
    });
    gPeerCpuSeconds += ChildCpuSeconds() - cpuBefore;
    gPeerWallSeconds += ms / 1000;
    best = std::min(best, ms);
  }
  return best;
}

std::string FfmpegCommand(const std::string& graph) {
  const std::string seconds = std::to_string(kFrames / 50.0);
  const std::string input = " -f lavfi -i color=c=%s:s=1920x1080:r=50:d=" + seconds;
  auto source = [&](const char* colour) {
    std::string s = input;
    s.replace(s.find("%s"), 2, colour);
    return s;
  };
  // -filter_threads does not reach a -filter_complex graph; its own option does.
  return "ffmpeg -nostdin -hide_banner -loglevel error -filter_threads 1 -filter_complex_threads 1 -threads 1" +
         source("red") + source("blue") + " -filter_complex \"" + graph + "\" -f null - > /dev/null";
}

double PeerMsPerFrame(const char* transition) {
  const std::string seconds = std::to_string(kFrames / 50.0);
  const std::string inputs = "[0]format=rgba[a];[1]format=rgba[b];";
  const double with = RunSeconds(FfmpegCommand(inputs + "[a][b]xfade=transition=" + transition +
                                               ":duration=" + seconds + ":offset=0,format=rgba"));
  const double without = RunSeconds(FfmpegCommand(inputs + "[b]nullsink;[a]format=rgba"));
  return (with - without) / kFrames;
}

void PrintManualProcTimings(TQelFxBitmap& oldPicture, TQelFxBitmap& newPicture) {
  TQelFxAnimationRec anim(nullptr);
  TQelFxBitmap work;
  for (auto [name, proc] : {std::pair{"Slide", &FxSlide}, std::pair{"Push", &FxPush}}) {
    auto call = [&](int percent) {
      return bench::BestOf(5, [&] {
        work.Assign(&oldPicture);
        proc(&work, &newPicture, &anim, static_cast<BYTE>(percent));
      });
    };
    std::printf("effect:%s %.3f %.3f\n", name, call(50), call(100));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool oursOnly = argc > 1 && std::string(argv[1]) == "--ours";
  const std::string only = oursOnly && argc > 2 ? argv[2] : "";
  InitApplication();
  InitFxImageUnit();
  InitFxEffectUnit();
  {
    TQelFxBitmap oldPicture, newPicture;
    bench::FillPattern(oldPicture, kW, kH, 1);
    bench::FillPattern(newPicture, kW, kH, 2);
    THeadlessDisplay display;
    const bench::TWindowCanvas window(display, kW, kH);
    const int threads = FxWorkerThreads();
    for (const TCase& c : kCases) {
      if (!only.empty() && only != c.Name) continue;
      const bench::TThreadedTimings t =
          bench::TimeOnOneAndMoreThreads(window.Canvas(), oldPicture, newPicture, c.Effect, kFrames, threads);
      const bench::TTransitionTiming& ours = t.One;
      const std::string threaded = bench::ThreadedFields(t);
      if (oursOnly) {
        std::printf("%s %.3f - - best %.3f%s\n", c.Name, ours.MeanMs, ours.BestMs, threaded.c_str());
      } else {
        const double peer = PeerMsPerFrame(c.Xfade);
        std::printf("%s %.3f %.3f %.3f best %.3f%s\n", c.Name, ours.MeanMs, peer, ours.MeanMs / peer, ours.BestMs,
                    threaded.c_str());
      }
      std::fflush(stdout);
    }
    if (!oursOnly) {
      std::printf("peer_threads: %.2f s of processor time in %.2f s of wall time (%.2f cores)\n", gPeerCpuSeconds,
                  gPeerWallSeconds, gPeerCpuSeconds / gPeerWallSeconds);
    }
    std::printf("frame_memcpy_cold %.3f - -\n", bench::FrameMemcpyMs(kW, kH, true));
    std::printf("frame_memcpy_warm %.3f - -\n", bench::FrameMemcpyMs(kW, kH, false));
    if (!oursOnly) {
      bench::PrintMaskAndMapProcTimings();
      PrintManualProcTimings(oldPicture, newPicture);
    }
  }
  DoneFxEffectUnit();
  FinalizeFxImageUnit();
  DoneApplication();
  return 0;
}
