// The easing curves and their names.
#include "pack/engine/QelFxEasing.h"

#include <cmath>
#include <numbers>

#include "platform/base/StrUtils.h"

namespace {

// Maps linear progress in 0..1 to eased progress, which may leave that range for the back, elastic
// and Bezier curves. FxEase settles both ends itself and then picks a curve; most families are
// written once as an out curve, from which In and InOut derive the other two. FindFxEasing turns a
// name into an easing by its position in the name table.
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;           // about a tenth of overshoot
// InOut halves the overshoot, so this larger factor makes up for it: about 0.2 halved is again
// about 0.1.
constexpr double kBackInOut = kBack * 1.525;

// The out curves; the in curves mirror them and the in-out curves join both halves.
double QuadraticOut(double t) { return 1 - (1 - t) * (1 - t); }
double CubicOut(double t) { return 1 - std::pow(1 - t, 3); }
double SineOut(double t) { return std::sin(t * kPi / 2); }
// At 1 the formula would stop at about 0.999, hence the fixed end.
double ExponentialOut(double t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); }
double BackOut(double t, double c) {
  const double u = t - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}
double ElasticOut(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // The sine starts at -1, so the curve leaves from 0; at 1 the formula would give about 1.0005,
  // hence the fixed ends.
  return std::exp2(-10 * t) * std::sin((10 * t - 0.75) * (2 * kPi / 3)) + 1;
}
double BounceOut(double t) {
  // Since n equals d * d, the four parabolas meet at height 1: at 1 / d the first gives n / (d *
  // d) = 1, and the second, lowest at 0.75, starts from there.
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
  if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
  return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

template <class TOut>
double In(TOut Out, double t) { return 1 - Out(1 - t); }
template <class TOut>
double InOut(TOut Out, double t) { return t < 0.5 ? (1 - Out(1 - 2 * t)) / 2 : (1 + Out(2 * t - 1)) / 2; }

// Elastic in-out has its own, slower swing rather than two halves of the out curve.
double ElasticInOut(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const double s = std::sin((20 * t - 11.125) * (2 * kPi / 4.5));
  // At 0.5 the sine is -1, so both branches give 0.5 and the swing has no jump.
  return t < 0.5 ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
}

double BezierAxis(double s, double p1, double p2) {
  const double r = 1 - s;
  // The end points are fixed at 0 and 1, so the start adds no term and the end adds s cubed.
  return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}

// The curve's parameter where its x is T, by bisection: x rises with the parameter when both
// control x values lie in 0..1, and 50 halvings reach double precision.
double BezierAt(const TQelFxBezierPoints& b, double T) {
  double low = 0, high = 1;
  for (int i = 0; i < 50; ++i) {
    const double mid = (low + high) / 2;
    (BezierAxis(mid, b.X1, b.X2) < T ? low : high) = mid;
  }
  // Control y values outside 0..1 can carry the result beyond that range.
  return BezierAxis((low + high) / 2, b.Y1, b.Y2);
}

}  // namespace

const TEnumNames& FxEasingNames() {
  // The order must match TQelFxEasing, because FindFxEasing casts the index: keBackIn is 13.
  static const TEnumNames names = {
      "keLinear",         "keQuadraticIn",    "keQuadraticOut",     "keQuadraticInOut", "keCubicIn",
      "keCubicOut",       "keCubicInOut",     "keSineIn",           "keSineOut",        "keSineInOut",
      "keExponentialIn",  "keExponentialOut", "keExponentialInOut", "keBackIn",         "keBackOut",
      "keBackInOut",      "keElasticIn",      "keElasticOut",       "keElasticInOut",   "keBounceIn",
      "keBounceOut",      "keBounceInOut",    "keCubicBezier"};
  return names;
}

bool FindFxEasing(const String& Name, TQelFxEasing& Easing) {
  const TEnumNames& names = FxEasingNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (SameText(names[i], Name)) {
      Easing = static_cast<TQelFxEasing>(i);
      return true;
    }
  }
  // Easing keeps its former value when no name matches.
  return false;
}

double FxEase(TQelFxEasing Easing, double T, const TQelFxBezierPoints& Bezier) {
  if (T <= 0 || T >= 1) return T <= 0 ? 0 : 1;
  // These fix the overshoot factor, so that BackOut fits the one-argument form In and InOut
  // expect.
  const auto back = [](double t) { return BackOut(t, kBack); };
  const auto backInOut = [](double t) { return BackOut(t, kBackInOut); };
  switch (Easing) {
    case keLinear: return T;
    case keQuadraticIn: return In(QuadraticOut, T);
    case keQuadraticOut: return QuadraticOut(T);
    case keQuadraticInOut: return InOut(QuadraticOut, T);
    case keCubicIn: return In(CubicOut, T);
    case keCubicOut: return CubicOut(T);
    case keCubicInOut: return InOut(CubicOut, T);
    case keSineIn: return In(SineOut, T);
    case keSineOut: return SineOut(T);
    case keSineInOut: return InOut(SineOut, T);
    case keExponentialIn: return In(ExponentialOut, T);
    case keExponentialOut: return ExponentialOut(T);
    case keExponentialInOut: return InOut(ExponentialOut, T);
    case keBackIn: return In(back, T);
    case keBackOut: return back(T);
    case keBackInOut: return InOut(backInOut, T);
    case keElasticIn: return In(ElasticOut, T);
    case keElasticOut: return ElasticOut(T);
    case keElasticInOut: return ElasticInOut(T);
    case keBounceIn: return In(BounceOut, T);
    case keBounceOut: return BounceOut(T);
    case keBounceInOut: return InOut(BounceOut, T);
    case keCubicBezier: return BezierAt(Bezier, T);
  }
  // A value outside the enumeration falls back to linear.
  return T;
}
