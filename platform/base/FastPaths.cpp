// Reads the fast-path switch from the environment.
#include "platform/base/FastPaths.h"

#include <cstdlib>
#include <cstring>

bool FastPathsDisabled() {
  const char* value = std::getenv("SHIMMER_NO_SIMD");
  return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}
