// The per-frame steps of the frame driver: the three procedure kinds (the offset-map step in
// QelFxSlideStep.cpp), the bitmap animation, scaling a mask into a picture's alpha channel and
// the rotations of masks and maps.
#pragma once

#include <cstddef>

#include "pack/engine/QelFxAnimationRec.h"
#include "pack/engine/QelFxDriver.h"

class TQelFxBitmap;

// Nearest-neighbour scaling of an MW x MH mask into the alpha bytes of the rectangle
// (Left, Top, Width, Height), clipped to the bitmap, in 16.16 fixed point.
void ApplyMaskToAlpha(TQelFxBitmap* Bitmap, int Left, int Top, int Width, int Height,
                      const BYTE* Mask, int MW, int MH);

// Mask(x, y) of the W x H grid from the grid R that a procedure filled for the rotation
// (H wide for krRotate90 and krRotate270).
void RotateFxMask(const BYTE* R, BYTE* Mask, int W, int H, TQelFxRotation Rotation);
// The grey level of cell (x, y) from the grey map G for the rotation, and its index in G.
std::ptrdiff_t FxGreyIndex(int W, int H, int X, int Y, TQelFxRotation Rotation);
BYTE FxGreyCell(const BYTE* G, int W, int H, int X, int Y, TQelFxRotation Rotation);

// True when the fade and bitmap steps may compose the frame in one pass, copying the old
// picture themselves; ProcessFxSlot then leaves the copy to them.
bool FxSlotComposesInOnePass(const TQelFxSlot& Slot);
// Whether the fast routines of the steps (the one-pass compose, the offset-map step row by
// row) may be used at all: tests and benchmarks switch them off to compare; SHIMMER_NO_SIMD
// turns them off for the whole run.
void SetFxOnePassCompose(bool Enabled);
bool FxFastStepsEnabled();

void DoFadeStep(TQelFxSlot& Slot, BYTE Percent);
void DoSlideStep(TQelFxSlot& Slot, BYTE Percent);
void DoManualStep(TQelFxSlot& Slot, BYTE Percent);
void DoBitmapStep(TQelFxSlot& Slot, BYTE Percent);
// The bitmap animation's opacity of each of the 256 grey levels at Percent: bright levels
// first (dark ones when inverted), along a ramp widened by Softness percent of the grey range.
// Softness 0 without inversion gives the plain step's levels.
void FxSoftGreyLevels(BYTE* Levels, BYTE Percent, int Softness, bool Invert);
