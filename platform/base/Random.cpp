// The shared generator; the GUI thread is the only user, so the state is a plain global.
#include "platform/base/Random.h"

#include <chrono>

namespace {
std::uint32_t gSeed = 0;

std::uint32_t Step() {
  gSeed = gSeed * 134775813u + 1u;
  return gSeed;
}
}  // namespace

std::uint32_t RandSeed() { return gSeed; }
void SetRandSeed(std::uint32_t seed) { gSeed = seed; }

std::uint32_t Random(std::uint32_t range) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Step()) * range) >> 32);
}

double RandomFloat() { return Step() / 4294967296.0; }

void Randomize() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  gSeed = static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}
