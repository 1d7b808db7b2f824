// Text output on code points, shared by ExtTextOut and DrawTextW. Internal to the text layer.
#pragma once

#include <string_view>

#include "platform/gdi/GdiTypes.h"

// ExtTextOut for text already decoded into code points.
BOOL DrawCodePoints(HDC dc, int x, int y, UINT options, const RECT* rect, std::u32string_view text,
                    const int* dx);
