// The process-wide registry from the decimal text of each sized effect bitmap's DC handle to
// the bitmap, so that a draw onto a DC can find the bitmap behind it.
#pragma once

#include "platform/gdi/GdiTypes.h"

class TQelFxBitmap;
class TFasterHashedStringList;

// The registry, or null before the first bitmap got storage (and after FreeFxBitmapRegistry).
TFasterHashedStringList* FxBitmapRegistry();
// Appends Bitmap under its DC (creating the registry on first use) / removes its entry.
void RegisterFxBitmap(TQelFxBitmap* Bitmap);
void UnregisterFxBitmap(TQelFxBitmap* Bitmap);
// The live effect bitmap whose DC is ADC, or null.
TQelFxBitmap* FindFxBitmap(HDC ADC);
// Shutdown: frees the registry (bitmaps still alive afterwards are simply not found).
void FreeFxBitmapRegistry();
