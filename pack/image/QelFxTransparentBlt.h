// The colour-keyed transfer (the platform's "TransparentBlt" from msimg32, or a three-pass
// mask transfer when it is absent) and access to the pixels of a DC's selected DIB section.
#pragma once

#include "platform/gdi/GdiTypes.h"

// Looks up "TransparentBlt" in msimg32.dll (loading the module); a missing module or entry
// point is remembered as absent. Calling it again repeats the lookup.
void InitFxTransparentBlt();
// Frees the module loaded by InitFxTransparentBlt.
void FinalizeFxTransparentBlt();
// True when the platform's transfer was found by the last lookup.
bool FxHasPlatformTransparentBlt();

// The platform's arguments and result. Without the platform transfer the copy is not stretched
// (SW x SH pixels land at X, Y) and an exception inside it gives false.
bool FxTransparentBlt(HDC DstDC, int X, int Y, int W, int H, HDC SrcDC, int SX, int SY, int SW,
                      int SH, UINT Key);

// The pixel address of the DIB section selected into ADC, with its width, signed height
// (positive: bottom-up) and bits per pixel; null and zeros when it is not a DIB section.
void* GetDCPixelMemory(HDC ADC, int& Width, int& Height, int& BitCount);
