// The one switch that turns every fast routine off (SIMD pixel loops, blit fast paths, cached
// dissolve orders) in favour of its plain reference code, which gives the same results.
#pragma once

// True when the environment variable SHIMMER_NO_SIMD is set to anything but "" or "0".
// Read on every call, so tests may change it while the program runs.
bool FastPathsDisabled();
