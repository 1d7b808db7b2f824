// Rounding and MulDiv.
#include "platform/base/MathUtils.h"

#include <cmath>

// Rounds a double in the current rounding mode, by default halves to even (2.5 gives 2), and
// scales an int by a fraction through a 64-bit product, so only the result must fit.
std::int64_t Round(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  std::int64_t div = denominator;
  bool negative = (product < 0) != (div < 0);
  std::uint64_t p = product < 0 ? 0 - static_cast<std::uint64_t>(product) : static_cast<std::uint64_t>(product);
  std::uint64_t d = div < 0 ? 0 - static_cast<std::uint64_t>(div) : static_cast<std::uint64_t>(div);
  std::uint64_t q = (p + d / 2) / d;  // halves away from zero
  // A negative result may reach one further than a positive one. Overflow returns -1, as a zero
  // denominator does, though -1 can also be a real result.
  if (q > (negative ? 2147483648ull : 2147483647ull)) return -1;
  return negative ? static_cast<int>(0 - q) : static_cast<int>(q);
}
