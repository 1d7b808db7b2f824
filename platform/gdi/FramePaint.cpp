// Fills and masks for the frame routines.
#include "platform/gdi/FramePaint.h"

#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/PixelPaint.h"
#include "platform/gdi/SysColors.h"

// Paints for the frame routines in logical coordinates. Solid fills and mask runs end in
// FillColor, which clips and maps to the surface, while pixel loops first cut their area down with
// VisiblePart so that a huge rectangle costs only what shows.
TRect ClampedRect(const TRect& r) {
  return {ClampCoord(r.Left), ClampCoord(r.Top), ClampCoord(r.Right), ClampCoord(r.Bottom)};
}

TRect VisiblePart(HDC dc, const TRect& r) {
  RECT box;
  TRect part;
  if (GetClipBox(dc, &box) == ERROR || !IntersectRect(part, ClampedRect(r), box)) return {};
  return part;
}

void FillColor(HDC hdc, const TRect& r, COLORREF color) {
  TDcObject* dc = GdiFindDC(hdc);
  TSurface* surface = dc ? DCSurface(*dc) : nullptr;
  if (!surface || r.IsEmpty()) return;
  PaintSolid(*surface, DCEffectiveClip(*dc), LogicalToSurface(*dc, r), color);
}

void FillSysColor(HDC dc, const TRect& r, int colorIndex) { FillColor(dc, r, GetSysColor(colorIndex)); }

void DitherRect(HDC dc, const TRect& r, COLORREF color) {
  const TRect v = VisiblePart(dc, r);
  // Starts each row where x + y is even: with v.Left 3, row 4 starts at 4 and row 5 at 3. Partial
  // repaints therefore line up.
  for (int y = v.Top; y < v.Bottom; ++y)
    for (int x = v.Left + ((v.Left + y) & 1); x < v.Right; x += 2) SetPixelV(dc, x, y, color);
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
      // In "XX.XXX." at scale 2, the second run (columns 3 to 5) becomes one 6 x 2 fill at x + 6.
      FillColor(dc, Bounds(x + col * scale, y + row * scale, (end - col + 1) * scale, scale), color);
      col = end;
    }
  }
}
