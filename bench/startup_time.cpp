// Start-up time to the first drawn window, measured from outside: the program is started and a
// second X connection waits until one of its top-level windows is mapped and shows pixels other
// than what the screen showed there before the start. One line per program:
// startup:<name> <median ms> <ms of each run>
// for the showcase, the runtime examples and a plain form, on a 3840 x 2160 screen (an Xvfb of
// its own when DISPLAY is unset). usage: startup_time [RUNS] (default 7)
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

#include "tools/screen-watch/PrivateXServer.h"
#include "tools/screen-watch/ScreenWatch.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TProgram {
  const char* Name;
  const char* Path;
};

const TProgram kPrograms[] = {
    {"showcase", SHIMMER_SHOWCASE},
    {"runtime-examples", SHIMMER_RUNTIME_EXAMPLES},
    {"plain-form", SHIMMER_PLAIN_FORM},
};

pid_t Start(const char* path) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(path, path, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Whether the screen shows something else inside rect than it did before (screen pixels).
bool Drawn(TScreenWatch& watch, const TRect& rect, const std::vector<std::uint32_t>& before, int screenWidth) {
  std::vector<std::uint32_t> now;
  watch.Read(rect, now);
  const int width = rect.Width();
  for (std::size_t i = 0; i < now.size(); ++i) {
    const int x = rect.Left + int(i) % width, y = rect.Top + int(i) / width;
    if (now[i] != before[std::size_t(y) * std::size_t(screenWidth) + std::size_t(x)]) return true;
  }
  return false;
}

// Milliseconds from the start of the process to its first drawn window; nullopt after 30 s.
std::optional<double> TimeToFirstPicture(TScreenWatch& watch, const char* path) {
  const TSize screen = watch.ScreenSize();
  const TRect all{0, 0, screen.cx, screen.cy};
  std::vector<std::uint32_t> before;
  watch.Read(all, before);
  while (watch.NextMapped(0)) {
  }
  const auto start = Clock::now();
  const pid_t pid = Start(path);
  std::vector<TRect> mapped;
  std::optional<double> ms;
  while (!ms && Clock::now() - start < std::chrono::seconds(30)) {
    while (const std::optional<TRect> window = watch.NextMapped(mapped.empty() ? 20 : 0)) {
      TRect onScreen;
      if (IntersectRect(onScreen, *window, all)) mapped.push_back(onScreen);
    }
    for (const TRect& window : mapped)
      if (Drawn(watch, window, before, screen.cx)) {
        ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        break;
      }
    if (!ms && !mapped.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  // The server takes the windows down once it sees the connection close.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  try {
    std::optional<TPrivateXServer> server;
    if (!std::getenv("DISPLAY")) server.emplace(3840, 2160);
    // One connection for the whole run: a server whose last client leaves resets itself.
    TScreenWatch watch;
    // A desktop of some colour, as a user's is: on a black one the first frames of a window
    // that fades in from the desktop over a dark picture would not count as drawn.
    watch.PaintDesktop(0x6080A0);
    watch.WatchMaps();
    const TSize screen = watch.ScreenSize();
    std::printf("# screen %dx%d, %d runs each\n", screen.cx, screen.cy, runs);
    for (const TProgram& program : kPrograms) {
      std::vector<double> times;
      for (int run = 0; run < runs; ++run)
        if (const std::optional<double> ms = TimeToFirstPicture(watch, program.Path)) times.push_back(*ms);
      std::vector<double> sorted = times;
      std::sort(sorted.begin(), sorted.end());
      if (sorted.empty()) {
        std::printf("startup:%s - (no window drawn within 30 s)\n", program.Name);
        continue;
      }
      std::printf("startup:%s %.0f", program.Name, sorted[sorted.size() / 2]);
      for (double ms : times) std::printf(" %.0f", ms);
      std::printf("\n");
      std::fflush(stdout);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "startup_time: %s\n", e.what());
    return 1;
  }
  return 0;
}
