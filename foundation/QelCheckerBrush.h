// An 8 x 8 checkerboard pattern brush of a colour and the system button-face colour.
#pragma once

#include "platform/gdi/GdiTypes.h"

// Pixels with x and y both even or both odd take Color (32 of 64, (0, 0) among them), the
// others the button-face colour. The caller owns the brush and deletes it; 0 when the platform
// cannot make it. Colours as 0x00BBGGRR (a TColor goes through ColorToRGB first).
HBRUSH CreateCheckerBrush(COLORREF Color);
