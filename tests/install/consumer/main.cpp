// Uses a few installed headers and prints a line the test checks.
#include <cstdio>

#include "platform/base/Format.h"
#include "platform/base/MathUtils.h"

int main() {
  std::puts(Format("consumer %d", MulDiv(10, 3, 2)).c_str());
  return 0;
}
