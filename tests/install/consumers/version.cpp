// Builds only where the version header agrees with the package version; prints the version.
#include <cstdio>
#include <string_view>

#include "ShimmerkitVersion.h"

static_assert(SHIMMERKIT_VERSION_MAJOR == PACKAGE_MAJOR && SHIMMERKIT_VERSION_MINOR == PACKAGE_MINOR &&
              SHIMMERKIT_VERSION_PATCH == PACKAGE_PATCH);
static_assert(std::string_view(SHIMMERKIT_VERSION_STRING) == PACKAGE_VERSION);

int main() {
  std::printf("%s\n", SHIMMERKIT_VERSION_STRING);
  return 0;
}
