// The process-wide pseudo-random generator shared by the engine, the random effect selection
// and the demonstration programs: a 32-bit linear congruential generator whose seed anyone
// may read and set.
#pragma once

#include <cstdint>

// The generator's state.
std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

// seed := seed * 134775813 + 1 (mod 2^32); returns the upper 32 bits of seed * range, a value
// from 0 to range - 1 (0 when range is 0).
std::uint32_t Random(std::uint32_t range);
// A value in [0, 1): the next seed divided by 2^32.
double RandomFloat();
// Seeds the generator from the clock.
void Randomize();
