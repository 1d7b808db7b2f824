// How the frame ticks grow with the frame: for every one of the 58 effects and the bitmap
// animation at 320x240, 800x600, 1920x1080 and 3840x2160, one line
// "<short name> <W>x<H> <mean ms> <cold memcpy ms of the frame> <ratio>" ("Bitmap": the bitmap
// animation; a space in a name becomes "_"). The mean is over every tick of one whole
// transition (percents 1 to 100) onto a window canvas of the headless display, on one thread,
// each tick presented untimed before the next; the anchor is the fastest of ten copies of one
// frame from memory to memory with the caches flushed. With worker threads (SHIMMER_THREADS,
// default the processors up to 8, or --threads) the transition runs again on them and the line
// goes on with " threads <N> <mean ms> cpu <processor ms per tick, every thread>"; the
// dissolves keep their reveal order per grid size, so the first run at a size pays for making
// it and the threaded run after it does not.
// With --frame-at the line goes on with " frame-at <mean ms> eased <mean ms>": a composer's
// frame-at-progress call onto the same canvas at the same percents, and the ticks again with an easing
// curve, both on one thread.
// Options: --effects A,B (short names), --sizes WxH,WxH, --ticks N (frames of the transition,
// default 100), --threads N, --frame-at.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/TransitionTiming.h"
#include "pack/engine/QelFxFrameAtProgress.h"

namespace {

struct TSize2 {
  int W, H;
};

struct TOptions {
  std::vector<std::string> Effects;  // empty: all
  std::vector<TSize2> Sizes{{320, 240}, {800, 600}, {1920, 1080}, {3840, 2160}};
  int Ticks = 100;
  int Threads = 0;  // 0: the pool's own choice
  bool FrameAt = false;
};

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

[[noreturn]] void Usage(const char* problem) {
  std::fprintf(stderr,
               "engine_scaling: %s\nusage: engine_scaling [--effects A,B] [--sizes WxH,WxH] [--ticks N] [--threads N] "
               "[--frame-at]\n",
               problem);
  std::exit(2);
}

TOptions ParseOptions(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--frame-at") {
      options.FrameAt = true;
      continue;
    }
    if (i + 1 >= argc) Usage(("missing value after " + arg).c_str());
    const std::string value = argv[++i];
    if (arg == "--effects") {
      options.Effects = SplitList(value);
    } else if (arg == "--sizes") {
      options.Sizes.clear();
      for (const std::string& size : SplitList(value)) {
        TSize2 s{};
        if (std::sscanf(size.c_str(), "%dx%d", &s.W, &s.H) != 2 || s.W <= 0 || s.H <= 0) {
          Usage(("bad size " + size).c_str());
        }
        options.Sizes.push_back(s);
      }
    } else if (arg == "--ticks") {
      options.Ticks = std::atoi(value.c_str());
      if (options.Ticks < 3 || options.Ticks > 450) Usage("ticks must lie in 3..450");
    } else if (arg == "--threads") {
      options.Threads = std::atoi(value.c_str());
      if (options.Threads < 1) Usage("threads must be at least 1");
    } else {
      Usage(("unknown option " + arg).c_str());
    }
  }
  return options;
}

struct TEffect {
  std::string Short;
  std::string Name;  // the Effect property's value
};

std::vector<TEffect> ChosenEffects(const TOptions& options) {
  std::vector<TEffect> all;
  for (const TQelFxBuiltinProc& proc : FxBuiltinProcs) {
    std::string shortName = proc.Name;
    std::replace(shortName.begin(), shortName.end(), ' ', '_');  // one field per name
    all.push_back({shortName, FxProcKindPrefix(proc.Kind) + proc.Name});
  }
  all.push_back({"Bitmap", FxBitmapEffectName});
  if (options.Effects.empty()) return all;
  std::vector<TEffect> chosen;
  for (const std::string& name : options.Effects) {
    bool found = false;
    for (const TEffect& e : all) {
      if (e.Short == name) {
        chosen.push_back(e);
        found = true;
      }
    }
    if (!found) Usage(("unknown effect " + name).c_str());
  }
  return chosen;
}

// A composer's frame-at-progress call at the percents of a transition of Ticks frames, each frame
// presented untimed before the next as the ticks are.
double FrameAtMeanMs(TCanvas* Canvas, TQelFxBitmap& OldPicture, TQelFxBitmap& NewPicture, const std::string& Effect,
                     int Ticks) {
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect(Effect);
  anim.Bitmap()->SetSize(256, 1);
  for (int x = 0; x < 256; ++x) anim.Bitmap()->Canvas()->SetPixels(x, 0, static_cast<TColor>(x * 0x010101));
  TQelFxFrameComposer composer;
  double total = 0;
  for (int k = 1; k <= Ticks; ++k) {
    total += bench::TimeMs([&] { composer.Compose(Canvas, 0, 0, &OldPicture, &NewPicture, &anim, 100.0 * k / Ticks); });
    Application->ProcessMessages();
  }
  return total / Ticks;
}

// " frame-at <mean ms> eased <mean ms>", both on one thread.
std::string FrameAtFields(TCanvas* Canvas, TQelFxBitmap& OldPicture, TQelFxBitmap& NewPicture,
                          const std::string& Effect, int Ticks) {
  SetFxWorkerThreads(1);
  const double frameAt = FrameAtMeanMs(Canvas, OldPicture, NewPicture, Effect, Ticks);
  const double eased = bench::TimeTransition(Canvas, OldPicture, NewPicture, Effect, Ticks, keCubicInOut).MeanMs;
  char text[64];
  std::snprintf(text, sizeof text, " frame-at %.3f eased %.3f", frameAt, eased);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const TOptions options = ParseOptions(argc, argv);
  InitApplication();
  InitFxImageUnit();
  InitFxEffectUnit();
  {
    const std::vector<TEffect> effects = ChosenEffects(options);
    const int threads = options.Threads ? options.Threads : FxWorkerThreads();
    THeadlessDisplay display;
    for (const TSize2& size : options.Sizes) {
      TQelFxBitmap oldPicture, newPicture;
      bench::FillPattern(oldPicture, size.W, size.H, 1);
      bench::FillPattern(newPicture, size.W, size.H, 2);
      const bench::TWindowCanvas window(display, size.W, size.H);
      const double memcpyMs = bench::FrameMemcpyMs(size.W, size.H, true);
      for (const TEffect& effect : effects) {
        const bench::TThreadedTimings t = bench::TimeOnOneAndMoreThreads(window.Canvas(), oldPicture, newPicture,
                                                                         effect.Name, options.Ticks, threads);
        const std::string frameAt =
            options.FrameAt ? FrameAtFields(window.Canvas(), oldPicture, newPicture, effect.Name, options.Ticks) : "";
        std::printf("%s %dx%d %.3f %.3f %.2f%s%s\n", effect.Short.c_str(), size.W, size.H, t.One.MeanMs, memcpyMs,
                    t.One.MeanMs / memcpyMs, bench::ThreadedFields(t).c_str(), frameAt.c_str());
        std::fflush(stdout);
      }
    }
  }
  DoneFxEffectUnit();
  FinalizeFxImageUnit();
  DoneApplication();
  return 0;
}
