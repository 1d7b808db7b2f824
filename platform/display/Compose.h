// Composition shared by the backends: a window and its descendants drawn from their retained
// surfaces, clipped to parents and window regions.
#pragma once

#include "platform/gdi/GdiInternal.h"
#include "platform/user/UserTypes.h"

// Draws the visible window (and its visible descendants) into dst with the window's outer
// corner at `at`, limited to clip (dst coordinates). dst is a 32-bit surface.
void ComposeWindow(HWND hwnd, TSurface& dst, TPoint at, const TGdiRegion& clip);
// Every visible top-level window at its screen position, limited to clip (dst coordinates);
// what no window covers is left as it was.
void ComposeScreen(TSurface& dst, const TGdiRegion& clip);
