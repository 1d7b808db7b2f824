// Fills and masks for the frame routines.
#include "platform/gdi/FramePaint.h"

#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"

void FillSysColor(HDC dc, const TRect& r, int colorIndex) {
  if (!r.IsEmpty()) FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

void FillColor(HDC dc, const TRect& r, COLORREF color) {
  if (r.IsEmpty()) return;
  const COLORREF old = SetDCBrushColor(dc, color);
  FillRect(dc, &r, HBRUSH(GetStockObject(DC_BRUSH)));
  SetDCBrushColor(dc, old);
}

TSize MaskSize(const char* const* rows, int count, int scale) {
  return {count > 0 ? int(std::strlen(rows[0])) * scale : 0, count * scale};
}

void PaintMask(HDC dc, int x, int y, const char* const* rows, int count, COLORREF color, int scale) {
  for (int row = 0; row < count; ++row) {
    const char* p = rows[row];
    for (int col = 0; p[col]; ++col) {
      if (p[col] != 'X') continue;
      // Runs of marked pixels become one fill.
      int end = col;
      while (p[end + 1] == 'X') ++end;
      FillColor(dc, Bounds(x + col * scale, y + row * scale, (end - col + 1) * scale, scale), color);
      col = end;
    }
  }
}
