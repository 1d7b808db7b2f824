// TGdiRegion over pixman_region32, with an append path for unions that add a rectangle at the
// end of the band list (one-pixel runs, top to bottom and left to right) in amortised O(1).
#include "platform/gdi/GdiRegion.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/gdi/GdiInternal.h"

namespace {

// The region's boxes: the data block when there is one, else the extents (a one-box region).
pixman_box32_t* BoxArray(pixman_region32_t* r) {
  return r->data ? reinterpret_cast<pixman_box32_t*>(r->data + 1) : &r->extents;
}
long BoxCount(const pixman_region32_t* r) { return r->data ? r->data->numRects : 1; }

// Makes room for `need` boxes in a data block owned by the region (pixman frees it with free()).
void Reserve(pixman_region32_t* r, long need) {
  long have = r->data ? r->data->size : 0;
  if (have >= need) return;
  long cap = need < 16 ? 16 : need;
  if (cap < have * 2) cap = have * 2;
  std::size_t bytes = sizeof(pixman_region32_data_t) + std::size_t(cap) * sizeof(pixman_box32_t);
  pixman_region32_data_t* data;
  if (have > 0) {
    data = static_cast<pixman_region32_data_t*>(std::realloc(r->data, bytes));
  } else {
    long count = BoxCount(r);
    data = static_cast<pixman_region32_data_t*>(std::malloc(bytes));
    if (data && count == 1) reinterpret_cast<pixman_box32_t*>(data + 1)[0] = r->extents;
    if (data) data->numRects = count;
  }
  if (!data) throw std::bad_alloc();
  data->size = cap;
  r->data = data;
}

// Recomputes the extents after boxes were added or merged, and drops a data block of one box.
void Finish(pixman_region32_t* r) {
  long n = r->data->numRects;
  pixman_box32_t* b = BoxArray(r);
  if (n == 1) {
    pixman_box32_t only = b[0];
    std::free(r->data);
    r->data = nullptr;
    r->extents = only;
    return;
  }
  r->extents.y1 = b[0].y1;
  r->extents.y2 = b[n - 1].y2;
  if (b[n - 1].x1 < r->extents.x1) r->extents.x1 = b[n - 1].x1;
  if (b[n - 1].x2 > r->extents.x2) r->extents.x2 = b[n - 1].x2;
}

// Start index of the band that holds box `last`.
long BandStart(const pixman_box32_t* b, long last) {
  long i = last;
  while (i > 0 && b[i - 1].y1 == b[last].y1) --i;
  return i;
}

// Joins the last band into the one above when they touch and have the same spans, as the
// general operations do, so that equal shapes keep equal box lists.
void CoalesceLastBand(pixman_region32_t* r) {
  long n = r->data->numRects;
  pixman_box32_t* b = BoxArray(r);
  long lastStart = BandStart(b, n - 1);
  if (lastStart == 0) return;
  long prevStart = BandStart(b, lastStart - 1);
  long width = n - lastStart;
  if (lastStart - prevStart != width || b[prevStart].y2 != b[lastStart].y1) return;
  for (long i = 0; i < width; ++i)
    if (b[prevStart + i].x1 != b[lastStart + i].x1 || b[prevStart + i].x2 != b[lastStart + i].x2) return;
  for (long i = 0; i < width; ++i) b[prevStart + i].y2 = b[lastStart].y2;
  r->data->numRects = lastStart;
}

TRect Clamped(const TRect& r) {
  return {ClampCoord(r.Left), ClampCoord(r.Top), ClampCoord(r.Right), ClampCoord(r.Bottom)};
}

}  // namespace

TGdiRegion::TGdiRegion() { pixman_region32_init(&FRegion); }
TGdiRegion::TGdiRegion(const TRect& r) : TGdiRegion() { SetRect(r); }
TGdiRegion::TGdiRegion(const TGdiRegion& other) : TGdiRegion() {
  if (!pixman_region32_copy(&FRegion, &other.FRegion)) throw std::bad_alloc();
}
TGdiRegion& TGdiRegion::operator=(const TGdiRegion& other) {
  if (this != &other && !pixman_region32_copy(&FRegion, &other.FRegion)) throw std::bad_alloc();
  return *this;
}
TGdiRegion::~TGdiRegion() { pixman_region32_fini(&FRegion); }

void TGdiRegion::SetRect(const TRect& rect) {
  TRect r = Clamped(rect);
  pixman_region32_fini(&FRegion);
  if (r.IsEmpty())
    pixman_region32_init(&FRegion);
  else
    pixman_region32_init_rect(&FRegion, r.Left, r.Top, unsigned(r.Width()), unsigned(r.Height()));
}

bool TGdiRegion::TryAppend(const pixman_box32_t& box) {
  if (!pixman_region32_not_empty(&FRegion)) {
    SetRect({box.x1, box.y1, box.x2, box.y2});
    return true;
  }
  pixman_box32_t last = BoxArray(&FRegion)[BoxCount(&FRegion) - 1];
  bool below = box.y1 >= last.y2;
  bool rightInBand = box.y2 == last.y2 && box.y1 >= last.y1 && box.x1 >= last.x2;
  if (!below && !rightInBand) return false;

  Reserve(&FRegion, BoxCount(&FRegion) + 1);
  pixman_box32_t* b = BoxArray(&FRegion);
  long n = FRegion.data->numRects;
  if (rightInBand && box.y1 > last.y1) {
    // The last band was joined with rows above the new box: split it at box.y1 first.
    long start = BandStart(b, n - 1);
    long width = n - start;
    Reserve(&FRegion, n + width + 1);
    b = BoxArray(&FRegion);
    for (long i = 0; i < width; ++i) {
      b[n + i] = b[start + i];
      b[n + i].y1 = box.y1;
      b[start + i].y2 = box.y1;
    }
    n += width;
  }
  if (rightInBand && box.x1 == b[n - 1].x2) {
    b[n - 1].x2 = box.x2;  // touches the last run: widen it
  } else {
    b[n++] = box;
  }
  FRegion.data->numRects = n;
  CoalesceLastBand(&FRegion);
  Finish(&FRegion);
  return true;
}

void TGdiRegion::Combine(const TGdiRegion& a, const TGdiRegion& b, int mode) {
  bool ok = true;
  switch (mode) {
    case RGN_AND: ok = pixman_region32_intersect(&FRegion, &a.FRegion, &b.FRegion); break;
    case RGN_OR:
      if (BoxCount(&b.FRegion) == 1 && pixman_region32_not_empty(&b.FRegion)) {
        pixman_box32_t box = b.FRegion.extents;  // b may be this region
        if (this != &a) *this = a;
        if (TryAppend(box)) return;
        TGdiRegion single(TRect{box.x1, box.y1, box.x2, box.y2});
        ok = pixman_region32_union(&FRegion, &FRegion, &single.FRegion);
      } else {
        ok = pixman_region32_union(&FRegion, &a.FRegion, &b.FRegion);
      }
      break;
    case RGN_XOR: {
      TGdiRegion aMinusB, bMinusA;
      ok = pixman_region32_subtract(&aMinusB.FRegion, &a.FRegion, &b.FRegion) &&
           pixman_region32_subtract(&bMinusA.FRegion, &b.FRegion, &a.FRegion) &&
           pixman_region32_union(&FRegion, &aMinusB.FRegion, &bMinusA.FRegion);
      break;
    }
    case RGN_DIFF: ok = pixman_region32_subtract(&FRegion, &a.FRegion, &b.FRegion); break;
    case RGN_COPY: *this = a; break;
    default: break;
  }
  if (!ok) throw std::bad_alloc();
}

void TGdiRegion::Intersect(const TGdiRegion& other) {
  if (!pixman_region32_intersect(&FRegion, &FRegion, &other.FRegion)) throw std::bad_alloc();
}
void TGdiRegion::IntersectRect(const TRect& rect) {
  TRect r = Clamped(rect);
  if (r.IsEmpty()) {
    SetEmpty();
    return;
  }
  if (!pixman_region32_intersect_rect(&FRegion, &FRegion, r.Left, r.Top, unsigned(r.Width()),
                                      unsigned(r.Height())))
    throw std::bad_alloc();
}
void TGdiRegion::Subtract(const TGdiRegion& other) {
  if (!pixman_region32_subtract(&FRegion, &FRegion, &other.FRegion)) throw std::bad_alloc();
}
// Offsets keep every coordinate within the coordinate limit.
void TGdiRegion::Offset(int dx, int dy) {
  if (IsEmpty()) return;
  const pixman_box32_t& e = FRegion.extents;
  dx = std::clamp(dx, -GdiCoordLimit - e.x1, GdiCoordLimit - e.x2);
  dy = std::clamp(dy, -GdiCoordLimit - e.y1, GdiCoordLimit - e.y2);
  pixman_region32_translate(&FRegion, dx, dy);
}

bool TGdiRegion::IsEmpty() const { return !pixman_region32_not_empty(&FRegion); }
int TGdiRegion::Kind() const {
  if (IsEmpty()) return NULLREGION;
  return BoxCount(&FRegion) == 1 ? SIMPLEREGION : COMPLEXREGION;
}
TRect TGdiRegion::Box() const {
  if (IsEmpty()) return {};
  const pixman_box32_t& e = FRegion.extents;
  return {e.x1, e.y1, e.x2, e.y2};
}
bool TGdiRegion::Contains(int x, int y) const {
  return pixman_region32_contains_point(&FRegion, x, y, nullptr);
}
bool TGdiRegion::Overlaps(const TRect& r) const {
  if (r.IsEmpty()) return false;
  pixman_box32_t box{r.Left, r.Top, r.Right, r.Bottom};
  return pixman_region32_contains_rectangle(&FRegion, &box) != PIXMAN_REGION_OUT;
}
bool TGdiRegion::Equals(const TGdiRegion& other) const {
  if (IsEmpty() || other.IsEmpty()) return IsEmpty() == other.IsEmpty();
  return pixman_region32_equal(&FRegion, &other.FRegion);
}

const pixman_box32_t* TGdiRegion::Boxes(int& count) const {
  return pixman_region32_rectangles(&FRegion, &count);
}
std::vector<TRect> TGdiRegion::Rects() const {
  int n = 0;
  const pixman_box32_t* b = Boxes(n);
  std::vector<TRect> rects;
  rects.reserve(std::size_t(n));
  for (int i = 0; i < n; ++i) rects.push_back({b[i].x1, b[i].y1, b[i].x2, b[i].y2});
  return rects;
}
void TGdiRegion::SetRects(const TRect* rects, std::size_t count) {
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    if (TRect r = Clamped(rects[i]); !r.IsEmpty()) boxes.push_back({r.Left, r.Top, r.Right, r.Bottom});
  pixman_region32_fini(&FRegion);
  if (!pixman_region32_init_rects(&FRegion, boxes.data(), int(boxes.size()))) throw std::bad_alloc();
}
