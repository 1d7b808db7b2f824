// DrawEdge: the two one-pixel rings of a 3D border, the diagonal forms and the middle fill.
#include <algorithm>

#include "platform/gdi/FramePaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/SysColors.h"

namespace {

struct TRingColors {
  int TopLeft = -1;  // -1: the ring is not drawn
  int BottomRight = -1;
};

// The colours of the outer and inner rings for the edge and flags.
void RingColors(UINT edge, UINT flags, TRingColors& outer, TRingColors& inner) {
  if (flags & BF_MONO) {
    if (edge & BDR_OUTER) outer = {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    if (edge & BDR_INNER) inner = {COLOR_WINDOW, COLOR_WINDOW};
    return;
  }
  if (flags & BF_FLAT) {
    if (edge & BDR_OUTER) outer = {COLOR_BTNSHADOW, COLOR_BTNSHADOW};
    if (edge & BDR_INNER) inner = {COLOR_BTNFACE, COLOR_BTNFACE};
    return;
  }
  const bool soft = flags & BF_SOFT;
  if (edge & BDR_RAISEDOUTER)
    outer = {soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
  else if (edge & BDR_SUNKENOUTER)
    outer = {soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
  if (edge & BDR_RAISEDINNER)
    inner = {soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
  else if (edge & BDR_SUNKENINNER)
    inner = {soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

// One ring on the sides in flags; the sides drawn move inwards by one pixel.
void DrawRing(HDC dc, TRect& r, const TRingColors& c, UINT flags) {
  if (c.TopLeft < 0 || r.IsEmpty()) return;
  if (flags & BF_TOP) FillSysColor(dc, {r.Left, r.Top, r.Right, r.Top + 1}, c.TopLeft);
  if (flags & BF_LEFT) FillSysColor(dc, {r.Left, r.Top, r.Left + 1, r.Bottom}, c.TopLeft);
  if (flags & BF_RIGHT) FillSysColor(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, c.BottomRight);
  if (flags & BF_BOTTOM) FillSysColor(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, c.BottomRight);
  if (flags & BF_LEFT) ++r.Left;
  if (flags & BF_TOP) ++r.Top;
  if (flags & BF_RIGHT) --r.Right;
  if (flags & BF_BOTTOM) --r.Bottom;
}

// A diagonal from one corner to the opposite one; the flags name the corner it ends in.
void DrawDiagonal(HDC dc, const TRect& r, const TRingColors& c, UINT flags) {
  if (c.TopLeft < 0 || r.IsEmpty()) return;
  const bool endsTop = flags & BF_TOP, endsRight = flags & BF_RIGHT;
  // A line rising to the right faces the light on its upper side: top-left colour.
  const int color = (endsTop == endsRight) ? c.TopLeft : c.BottomRight;
  const COLORREF rgb = GetSysColor(color);
  const int n = std::min(r.Width(), r.Height());
  for (int i = 0; i < n; ++i) {
    const int x = endsRight ? r.Left + i : r.Right - 1 - i;
    const int y = endsTop ? r.Bottom - 1 - i : r.Top + i;
    SetPixelV(dc, x, y, rgb);
  }
}

}  // namespace

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
  if (!rect || GetObjectType(dc) == 0) return FALSE;
  TRingColors outer, inner;
  RingColors(edge, flags, outer, inner);
  TRect r = *rect;
  if (flags & BF_DIAGONAL) {
    DrawDiagonal(dc, r, outer.TopLeft >= 0 ? outer : inner, flags);
    return TRUE;
  }
  DrawRing(dc, r, outer, flags);
  DrawRing(dc, r, inner, flags);
  if (flags & BF_MIDDLE) FillSysColor(dc, r, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
  if (flags & BF_ADJUST) *rect = r;
  return TRUE;
}
