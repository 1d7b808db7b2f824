// The frame driver against ffmpeg's xfade filter at 1920 x 1080, one line per case:
// "<case> <ours ms/frame> <peer ms/frame> <ours/peer>", then "frame_memcpy <ms> - -", then one
// "effect:<short name> <ms at 50> <ms at 100>" line for each of the 58 procedures.
// Ours: one full ProcessFxSlot tick at 50 percent (copy, effect, mask to alpha, key colour,
// blend, draw onto a canvas of the same size), the fastest of kTicks. Peer: wall time of an
// ffmpeg run blending two generated rgba inputs with xfade (one thread), less the same run
// without xfade, divided by the frame count; the fastest of kPeerRuns each. "--ours [CASE]" skips
// the peer and the per-procedure lines (and other cases), for quick runs on the driver.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/EffectProcTiming.h"
#include "pack/engine/QelFxEffect.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/vcl/Bitmap.h"

namespace {

constexpr int kW = 1920, kH = 1080;
const int kTicks = std::getenv("SHIMMER_BENCH_TICKS") ? std::atoi(std::getenv("SHIMMER_BENCH_TICKS")) : 40;
constexpr int kPeerFrames = 100;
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

void FillPattern(TQelFxBitmap& b, std::uint32_t seed) {
  b.SetSize(kW, kH);
  for (int i = 0; i < kW * kH; ++i) {
    seed = seed * 1664525u + 1013904223u;
    b.Bits()[i] = (seed >> 8) | 0xFF000000u;
  }
}

double OursMsPerFrame(const TCase& c, TQelFxBitmap& oldPicture, TQelFxBitmap& newPicture, TBitmap& target) {
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect(c.Effect);
  anim.SetTime(1000);
  // A grey ramp for the bitmap animation.
  anim.Bitmap()->SetSize(256, 1);
  for (int x = 0; x < 256; ++x) anim.Bitmap()->Canvas()->SetPixels(x, 0, static_cast<TColor>(x * 0x010101));
  const int slot = StartFxEffect(target.Canvas(), 0, 0, &oldPicture, &newPicture, &anim);
  if (!IsFxEffectRunning(slot)) {
    std::fprintf(stderr, "%s did not start\n", c.Name);
    std::exit(1);
  }
  const double ms = bench::BestOf(kTicks, [&] {
    FxSlots[slot].Elapsed = 480.0f;  // the tick adds 20 ms: 500 of 1000
    ProcessFxSlot(slot);
  });
  StopFxEffect(slot);
  return ms;
}

double RunSeconds(const std::string& command) {
  double best = 1e9;
  for (int run = 0; run < kPeerRuns; ++run) {
    const double ms = bench::TimeMs([&] {
      if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", command.c_str());
        std::exit(1);
      }
    });
    best = std::min(best, ms);
  }
  return best;
}

std::string FfmpegCommand(const std::string& graph) {
  const std::string seconds = std::to_string(kPeerFrames / 50.0);
  const std::string input = " -f lavfi -i color=c=%s:s=1920x1080:r=50:d=" + seconds;
  auto source = [&](const char* colour) {
    std::string s = input;
    s.replace(s.find("%s"), 2, colour);
    return s;
  };
  return "ffmpeg -nostdin -hide_banner -loglevel error -filter_threads 1 -threads 1" + source("red") +
         source("blue") + " -filter_complex \"" + graph + "\" -f null - > /dev/null";
}

double PeerMsPerFrame(const char* transition) {
  const std::string seconds = std::to_string(kPeerFrames / 50.0);
  const std::string inputs = "[0]format=rgba[a];[1]format=rgba[b];";
  const double with = RunSeconds(FfmpegCommand(inputs + "[a][b]xfade=transition=" + transition +
                                               ":duration=" + seconds + ":offset=0,format=rgba"));
  const double without = RunSeconds(FfmpegCommand(inputs + "[b]nullsink;[a]format=rgba"));
  return (with - without) / kPeerFrames;
}

double MemcpyMs() {
  const std::size_t bytes = static_cast<std::size_t>(kW) * kH * 4;
  // Larger than any last-level cache here, written between filling the pair and copying, so
  // the copy reads and writes memory rather than cache lines the fill left behind.
  static std::vector<unsigned char> evict(std::size_t(256) << 20);
  double best = 1e9;
  for (int run = 0; run < kTicks; ++run) {
    auto a = std::make_unique<unsigned char[]>(bytes);
    auto b = std::make_unique<unsigned char[]>(bytes);
    std::memset(a.get(), run, bytes);
    std::memset(b.get(), 0, bytes);  // both mapped before timing
    std::memset(evict.data(), run, evict.size());
    best = std::min(best, bench::TimeMs([&] { std::memcpy(b.get(), a.get(), bytes); }));
    if (b[bytes / 2] != static_cast<unsigned char>(run)) std::exit(1);
  }
  return best;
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
  InitFxImageUnit();
  InitFxEffectUnit();
  {
    TQelFxBitmap oldPicture, newPicture;
    FillPattern(oldPicture, 1);
    FillPattern(newPicture, 2);
    TBitmap target(kW, kH, pf32bit);
    for (const TCase& c : kCases) {
      if (!only.empty() && only != c.Name) continue;
      const double ours = OursMsPerFrame(c, oldPicture, newPicture, target);
      if (oursOnly) {
        std::printf("%s %.3f - -\n", c.Name, ours);
      } else {
        const double peer = PeerMsPerFrame(c.Xfade);
        std::printf("%s %.3f %.3f %.3f\n", c.Name, ours, peer, ours / peer);
      }
      std::fflush(stdout);
    }
    std::printf("frame_memcpy %.3f - -\n", MemcpyMs());
    if (!oursOnly) {
      bench::PrintMaskAndMapProcTimings();
      PrintManualProcTimings(oldPicture, newPicture);
    }
  }
  DoneFxEffectUnit();
  FinalizeFxImageUnit();
  return 0;
}
