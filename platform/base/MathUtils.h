// Integer arithmetic with the platform's rounding rules.
#pragma once

#include <cstdint>

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
std::int64_t Round(double value);

// (number * numerator) / denominator with a 64-bit intermediate, rounded to nearest with
// halves away from zero; -1 when the denominator is 0 or the result leaves 32 bits.
int MulDiv(int number, int numerator, int denominator);

// Truncation toward zero, and Pascal's div and mod on signed values (truncating).
inline std::int64_t Trunc(double value) { return static_cast<std::int64_t>(value); }
