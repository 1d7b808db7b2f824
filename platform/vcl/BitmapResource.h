// Bitmap resources (RT_BITMAP: an information header, colour table and pixels, with no file
// header) of data-file modules: as a codec raster, into a TBitmap, and as a device bitmap.
#pragma once

#include "platform/gdi/ModuleResources.h"
#include "platform/vcl/Bitmap.h"

// The resource decoded as a BMP file would be. EResNotFound "Resource %s not found" when the
// module has no such bitmap; EInvalidGraphic for malformed data.
TDib ReadBitmapResource(HMODULE Instance, const String& ResName);
// The bitmap's resource loader: the raster at its own depth (32 bits keep their alpha).
void LoadBitmapFromResourceName(TBitmap* Bitmap, HMODULE Instance, const String& ResName);
// The device-dependent loader: a new device-format bitmap (the caller deletes it), or null
// when the resource is missing or malformed. Alpha is not kept.
HBITMAP LoadBitmap(HINSTANCE Instance, const char* Name);
