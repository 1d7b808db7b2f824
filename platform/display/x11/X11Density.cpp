// The desktop's density in dots per inch: SHIMMER_DPI, else Xft.dpi from the server's resource
// database (what desktops set for their scaling), else the screen's physical size, else 96.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display/x11/X11State.h"

namespace sk_x11 {

namespace {

constexpr int kMinDensity = 48, kMaxDensity = 480;

// A density written as a number (Xft.dpi may carry a fraction); 0 when it is none or out of range.
int ParseDensity(const char* text) {
  if (!text) return 0;
  char* end = nullptr;
  double value = std::strtod(text, &end);
  if (end == text) return 0;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end && *end != '\n') return 0;
  int ppi = int(std::lround(value));
  return ppi >= kMinDensity && ppi <= kMaxDensity ? ppi : 0;
}

int ResourceDensity(TX11State& s) {
  const char* resources = XResourceManagerString(s.Dpy);
  for (const char* line = resources; line && *line;) {
    const char* next = std::strchr(line, '\n');
    if (std::strncmp(line, "Xft.dpi:", 8) == 0) return ParseDensity(line + 8);
    line = next ? next + 1 : nullptr;
  }
  return 0;
}

// The physical size is only a hint: monitors near 96 (and Xvfb's 100) stay at 96, high-density
// ones go to the nearest quarter step above it, so layouts grow by the factors users choose.
int PhysicalDensity(TX11State& s) {
  int mm = DisplayWidthMM(s.Dpy, s.ScreenNo);
  if (mm <= 0) return 0;
  double ppi = DisplayWidth(s.Dpy, s.ScreenNo) * 25.4 / mm;
  int steps = int(std::lround(ppi / 24));
  return steps < 4 ? 96 : std::min(steps * 24, kMaxDensity);
}

}  // namespace

int DesktopDensity(TX11State& s) {
  if (const char* forced = std::getenv("SHIMMER_DPI"); forced && *forced) {
    if (int ppi = ParseDensity(forced)) return ppi;
    std::fprintf(stderr, "SHIMMER_DPI=%s is not a density from %d to %d; the desktop's is used\n",
                 forced, kMinDensity, kMaxDensity);
  }
  if (int ppi = ResourceDensity(s)) return ppi;
  if (int ppi = PhysicalDensity(s)) return ppi;
  return 96;
}

}  // namespace sk_x11
