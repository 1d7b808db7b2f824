// DrawEdge: the two one-pixel rings of a 3D border, the diagonal forms and the middle fill.
#include <algorithm>
#include <cstdint>
#include <utility>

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
  const std::int64_t n = std::min(r.Width(), r.Height());
  const TRect v = VisiblePart(dc, r);
  if (v.IsEmpty()) return;
  // Step i puts the pixel at x = first x + dirX * i, y = first y + dirY * i; only the steps that
  // land in the visible part are taken.
  const std::int64_t x0 = endsRight ? r.Left : r.Right - 1, dirX = endsRight ? 1 : -1;
  const std::int64_t y0 = endsTop ? r.Bottom - 1 : r.Top, dirY = endsTop ? -1 : 1;
  const auto range = [](std::int64_t first, std::int64_t dir, int lo, int hi) {
    // Steps i with lo <= first + dir * i < hi.
    return dir > 0 ? std::pair{lo - first, hi - first} : std::pair{first - hi + 1, first - lo + 1};
  };
  const auto [ax, bx] = range(x0, dirX, v.Left, v.Right);
  const auto [ay, by] = range(y0, dirY, v.Top, v.Bottom);
  const std::int64_t from = std::max<std::int64_t>({0, ax, ay}), to = std::min({n, bx, by});
  for (std::int64_t i = from; i < to; ++i)
    SetPixelV(dc, int(x0 + dirX * i), int(y0 + dirY * i), rgb);
}

}  // namespace

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
  if (!rect || GetObjectType(dc) == 0) return FALSE;
  TRingColors outer, inner;
  RingColors(edge, flags, outer, inner);
  TRect r = ClampedRect(*rect);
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
