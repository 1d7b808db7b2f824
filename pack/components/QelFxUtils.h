// Routines the pack's components share: the window region of a mask picture.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/vcl/Colors.h"

class TPicture;

// How a mask picture's key colour shapes a window.
enum TQelFxMaskMode {
  mmExclude = 0,  // pixels of the mask colour are cut away
  mmInclude = 1,  // only pixels of the mask colour belong to the window
};

// The union of one-pixel-high runs of the picture's pixels (drawn unscaled into a Width x
// Height bitmap) that belong to the window, in window coordinates; 0 for an empty picture or
// when no pixel belongs. The caller owns the region.
HRGN CreateMaskRegion(TPicture* Picture, int Width, int Height, TQelFxMaskMode MaskMode, TColor MaskColor);
