// screen-record: records the screen from outside the program under test. It grabs the root
// window (or a rectangle of it) at a fixed pace and counts the distinct pictures; each new
// picture can be kept as a PNG file for a look.
//   screen-record [--every MS] [--for MS] [--settle MS] [--rect X,Y,W,H] [--save DIR]
// --for caps the recording (default 3000 ms); --settle ends it once the picture has changed
// and then stayed the same for MS. Prints "pictures <distinct> grabs <count>".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/display/PngWrite.h"
#include "tools/screen-watch/ScreenWatch.h"

namespace {

struct TOptions {
  int EveryMs = 25;
  int ForMs = 3000;
  int SettleMs = 0;
  TRect Area;  // empty: the whole screen
  std::string SaveDir;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: screen-record [--every MS] [--for MS] [--settle MS] [--rect X,Y,W,H] [--save DIR]\n");
  std::exit(2);
}

TOptions ParseOptions(int argc, char** argv) {
  TOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) Usage();
    const char* value = argv[++i];
    if (arg == "--every")
      o.EveryMs = std::atoi(value);
    else if (arg == "--for")
      o.ForMs = std::atoi(value);
    else if (arg == "--settle")
      o.SettleMs = std::atoi(value);
    else if (arg == "--save")
      o.SaveDir = value;
    else if (arg == "--rect") {
      int x, y, w, h;
      if (std::sscanf(value, "%d,%d,%d,%d", &x, &y, &w, &h) != 4) Usage();
      o.Area = Bounds(x, y, w, h);
    } else {
      Usage();
    }
  }
  if (o.EveryMs <= 0 || o.ForMs <= 0) Usage();
  return o;
}

struct TPicture {
  int AtMs;
  std::vector<std::uint32_t> Pixels;
};

std::size_t HashOf(const std::vector<std::uint32_t>& pixels) {
  return std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(pixels[0])));
}

void Save(const std::vector<TPicture>& pictures, const TRect& area, const std::string& dir) {
  std::filesystem::create_directories(dir);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    TSurface surface;
    surface.Bits = reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(pictures[i].Pixels.data()));
    surface.Width = area.Width();
    surface.Height = area.Height();
    surface.Stride = area.Width() * 4;
    char name[64];
    std::snprintf(name, sizeof name, "/%03zu-%05dms.png", i, pictures[i].AtMs);
    WritePngFile(surface, surface.Bounds(), dir + name);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const TOptions o = ParseOptions(argc, argv);
  try {
    TScreenWatch watch;
    const TSize screen = watch.ScreenSize();
    TRect area;
    if (o.Area.IsEmpty() || !IntersectRect(area, o.Area, {0, 0, screen.cx, screen.cy}))
      area = {0, 0, screen.cx, screen.cy};
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::unordered_set<std::size_t> seen;
    std::vector<TPicture> kept;  // written after the recording, so that saving keeps no grab late
    std::size_t last = 0;
    int grabs = 0, changes = 0, lastChangeMs = 0;
    for (;;) {
      const int atMs = int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
      std::vector<std::uint32_t> pixels;
      pixels.reserve(std::size_t(area.Width()) * std::size_t(area.Height()));
      watch.Read(area, pixels);
      const std::size_t hash = HashOf(pixels);
      if (grabs++ == 0 || hash != last) {
        if (grabs > 1) ++changes;
        lastChangeMs = atMs;
        last = hash;
      }
      if (seen.insert(hash).second && !o.SaveDir.empty()) kept.push_back({atMs, std::move(pixels)});
      if (atMs >= o.ForMs) break;
      if (o.SettleMs > 0 && changes > 0 && atMs - lastChangeMs >= o.SettleMs) break;
      std::this_thread::sleep_until(start + std::chrono::milliseconds(grabs * o.EveryMs));
    }
    if (!o.SaveDir.empty()) Save(kept, area, o.SaveDir);
    std::printf("pictures %zu grabs %d\n", seen.size(), grabs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "screen-record: %s\n", e.what());
    return 1;
  }
  return 0;
}
