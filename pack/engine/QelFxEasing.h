// Easing curves of a transition's progress: the usual families in, out and in-out, and a
// cubic Bezier curve with CSS's control points; their names as the settings stream them.
#pragma once

#include "platform/base/PropertyInfo.h"
#include "platform/base/Types.h"

// Stored in one byte, as the settings stream it; the order is the order of FxEasingNames.
enum TQelFxEasing : BYTE {
  keLinear,
  keQuadraticIn, keQuadraticOut, keQuadraticInOut,
  keCubicIn, keCubicOut, keCubicInOut,
  keSineIn, keSineOut, keSineInOut,
  keExponentialIn, keExponentialOut, keExponentialInOut,
  keBackIn, keBackOut, keBackInOut,
  keElasticIn, keElasticOut, keElasticInOut,
  keBounceIn, keBounceOut, keBounceInOut,
  keCubicBezier,
};
constexpr int FxEasingCount = keCubicBezier + 1;

// The control points (X1, Y1) and (X2, Y2) of the curve from (0, 0) to (1, 1); X1 and X2 lie
// in 0..1, so that the curve gives one value for each time.
struct TQelFxBezierPoints {
  double X1, Y1, X2, Y2;
};

// "keLinear" .. "keCubicBezier".
const TEnumNames& FxEasingNames();
// The easing of that name (letter case ignored); false when there is none.
bool FindFxEasing(const String& Name, TQelFxEasing& Easing);

// The eased progress at time T (0..1): 0 at 0 and 1 at 1; back and elastic go beyond 0..1
// in between. Bezier is read only for keCubicBezier.
double FxEase(TQelFxEasing Easing, double T, const TQelFxBezierPoints& Bezier);
