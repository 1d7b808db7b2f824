// TGdiRegion: a banded rectangle set (pixman_region32) with value semantics, the storage of
// region objects and of device-context clipping. Internal to the drawing layer.
#pragma once

#include <pixman.h>

#include <vector>

#include "platform/base/Types.h"

class TGdiRegion {
 public:
  TGdiRegion();
  explicit TGdiRegion(const TRect& r);
  TGdiRegion(const TGdiRegion& other);
  TGdiRegion& operator=(const TGdiRegion& other);
  ~TGdiRegion();

  void SetRect(const TRect& r);  // an empty rectangle makes the region empty
  void SetEmpty() { SetRect({}); }
  // Combine with the platform's modes (RGN_AND ... RGN_COPY); a union with a rectangle that
  // lies below the last band, or right of the last band with its vertical extent, appends.
  void Combine(const TGdiRegion& a, const TGdiRegion& b, int mode);
  void Intersect(const TGdiRegion& other);
  void IntersectRect(const TRect& r);
  void Subtract(const TGdiRegion& other);
  void Offset(int dx, int dy);

  bool IsEmpty() const;
  int Kind() const;  // NULLREGION, SIMPLEREGION or COMPLEXREGION
  TRect Box() const;
  bool Contains(int x, int y) const;
  bool Overlaps(const TRect& r) const;
  bool Equals(const TGdiRegion& other) const;
  std::vector<TRect> Rects() const;
  void SetRects(const TRect* rects, std::size_t count);  // any rectangles, overlapping or not

  // The rectangles, banded (top to bottom, left to right), without copying.
  const pixman_box32_t* Boxes(int& count) const;

 private:
  bool TryAppend(const pixman_box32_t& box);
  pixman_region32_t FRegion;
};
