// Writing a 32-bit surface as a PNG file (screenshots); alpha is left out.
#pragma once

#include "platform/base/Types.h"
#include "platform/gdi/GdiSurface.h"

// Writes the rect part of the surface (clipped to it); raises EFCreateError when the file
// cannot be made and EWriteError when writing fails.
void WritePngFile(const TSurface& surface, const TRect& rect, const String& path);
