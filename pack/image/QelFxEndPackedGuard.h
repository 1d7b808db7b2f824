// A scope guard that leaves packed-integer mode (FxEndPacked) on every way out of a blend loop,
// exceptions included.
#pragma once

#include "pack/image/QelFxPixels.h"

class TFxEndPackedGuard {
 public:
  TFxEndPackedGuard() = default;
  TFxEndPackedGuard(const TFxEndPackedGuard&) = delete;
  TFxEndPackedGuard& operator=(const TFxEndPackedGuard&) = delete;
  ~TFxEndPackedGuard() { FxEndPacked(); }
};
