// Region objects: creation (rectangles, ellipses, rounded rectangles, polygons, rectangle
// lists), combination, queries and region data.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDrawObjects.h"

namespace {

// Copies the region into a new object and hands ownership to GdiAddObject, so later changes to the
// caller's region don't reach the handle's region.
HRGN AddRegion(const TGdiRegion& region) {
  auto r = std::make_unique<TRegionObject>();
  r->Region = region;
  return HRGN(GdiAddObject(std::move(r)));
}

// Accepts corners in either order: (10, 5, 2, 9) becomes left 2, top 5, right 10, bottom 9. Each
// edge is also passed through ClampCoord.
TRect Ordered(int left, int top, int right, int bottom) {
  return {ClampCoord(std::min(left, right)), ClampCoord(std::min(top, bottom)),
          ClampCoord(std::max(left, right)), ClampCoord(std::max(top, bottom))};
}

// Curved regions hold one rectangle per row of their curves; beyond this many they are refused.
constexpr int MaxCurveRows = 1 << 16;

}  // namespace

// Here w and h are the full axes of the corner ellipse, so passing the rectangle's own size yields
// an ellipse. The limit cuts rows only vertically; the result may still reach past it on the left
// and right.
TGdiRegion RoundedRectArea(const TRect& r, int w, int h, const TRect& limit) {
  w = std::clamp(std::abs(w), 0, r.Width());
  h = std::clamp(std::abs(h), 0, r.Height());
  std::vector<TRect> rows;
  int height = r.Height();
  double a = w / 2.0, b = h / 2.0;
  int curve = (h + 1) / 2;  // rows of each rounded end; the rows between are full width
  auto addRow = [&](int y) {
    // Each row is sampled at its pixel centre. With w = h = 4, row 0 has dy 1.5 and t 0.4375, so
    // the inset is 2 - 1.32, rounded to 1. A zero h never gets here, since curve is then 0, which
    // keeps the division by b valid.
    double cy = y + 0.5;
    double dy = cy < b ? b - cy : cy - (height - b);
    double t = 1.0 - (dy * dy) / (b * b);
    int inset = int(std::lround(a - a * std::sqrt(std::max(0.0, t))));
    // A row whose two insets meet has no pixels left and is dropped.
    if (2 * inset < r.Width()) rows.push_back({r.Left + inset, r.Top + y, r.Right - inset, r.Top + y + 1});
  };
  int from = std::max(0, limit.Top - r.Top), to = std::min(height, limit.Bottom - r.Top);
  for (int y = from; y < std::min(to, curve); ++y) addRow(y);
  // The straight middle is a single rectangle, so its height adds no rows.
  if (std::max(from, curve) < std::min(to, height - curve))
    rows.push_back({r.Left, r.Top + std::max(from, curve), r.Right, r.Top + std::min(to, height - curve)});
  // Starting no earlier than curve keeps a shared middle row from being added twice: with height
  // and h both 5, curve is 3, and this loop begins at row 3 although height - curve is 2.
  for (int y = std::max(from, std::max(curve, height - curve)); y < to; ++y) addRow(y);
  TGdiRegion region;
  region.SetRects(rows.data(), rows.size());
  return region;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return AddRegion(TGdiRegion(Ordered(left, top, right, bottom)));
}
HRGN CreateRectRgnIndirect(const RECT* rect) {
  return rect ? CreateRectRgn(rect->Left, rect->Top, rect->Right, rect->Bottom) : 0;
}
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int w, int h) {
  TRect r = Ordered(left, top, right, bottom);
  // RoundedRectArea cuts h to the height, so the smaller of the two decides the row count. The
  // 64-bit abs keeps the most negative int from overflowing.
  if (std::min(std::abs(std::int64_t(h)), std::int64_t(r.Height())) > MaxCurveRows) return 0;
  return AddRegion(RoundedRectArea(r, w, h, r));
}
HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  TRect r = Ordered(left, top, right, bottom);
  // All rows of an ellipse are curve rows, so the height itself is what must stay within the cap.
  if (r.Height() > MaxCurveRows) return 0;
  return AddRegion(RoundedRectArea(r, r.Width(), r.Height(), r));
}
HRGN CreateEllipticRgnIndirect(const RECT* rect) {
  return rect ? CreateEllipticRgn(rect->Left, rect->Top, rect->Right, rect->Bottom) : 0;
}

int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode) {
  auto* d = GdiFind<TRegionObject>(dst);
  auto* a = GdiFind<TRegionObject>(src1);
  // RGN_COPY ignores src2; letting a stand in for it gets past the null check below. The
  // destination may also be one of the sources, so Combine has to cope with aliased operands.
  auto* b = mode == RGN_COPY ? a : GdiFind<TRegionObject>(src2);
  if (!d || !a || !b || mode < RGN_AND || mode > RGN_COPY) return ERROR;
  d->Region.Combine(a->Region, b->Region, mode);
  return d->Region.Kind();
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  auto* r = GdiFind<TRegionObject>(rgn);
  if (!r) return ERROR;
  r->Region.Offset(dx, dy);
  return r->Region.Kind();
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  auto* r = GdiFind<TRegionObject>(rgn);
  return r && r->Region.Contains(x, y);
}

BOOL RectInRegion(HRGN rgn, const RECT* rect) {
  auto* r = GdiFind<TRegionObject>(rgn);
  // Ordering the corners first lets a reversed rectangle still hit.
  return r && rect && r->Region.Overlaps(Ordered(rect->Left, rect->Top, rect->Right, rect->Bottom));
}

int GetRgnBox(HRGN rgn, RECT* rect) {
  auto* r = GdiFind<TRegionObject>(rgn);
  if (!r || !rect) return ERROR;
  *rect = r->Region.Box();
  return r->Region.Kind();
}

BOOL EqualRgn(HRGN a, HRGN b) {
  auto* ra = GdiFind<TRegionObject>(a);
  auto* rb = GdiFind<TRegionObject>(b);
  // ERROR is 0 on the platform, so a bad handle reads as "not equal".
  if (!ra || !rb) return ERROR;
  return ra->Region.Equals(rb->Region);
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  auto* r = GdiFind<TRegionObject>(rgn);
  if (!r) return FALSE;
  r->Region.SetRect(Ordered(left, top, right, bottom));
  return TRUE;
}

// Callers ask twice: null data returns the size needed, then a buffer of at least that size is
// filled. Two rectangles need 32 + 2 * 16 = 64 bytes. A buffer that is too small gets 0 and stays
// untouched.
DWORD GetRegionData(HRGN rgn, DWORD size, RGNDATA* data) {
  auto* r = GdiFind<TRegionObject>(rgn);
  if (!r) return 0;
  int count = 0;
  const pixman_box32_t* boxes = r->Region.Boxes(count);
  if (r->Region.IsEmpty()) count = 0;
  DWORD needed = DWORD(sizeof(RGNDATAHEADER) + std::size_t(count) * sizeof(RECT));
  if (!data) return needed;
  if (size < needed) return 0;
  // The size field in the header counts the rectangle bytes only, whereas the return value
  // includes the header.
  data->rdh = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, DWORD(count), DWORD(count * sizeof(RECT)), r->Region.Box()};
  BYTE* out = reinterpret_cast<BYTE*>(data) + sizeof(RGNDATAHEADER);
  for (int i = 0; i < count; ++i) {
    RECT rect{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2};
    std::memcpy(out + std::size_t(i) * sizeof(RECT), &rect, sizeof rect);
  }
  return needed;
}

HRGN ExtCreateRegion(const void* transform, DWORD size, const RGNDATA* data) {
  if (transform || !data || size < sizeof(RGNDATAHEADER)) return 0;
  const RGNDATAHEADER& h = data->rdh;
  // This check must precede the next one, whose unsigned subtraction would wrap if dwSize exceeded
  // size.
  if (h.dwSize < sizeof(RGNDATAHEADER) || h.dwSize > size || h.iType != RDH_RECTANGLES) return 0;
  // Dividing avoids the overflow that nCount * sizeof(RECT) could cause. A size of 64 with a
  // 32-byte header admits at most 2 rectangles.
  if (h.nCount > (size - h.dwSize) / sizeof(RECT)) return 0;
  std::vector<TRect> rects(h.nCount);
  if (h.nCount)
    std::memcpy(rects.data(), reinterpret_cast<const BYTE*>(data) + h.dwSize, h.nCount * sizeof(RECT));
  TGdiRegion region;
  region.SetRects(rects.data(), rects.size());
  return AddRegion(region);
}
