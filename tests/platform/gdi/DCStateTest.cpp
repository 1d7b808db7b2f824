// Device-context state: origins, clipping in logical and device coordinates, SaveDC/RestoreDC.
#include "tests/platform/gdi/GdiFixture.h"

#include "platform/gdi/GdiInternal.h"

// Sets up drawing state on a DC and observes it through pixels, GetClipBox and the getters. A
// logical point becomes a device point by subtracting the window origin and adding the viewport
// origin. The clip is held in device coordinates while GetClipBox answers in logical ones, so the
// same clip can report different boxes as origins change. SaveDC stacks this state together with
// the selected objects, and RestoreDC brings it back.
TEST(DCState, OriginsMoveDrawingAndClipRectsAreLogical) {
  TDibDC d(20, 20);
  SetWindowOrgEx(d.DC, 5, 0, nullptr);
  SetViewportOrgEx(d.DC, 0, 3, nullptr);
  POINT old;
  OffsetViewportOrgEx(d.DC, 1, 1, &old);
  EXPECT_EQ(old, (POINT{0, 3}));
  // logical (10, 10) -> device (10 - 5 + 1, 10 + 4) = (6, 14)
  SetPixel(d.DC, 10, 10, RGB(0, 0, 255));
  EXPECT_EQ(d.At(6, 14), 0x000000FFu);
  IntersectClipRect(d.DC, 10, 10, 12, 12);  // device (6, 14)-(8, 16)
  RECT box;
  EXPECT_EQ(GetClipBox(d.DC, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{10, 10, 12, 12}));
  RECT all{0, 0, 100, 100};
  FillRect(d.DC, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(d.At(7, 15), 0x00FFFFFFu);
  // Right and bottom edges are exclusive: the clip ends at device x = 8, so 7 is painted and 8 is
  // not.
  EXPECT_EQ(d.At(8, 15), 0u);
  EXPECT_EQ(d.At(5, 14), 0u);
  // Cutting one corner pixel out of the 2x2 clip leaves an L shape, which a single rectangle
  // cannot describe.
  ExcludeClipRect(d.DC, 10, 10, 11, 11);
  EXPECT_EQ(GetClipBox(d.DC, &box), COMPLEXREGION);
  EXPECT_EQ(GetPixel(d.DC, 10, 10), CLR_INVALID);
  EXPECT_NE(GetPixel(d.DC, 11, 11), CLR_INVALID);
  // This rectangle misses the clip altogether, leaving an empty clip that hides everything, unlike
  // having no clip.
  IntersectClipRect(d.DC, 50, 50, 60, 60);
  EXPECT_EQ(GetClipBox(d.DC, &box), NULLREGION);
}

TEST(DCState, SelectClipRgnCopiesTheRegionAndZeroRemovesIt) {
  TDibDC d(10, 10);
  HRGN rgn = CreateRectRgn(2, 2, 4, 4);
  EXPECT_EQ(SelectClipRgn(d.DC, rgn), SIMPLEREGION);
  SetRectRgn(rgn, 0, 0, 10, 10);  // changing the region afterwards does not touch the clip
  RECT box;
  GetClipBox(d.DC, &box);
  EXPECT_EQ(box, (RECT{2, 2, 4, 4}));
  HRGN got = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(d.DC, got), 1);
  GetRgnBox(got, &box);
  EXPECT_EQ(box, (RECT{2, 2, 4, 4}));
  // Clip regions are in device coordinates: a window origin does not move them.
  SetWindowOrgEx(d.DC, 2, 2, nullptr);
  GetClipBox(d.DC, &box);
  // Device (2, 2)-(4, 4) reads as logical (4, 4)-(6, 6), because going back to logical adds the
  // window origin.
  EXPECT_EQ(box, (RECT{4, 4, 6, 6}));
  HRGN more = CreateRectRgn(3, 0, 10, 10);
  EXPECT_EQ(ExtSelectClipRgn(d.DC, more, RGN_AND), SIMPLEREGION);
  GetClipBox(d.DC, &box);
  // In device coordinates the intersection is (3, 2)-(4, 4); adding the window origin of 2 gives
  // this box.
  EXPECT_EQ(box, (RECT{5, 4, 6, 6}));
  EXPECT_EQ(SelectClipRgn(d.DC, 0), SIMPLEREGION);
  EXPECT_EQ(GetClipRgn(d.DC, got), 0);
  GetClipBox(d.DC, &box);
  // Without a clip the box is the whole 10x10 surface, again shifted by the window origin.
  EXPECT_EQ(box, (RECT{2, 2, 12, 12}));
  for (HRGN h : {rgn, got, more}) DeleteObject(h);
}

TEST(DCState, SaveAndRestoreByAbsoluteAndRelativeLevel) {
  TDibDC d(10, 10);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  EXPECT_EQ(SaveDC(d.DC), 1);
  SetTextColor(d.DC, RGB(1, 1, 1));
  SelectObject(d.DC, red);
  IntersectClipRect(d.DC, 0, 0, 2, 2);
  EXPECT_EQ(SaveDC(d.DC), 2);
  SetTextColor(d.DC, RGB(2, 2, 2));
  SetWindowOrgEx(d.DC, 4, 4, nullptr);
  EXPECT_EQ(SaveDC(d.DC), 3);
  SetTextColor(d.DC, RGB(3, 3, 3));
  EXPECT_FALSE(DeleteObject(red));  // held by saved states
  // Level -1 is the newest save, number 3, taken while the text colour was still (2, 2, 2).
  EXPECT_TRUE(RestoreDC(d.DC, -1));
  EXPECT_EQ(GetTextColor(d.DC), RGB(2, 2, 2));
  // Going straight to level 1 also discards level 2, so the stack is empty afterwards.
  EXPECT_TRUE(RestoreDC(d.DC, 1));
  EXPECT_EQ(GetTextColor(d.DC), RGB(0, 0, 0));
  POINT org;
  GetWindowOrgEx(d.DC, &org);
  EXPECT_EQ(org, (POINT{0, 0}));
  RECT box;
  EXPECT_EQ(GetClipBox(d.DC, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
  EXPECT_EQ(GetCurrentObject(d.DC, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_FALSE(RestoreDC(d.DC, 1));  // nothing saved any more
  EXPECT_FALSE(RestoreDC(d.DC, -1));
  EXPECT_FALSE(RestoreDC(d.DC, 0));
  // The brush is now neither current nor held by a saved state, so deleting it works.
  EXPECT_TRUE(DeleteObject(red));
}

TEST(DCState, RestoreDCReselectsTheSavedBitmap) {
  TDibDC d(4, 4);
  HBITMAP other = CreateCompatibleBitmap(0, 2, 2);
  SaveDC(d.DC);
  SelectObject(d.DC, other);
  EXPECT_TRUE(RestoreDC(d.DC, -1));
  EXPECT_EQ(GetCurrentObject(d.DC, OBJ_BITMAP), HGDIOBJ(d.Bitmap));
  EXPECT_TRUE(DeleteObject(other));  // no longer selected
}

TEST(DCState, SurfaceDCDrawsAtItsOffsetInsideItsVisibleRegion) {
  std::vector<BYTE> pixels(16 * 16 * 4, 0);
  TSurface surface;
  surface.Bits = pixels.data();
  surface.Width = surface.Height = 16;
  surface.Stride = 64;
  // The visible region is in surface coordinates, whereas the DC's logical (0, 0) lies at surface
  // (4, 4); the clip box below is therefore (0, 0)-(4, 4).
  TGdiRegion visible(TRect{4, 4, 8, 8});
  HDC dc = CreateSurfaceDC(&surface, {4, 4}, &visible);  // a client area at (4, 4)
  RECT all{-100, -100, 100, 100};
  FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
  auto at = [&](int x, int y) { return reinterpret_cast<DWORD*>(pixels.data())[y * 16 + x]; };
  EXPECT_EQ(at(4, 4), 0x00FFFFFFu);
  EXPECT_EQ(at(7, 7), 0x00FFFFFFu);
  EXPECT_EQ(at(8, 8), 0u);
  EXPECT_EQ(at(3, 4), 0u);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
  EXPECT_FALSE(SelectObject(dc, GetStockObject(DEFAULT_PALETTE)));  // palettes go through SelectPalette
  EXPECT_TRUE(DeleteDC(dc));
}
