// Composition shared by the backends: a window and its descendants drawn from their retained
// surfaces, clipped to parents and window regions.
#pragma once

#include <functional>

#include "platform/gdi/GdiInternal.h"
#include "platform/user/UserTypes.h"
#include "platform/user/WindowSurfaces.h"

// One visible piece of a layer: the region (in the caller's coordinates) where the layer's
// pixels show, the layer's outer corner lying at layerAt.
using TPutPiece = std::function<void(const TWindowPaint& layer, TPoint layerAt, const TGdiRegion& piece)>;

// Calls put for every visible piece of the window (outer corner at `at`) and its visible
// descendants inside clip; the pieces do not overlap, and together they cover what the window
// shows inside clip.
void ForEachPiece(HWND hwnd, TPoint at, const TGdiRegion& clip, const TPutPiece& put);
// Limits area to what a window of the given size with its outer corner at `at` covers, its
// window region included (all in the caller's coordinates).
void ClipToWindow(TGdiRegion& area, const TWindow& w, TPoint at, TSize size);
// Copies a layer's pixels into dst inside piece (dst coordinates; layer corner at `at`).
void CopyPiece(const TSurface& src, TPoint at, TSurface& dst, const TGdiRegion& piece);
// Draws the visible window (and its visible descendants) into dst with the window's outer
// corner at `at`, limited to clip (dst coordinates). dst is a 32-bit surface.
void ComposeWindow(HWND hwnd, TSurface& dst, TPoint at, const TGdiRegion& clip);
// Every visible top-level window at its screen position, limited to clip (dst coordinates);
// what no window covers is left as it was.
void ComposeScreen(TSurface& dst, const TGdiRegion& clip);
