// One-time start-up of the drawing layer for fuzz targets that make bitmaps: the first device
// context loads the font configuration, whose own caches the leak checker would otherwise
// blame on whichever input happened to run first.
#pragma once

#include "pack/image/QelFxBitmap.h"

extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

inline bool WarmUpPlatform() {
  if (__lsan_disable) __lsan_disable();
  {
    TQelFxBitmap warm;
    warm.SetSize(1, 1);
  }
  if (__lsan_enable) __lsan_enable();
  return true;
}
