// The easing curves pinned at known points, their ends, the overshoot of back and elastic,
// the CSS curve, and the names.
#include <gtest/gtest.h>

#include "pack/engine/QelFxEasing.h"

namespace {
constexpr TQelFxBezierPoints kCssEase{0.25, 0.1, 0.25, 1.0};
}  // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int e = 0; e < FxEasingCount; ++e) {
    const auto easing = static_cast<TQelFxEasing>(e);
    EXPECT_EQ(0.0, FxEase(easing, 0, kCssEase)) << FxEasingNames()[e];
    EXPECT_EQ(1.0, FxEase(easing, 1, kCssEase)) << FxEasingNames()[e];
    EXPECT_EQ(0.0, FxEase(easing, -0.5, kCssEase)) << "times before the start stay at the start";
    EXPECT_EQ(1.0, FxEase(easing, 1.5, kCssEase)) << "times after the end stay at the end";
  }
}

TEST(Easing, CurvesPassTheirKnownPoints) {
  struct Case {
    TQelFxEasing easing;
    double t, expected;
  } cases[] = {
      {keLinear, 0.3, 0.3},
      {keQuadraticIn, 0.5, 0.25},
      {keQuadraticOut, 0.5, 0.75},
      {keQuadraticInOut, 0.25, 0.125},
      {keQuadraticInOut, 0.5, 0.5},
      {keCubicIn, 0.5, 0.125},
      {keCubicOut, 0.5, 0.875},
      {keCubicInOut, 0.25, 0.0625},
      {keSineIn, 0.5, 0.29289321881345254},
      {keSineOut, 0.5, 0.70710678118654757},
      {keSineInOut, 0.5, 0.5},
      {keExponentialIn, 0.5, 0.03125},
      {keExponentialOut, 0.5, 0.96875},
      {keExponentialInOut, 0.25, 0.015625},
      {keBackIn, 0.5, -0.0876975},
      {keBackOut, 0.5, 1.0876975},
      {keBackInOut, 0.25, -0.09968184375},
      {keBackInOut, 0.5, 0.5},
      {keElasticIn, 0.5, -0.015625},
      {keElasticOut, 0.5, 1.015625},
      {keElasticInOut, 0.5, 0.5},
      {keBounceOut, 0.5, 0.765625},
      {keBounceIn, 0.5, 0.234375},
      {keBounceInOut, 0.5, 0.5},
      {keCubicBezier, 0.5, 0.80240338758},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.expected, FxEase(c.easing, c.t, kCssEase), 1e-9) << FxEasingNames()[c.easing] << " at " << c.t;
  }
}

TEST(Easing, BackAndElasticOvershootByTheirKnownAmounts) {
  // Back's deepest point lies at 2c / 3(c + 1) with c = 1.70158: a tenth below the start.
  const double deepest = 2 * 1.70158 / (3 * 2.70158);
  EXPECT_NEAR(-0.1, FxEase(keBackIn, deepest, kCssEase), 1e-5);
  EXPECT_NEAR(1.1, FxEase(keBackOut, 1 - deepest, kCssEase), 1e-5);
  // Elastic out's first swing: half of sin(30 degrees) beyond the end at a tenth of the time.
  EXPECT_NEAR(1.25, FxEase(keElasticOut, 0.1, kCssEase), 1e-12);
  EXPECT_NEAR(-0.25, FxEase(keElasticIn, 0.9, kCssEase), 1e-12);
  EXPECT_NEAR(-0.11746157759823853, FxEase(keElasticInOut, 0.4, kCssEase), 1e-12);
}

TEST(Easing, BezierFollowsItsControlPoints) {
  // A curve symmetric about the middle passes the middle; the straight one is linear.
  EXPECT_NEAR(0.5, FxEase(keCubicBezier, 0.5, {0.5, 0, 0.5, 1}), 1e-12);
  for (double t : {0.1, 0.37, 0.8}) EXPECT_NEAR(t, FxEase(keCubicBezier, t, {0.3, 0.3, 0.7, 0.7}), 1e-12);
  // Control values beyond 0..1 on the progress axis overshoot.
  EXPECT_GT(FxEase(keCubicBezier, 0.7, {0.3, 1.8, 0.6, 1.6}), 1.0);
}

TEST(Easing, NamesFindTheirCurvesInAnyCase) {
  ASSERT_EQ(static_cast<std::size_t>(FxEasingCount), FxEasingNames().size());
  TQelFxEasing found = keLinear;
  EXPECT_TRUE(FindFxEasing("keelasticinout", found));
  EXPECT_EQ(keElasticInOut, found);
  EXPECT_TRUE(FindFxEasing("keCubicBezier", found));
  EXPECT_EQ(keCubicBezier, found);
  EXPECT_FALSE(FindFxEasing("elastic", found));
  EXPECT_EQ(keCubicBezier, found) << "a failed look-up leaves the value";
}
