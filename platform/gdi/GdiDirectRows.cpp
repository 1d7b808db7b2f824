// GetDirectRows: the surface rows behind a device context for one wholly visible area.
#include "platform/gdi/GdiDirectRows.h"

#include "platform/gdi/GdiInternal.h"

bool GetDirectRows(HDC DC, int X, int Y, int Width, int Height, TDirectRows& Rows) {
  TDcObject* dc = GdiFindDC(DC);
  TSurface* surface = dc ? DCSurface(*dc) : nullptr;
  if (!surface || surface->BitsPerPixel != 32 || !surface->Bits || Width <= 0 || Height <= 0) return false;
  const TRect area = LogicalToSurface(*dc, ExtentRect(X, Y, Width, Height));
  // Clamped coordinates would shrink the area: such an area is not wholly there.
  if (area.Width() != Width || area.Height() != Height) return false;
  TGdiRegion visible = DCEffectiveClip(*dc);
  visible.IntersectRect(area);
  if (visible.Kind() != SIMPLEREGION || visible.Box() != area) return false;
  SurfaceDrawn(*surface, area);
  const std::ptrdiff_t stride = (surface->TopDown ? 1 : -1) * std::ptrdiff_t(surface->Stride / 4);
  Rows = {reinterpret_cast<std::uint32_t*>(surface->Row(area.Top)) + area.Left, stride, Width, Height};
  return true;
}
