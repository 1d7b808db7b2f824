// The pictures the demonstration programs' forms store, each drawn by its own routine, and the
// outline of the splash window that the splash picture and its mask share.
#pragma once

#include <memory>

#include "tools/demo-pictures/PictureRaster.h"

class TBitmap;

constexpr int kSplashWidth = 440, kSplashHeight = 200;
constexpr int kAnimationWidth = 314, kAnimationHeight = 326;
constexpr int kSceneWidth = 200, kSceneHeight = 91;
constexpr int kSceneCount = 3;

// The round bulge of the splash window above its top edge; the splash picture puts an orb in it.
constexpr float kSplashBulgeX = 372, kSplashBulgeY = 27, kSplashBulgeRadius = 27;

// The splash window's shape shrunk by `inset` pixels: a rounded body with a round bulge above
// its top edge, towards the right.
TInside SplashShape(float inset);

std::unique_ptr<TBitmap> DrawSplash();         // 24-bit, saved as JPEG
std::unique_ptr<TBitmap> DrawSplashMask();     // 4-bit, black inside the shape, white outside
std::unique_ptr<TBitmap> DrawAnimationMap();   // 24-bit grey levels
std::unique_ptr<TBitmap> DrawScene(int index); // 0 sunset, 1 sea, 2 forest; 24-bit
