// The processor-feature test through the identification instruction (cpuid).
#include "pack/image/QelFxCpuFeatures.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>

bool FxHasMMX() {
  // __get_cpuid_max also makes the flags-register test for the instruction on 32-bit x86.
  if (__get_cpuid_max(0, nullptr) < 1) return false;
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  const unsigned family = (eax >> 8) & 0xF;
  return family >= 5 && (edx & (1u << 23)) != 0;
}

// __builtin_cpu_init makes the answers right even when asked before the run-time library's
// own start-up code has filled them in.
bool FxHasSse2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("sse2");
}

bool FxHasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

#else

bool FxHasMMX() { return false; }
bool FxHasSse2() { return false; }
bool FxHasAvx2() { return false; }

#endif
