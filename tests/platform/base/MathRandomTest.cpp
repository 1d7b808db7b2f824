/*
 * Pins down how Round and MulDiv treat ties, and the exact seed sequence behind Random. Random
 * first steps the shared seed, then scales the new seed to the limit by taking the upper 32 bits
 * of a 64-bit product.
 */
#include "platform/base/MathUtils.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

TEST(MathUtils, RoundHalvesToEven) {
  const std::pair<double, std::int64_t> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2},
                                                   {2.4999, 2}, {2.6, 3}, {-3.5, -4}};
  for (auto [in, out] : cases) EXPECT_EQ(out, Round(in)) << in;
}

TEST(MathUtils, MulDivRoundsHalvesAwayFromZeroWith64BitIntermediate) {
  struct Case {
    int a, b, c, result;
  };
  // 255 * 50 / 100 is 127.5 and gives 128. A zero divisor and a quotient too large for an int both
  // give -1.
  const Case cases[] = {{5, 1, 2, 3},          {-5, 1, 2, -3},  {7, 1, 2, 4},
                        {100000, 100000, 100000, 100000}, {255, 50, 100, 128},
                        {1, 1, 0, -1},         {2147483647, 2, 1, -1}, {-2147483647 - 1, 1, 1, -2147483647 - 1},
                        {10, 3, -4, -8}};
  for (const auto& c : cases) EXPECT_EQ(c.result, MulDiv(c.a, c.b, c.c)) << c.a << "*" << c.b << "/" << c.c;
}

TEST(Random, LinearCongruentialSequence) {
  SetRandSeed(0);
  EXPECT_EQ(0u, Random(100));  // seed 1: (1 * 100) >> 32
  EXPECT_EQ(1u, RandSeed());
  // The second step from seed 1 gives 1 * 134775813 + 1 = 134775814.
  Random(100);
  EXPECT_EQ(134775814u, RandSeed());
  SetRandSeed(12);
  std::uint32_t expectedSeed = 12u * 134775813u + 1u;
  std::uint32_t value = Random(1000);
  EXPECT_EQ(expectedSeed, RandSeed());
  EXPECT_EQ(static_cast<std::uint32_t>((static_cast<std::uint64_t>(expectedSeed) * 1000) >> 32), value);
  for (int i = 0; i < 1000; ++i) EXPECT_LT(Random(7), 7u);
  EXPECT_EQ(0u, Random(0));
}
