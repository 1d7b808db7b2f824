// Regions: combine results, rectangle lists, the append path of unions, region data.
#include "tests/platform/gdi/GdiFixture.h"

#include <random>
#include <vector>

#include "platform/gdi/GdiRegion.h"

namespace {
// Checks regions both through GDI handles and through TGdiRegion directly, comparing the kind of
// result, the bounding box, the rectangle list and single points. The helper here reads the list
// in two steps, first asking for the size and then filling a buffer of that size, with the
// rectangles following the header. Rectangles exclude their right and bottom edges throughout.
// Tests on handles delete the regions they create.
std::vector<RECT> RectsOf(HRGN rgn) {
  DWORD size = GetRegionData(rgn, 0, nullptr);
  std::vector<BYTE> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  EXPECT_EQ(GetRegionData(rgn, size, data), size);
  std::vector<RECT> rects(data->rdh.nCount);
  std::memcpy(rects.data(), buffer.data() + sizeof(RGNDATAHEADER), rects.size() * sizeof(RECT));
  return rects;
}
}  // namespace

TEST(Region, CombineModesReportTheKindOfTheResult) {
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), far = CreateRectRgn(50, 50, 60, 60);
  // CombineRgn writes into an existing region, so the destination has to be created first, even if
  // empty.
  HRGN r = CreateRectRgn(0, 0, 0, 0);
  struct Case {
    HRGN x, y;
    int mode, kind;
    RECT box;
  } cases[] = {
      {a, b, RGN_AND, SIMPLEREGION, {5, 5, 10, 10}},    {a, b, RGN_OR, COMPLEXREGION, {0, 0, 15, 15}},
      {a, b, RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}},   {a, b, RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}},
      {a, far, RGN_AND, NULLREGION, {0, 0, 0, 0}},      {a, a, RGN_DIFF, NULLREGION, {0, 0, 0, 0}},
      {b, 0, RGN_COPY, SIMPLEREGION, {5, 5, 15, 15}},   {a, a, RGN_OR, SIMPLEREGION, {0, 0, 10, 10}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CombineRgn(r, c.x, c.y, c.mode), c.kind) << c.mode;
    RECT box;
    EXPECT_EQ(GetRgnBox(r, &box), c.kind);
    EXPECT_EQ(box, c.box) << c.mode;
  }
  EXPECT_EQ(CombineRgn(r, a, b, 99), ERROR);
  // The destination may be either source.
  HRGN b2 = CreateRectRgn(20, 0, 30, 10);
  // The destination is also the second source, so the result must not be written before both
  // sources have been read.
  EXPECT_EQ(CombineRgn(b2, a, b2, RGN_OR), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(b2, 0, 0));
  EXPECT_TRUE(PtInRegion(b2, 25, 5));
  // Taking a away again leaves only the rectangle from (20, 0) to (30, 10), so the kind drops back
  // to simple.
  EXPECT_EQ(CombineRgn(b2, b2, a, RGN_DIFF), SIMPLEREGION);
  EXPECT_FALSE(PtInRegion(b2, 0, 0));
  DeleteObject(b2);
  // A handle that names no region makes the call fail.
  EXPECT_EQ(CombineRgn(r, a, HRGN(0x12345u), RGN_OR), ERROR);
  CombineRgn(r, a, b, RGN_XOR);
  EXPECT_TRUE(PtInRegion(r, 0, 0));
  // The point (7, 7) lies in both squares, so XOR removes it, while (0, 0) and (14, 14) each lie
  // in just one.
  EXPECT_FALSE(PtInRegion(r, 7, 7));
  EXPECT_TRUE(PtInRegion(r, 14, 14));
  EXPECT_FALSE(PtInRegion(r, 15, 14));  // right edge exclusive
  RECT inside{6, 6, 9, 9}, touching{10, 0, 12, 4};
  // This rectangle is within the bounding box but entirely inside the hole from (5, 5) to (10,
  // 10), so a test of the box alone would give the wrong answer.
  EXPECT_FALSE(RectInRegion(r, &inside));
  // It starts at x = 10, the exclusive right edge of a, so the two only touch.
  EXPECT_FALSE(RectInRegion(a, &touching));
  for (HRGN h : {a, b, far, r}) DeleteObject(h);
}

TEST(Region, RectangleListsAreBandedAndRoundTrip) {
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15);
  CombineRgn(a, a, b, RGN_OR);
  // Each change in the horizontal extent starts a new band: rows 0 to 4 hold only a, rows 5 to 9
  // hold both merged into 0 to 15, and rows 10 to 14 hold only b.
  std::vector<RECT> expected = {{0, 0, 10, 5}, {0, 5, 15, 10}, {5, 10, 15, 15}};
  EXPECT_EQ(RectsOf(a), expected);
  DWORD size = GetRegionData(a, 0, nullptr);
  std::vector<BYTE> buffer(size);
  ASSERT_EQ(GetRegionData(a, size, reinterpret_cast<RGNDATA*>(buffer.data())), size);
  // A buffer one byte short is refused as a whole, not filled in part.
  EXPECT_EQ(GetRegionData(a, size - 1, reinterpret_cast<RGNDATA*>(buffer.data())), 0u);
  HRGN copy = ExtCreateRegion(nullptr, size, reinterpret_cast<RGNDATA*>(buffer.data()));
  EXPECT_TRUE(EqualRgn(a, copy));
  // A count that claims more rectangles than the buffer holds is refused.
  auto* header = &reinterpret_cast<RGNDATA*>(buffer.data())->rdh;
  header->nCount = 1000;
  EXPECT_FALSE(ExtCreateRegion(nullptr, size, reinterpret_cast<RGNDATA*>(buffer.data())));
  // The correct count goes back in, so that the next refusal can come only from the header size.
  // The same is done with dwSize before iType.
  header->nCount = 3;
  header->dwSize = size + 64;  // a header larger than the data
  EXPECT_FALSE(ExtCreateRegion(nullptr, size, reinterpret_cast<RGNDATA*>(buffer.data())));
  header->dwSize = sizeof(RGNDATAHEADER);
  header->iType = 2;
  EXPECT_FALSE(ExtCreateRegion(nullptr, size, reinterpret_cast<RGNDATA*>(buffer.data())));
  OffsetRgn(copy, 100, 0);
  EXPECT_FALSE(EqualRgn(a, copy));
  SetRectRgn(copy, 3, 3, 1, 1);  // ordered as a rectangle
  RECT box;
  EXPECT_EQ(GetRgnBox(copy, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{1, 1, 3, 3}));
  DeleteObject(a);
  DeleteObject(b);
  DeleteObject(copy);
}

// Unions of one-pixel runs in scan order take the append path; the result must equal the
// general union of the same runs, box for box (coalesced bands included).
TEST(Region, AppendedRunsEqualTheGeneralUnion) {
  std::mt19937 random(7);
  // The fixed seed yields the same masks on every run, so a failing trial can be repeated.
  for (int trial = 0; trial < 20; ++trial) {
    int width = 1 + int(random() % 40), height = 1 + int(random() % 30);
    std::vector<int> mask(std::size_t(width * height));
    // On even trials, from the second row on, about three pixels in four copy the one above.
    bool rowsRepeat = trial % 2 == 0;  // repeated rows make bands coalesce
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        mask[std::size_t(y * width + x)] = rowsRepeat && y > 0 && random() % 4 ? mask[std::size_t((y - 1) * width + x)]
                                                                               : int(random() % 2);
    TGdiRegion appended, general;
    std::vector<TRect> runs;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width;) {
        if (!mask[std::size_t(y * width + x)]) {
          ++x;
          continue;
        }
        // A run covers neighbouring set pixels with an exclusive end: the row 0 1 1 0 1 gives the
        // runs 1 to 3 and 4 to 5.
        int start = x;
        while (x < width && mask[std::size_t(y * width + x)]) ++x;
        runs.push_back({start, y, x, y + 1});
        appended.Combine(appended, TGdiRegion(runs.back()), RGN_OR);
      }
    // Receives all runs in one call, as the reference for the region grown run by run.
    general.SetRects(runs.data(), runs.size());
    ASSERT_EQ(appended.Rects(), general.Rects()) << "trial " << trial;
    ASSERT_TRUE(appended.Equals(general));
    // Comparing with the mask as well catches an error that both ways of building might share.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(appended.Contains(x, y), mask[std::size_t(y * width + x)] != 0);
  }
}

TEST(Region, UnionsThatDoNotAppendStillMerge) {
  TGdiRegion r(TRect{0, 5, 10, 6});
  r.Combine(r, TGdiRegion(TRect{0, 0, 4, 1}), RGN_OR);   // above the last band
  r.Combine(r, TGdiRegion(TRect{2, 5, 6, 6}), RGN_OR);   // overlaps the last run
  r.Combine(r, TGdiRegion(TRect{12, 5, 14, 7}), RGN_OR); // taller than the last band
  // The tall rectangle is split at y = 6, because row 5 also holds the run from 0 to 10 while row
  // 6 has nothing else. The run from 2 to 6 vanishes into the longer one.
  std::vector<TRect> expected = {{0, 0, 4, 1}, {0, 5, 10, 6}, {12, 5, 14, 6}, {12, 6, 14, 7}};
  EXPECT_EQ(r.Rects(), expected);
}

TEST(Region, EllipsesAndRoundRectsAreSymmetric) {
  HRGN e = CreateEllipticRgn(0, 0, 20, 10);
  RECT box;
  EXPECT_EQ(GetRgnBox(e, &box), COMPLEXREGION);
  EXPECT_EQ(box, (RECT{0, 0, 20, 10}));
  // Turns each point half way round the centre, so (0, 4) is compared with (19, 5).
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) EXPECT_EQ(PtInRegion(e, x, y), PtInRegion(e, 19 - x, 9 - y)) << x << "," << y;
  EXPECT_FALSE(PtInRegion(e, 0, 0));
  EXPECT_TRUE(PtInRegion(e, 10, 5));
  HRGN rr = CreateRoundRectRgn(0, 0, 20, 20, 6, 6);
  EXPECT_FALSE(PtInRegion(rr, 0, 0));
  // The corner ellipse is 6 wide, so its curve takes up 3 pixels and the straight top edge begins
  // at x = 3.
  EXPECT_TRUE(PtInRegion(rr, 3, 0));
  EXPECT_TRUE(PtInRegion(rr, 0, 10));
  POINT tri[] = {{0, 0}, {10, 0}, {0, 10}};
  HRGN p = CreatePolygonRgn(tri, 3, ALTERNATE);
  EXPECT_TRUE(PtInRegion(p, 1, 1));
  // The slanted side is x + y = 10: the point (1, 1) sums to 2 and is inside, (8, 8) sums to 16
  // and is outside.
  EXPECT_FALSE(PtInRegion(p, 8, 8));
  for (HRGN h : {e, rr, p}) DeleteObject(h);
}
