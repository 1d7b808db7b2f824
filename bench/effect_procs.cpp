// Time of one call of every built-in mask and map procedure on a 1920 x 1080 grid, freshly
// cleared, at 50 and at 100 percent (see EffectProcTiming.h for the lines printed).
#include "bench/EffectProcTiming.h"

int main() {
  bench::PrintMaskAndMapProcTimings();
  return 0;
}
