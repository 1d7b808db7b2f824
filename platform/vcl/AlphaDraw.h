// Drawing a straight-alpha 32-bit raster onto a canvas, stretched to a rectangle (nearest
// pixel) and blended over what the canvas holds: how PNG images and icons draw.
#pragma once

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Dib.h"

// Each channel becomes (src x a + dst x (255 - a) + 127) / 255; the alpha becomes
// a + dstAlpha x (255 - a) / 255, so opaque pixels replace and clear ones leave the canvas.
void DrawAlphaBlended(TCanvas* canvas, const TRect& rect, const TDib& image);
