// Helpers shared by the fill and shape calls: filling an area with a brush and plotting pen
// pixels with the DC's binary raster operation. Internal to the drawing layer.
#pragma once

#include "platform/gdi/GdiBlit.h"

// The ternary code that applies binary raster operation rop2 (R2_*) with the brush as pen.
BYTE Rop2ToRop3(int rop2);
// A logical-coordinate region moved to the DC's surface coordinates.
TGdiRegion LogicalToSurface(const TDcObject& dc, TGdiRegion region);
// Fills a surface-coordinate area with the brush (null: the DC's brush) under ternary code rop3.
bool FillArea(TDcObject& dc, const TGdiRegion& area, const TBrushObject* brush, BYTE rop3);
// The rows of a polygon's interior within the rows of limit (no coordinate change here).
TGdiRegion PolygonArea(const POINT* points, const int* counts, int polygons, int fillMode, const TRect& limit);
// A rectangle with rounded corners of ellipse w x h (w, h clamped to the rectangle), one run per
// row of the curves, only the rows within limit; w, h = the rectangle's size gives an ellipse.
TGdiRegion RoundedRectArea(const TRect& r, int w, int h, const TRect& limit);
