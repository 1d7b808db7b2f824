// Pens, brushes and primitives at known pixels.
#include "tests/platform/gdi/GdiFixture.h"

#include <string>

namespace {
// The row as a string: '#' for pixels equal to `on`, '.' otherwise.
std::string Row(TDibDC& d, int y, DWORD on) {
  std::string s;
  // All 32 bits are compared, so a pixel of the right colour but another alpha shows as '.'.
  // Pixels hold 0x00RRGGBB while RGB() puts red in the low byte, so RGB(255, 0, 0) is looked for
  // as 0x00FF0000.
  for (int x = 0; x < d.Width; ++x) s += d.At(x, y) == on ? '#' : '.';
  return s;
}
}  // namespace

TEST(Shapes, LineToExcludesTheEndPointAndMovesThePosition) {
  TDibDC d(6, 6);
  d.Fill(0xFF000000);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(d.DC, pen);
  MoveToEx(d.DC, 0, 0, nullptr);
  LineTo(d.DC, 4, 0);
  // The first line covers x 0 to 3; this one starts at the moved position (4, 0) and supplies the
  // fifth '#' of row 0, then stops at y 3.
  LineTo(d.DC, 4, 4);
  EXPECT_EQ(Row(d, 0, 0x00FF0000), "#####.");  // primitives write alpha 0
  EXPECT_EQ(d.At(4, 3), 0x00FF0000u);
  EXPECT_EQ(d.At(4, 4), 0xFF000000u);
  POINT pos;
  GetCurrentPositionEx(d.DC, &pos);
  EXPECT_EQ(pos, (POINT{4, 4}));
  MoveToEx(d.DC, 0, 5, nullptr);  // diagonal
  LineTo(d.DC, 5, 0);
  EXPECT_EQ(d.At(0, 5), 0x00FF0000u);
  EXPECT_EQ(d.At(2, 3), 0x00FF0000u);
  EXPECT_EQ(d.At(5, 0), 0xFF000000u);
  SelectObject(d.DC, old);
  DeleteObject(pen);
}

TEST(Shapes, DottedPenAlternatesAndOpaqueModeFillsTheGaps) {
  TDibDC d(12, 2);
  HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 255));
  HGDIOBJ old = SelectObject(d.DC, pen);
  SetBkMode(d.DC, TRANSPARENT);
  MoveToEx(d.DC, 0, 0, nullptr);
  LineTo(d.DC, 12, 0);
  EXPECT_EQ(Row(d, 0, 0x000000FF), "###...###...");
  SetBkMode(d.DC, OPAQUE);
  SetBkColor(d.DC, RGB(0, 255, 0));
  // Moving to a new start begins the dash pattern afresh, so the dashes lie at columns 0-2 and 6-8
  // again and the green gaps at 3-5 and 9-11.
  MoveToEx(d.DC, 0, 1, nullptr);
  LineTo(d.DC, 12, 1);
  EXPECT_EQ(Row(d, 1, 0x0000FF00), "...###...###");
  SelectObject(d.DC, old);
  DeleteObject(pen);
}

TEST(Shapes, XorPenTwiceRestoresAndNotInverts) {
  TDibDC d(4, 1);
  d.Fill(0x00123456);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(d.DC, pen);
  SetROP2(d.DC, R2_XORPEN);
  MoveToEx(d.DC, 0, 0, nullptr);
  LineTo(d.DC, 2, 0);
  EXPECT_EQ(d.At(0, 0), 0x00EDCBA9u);
  MoveToEx(d.DC, 0, 0, nullptr);
  LineTo(d.DC, 2, 0);
  EXPECT_EQ(d.At(0, 0), 0x00123456u);
  // R2_NOT ignores the pen colour. The line from 2 to 3 changes just pixel 2, as the end point is
  // left out.
  SetROP2(d.DC, R2_NOT);
  MoveToEx(d.DC, 2, 0, nullptr);
  LineTo(d.DC, 3, 0);
  EXPECT_EQ(d.At(2, 0), 0x00EDCBA9u);
  EXPECT_EQ(d.At(3, 0), 0x00123456u);
  SelectObject(d.DC, old);
  DeleteObject(pen);
}

TEST(Shapes, RectangleFramesWithThePenAndFillsWithTheBrush) {
  TDibDC d(6, 5);
  HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
  HGDIOBJ oldBrush = SelectObject(d.DC, brush);
  HGDIOBJ oldPen = SelectObject(d.DC, GetStockObject(WHITE_PEN));
  // Right and bottom are exclusive: the frame lies on columns 0 and 4 and rows 0 and 3, the brush
  // fills columns 1 to 3 of the rows between, and row 4 stays untouched.
  Rectangle(d.DC, 0, 0, 5, 4);
  EXPECT_EQ(Row(d, 0, 0x00FFFFFF), "#####.");
  EXPECT_EQ(Row(d, 1, 0x00FFFFFF), "#...#.");
  EXPECT_EQ(Row(d, 1, 0x0000FF00), ".###..");
  EXPECT_EQ(Row(d, 3, 0x00FFFFFF), "#####.");
  EXPECT_EQ(Row(d, 4, 0), "######");
  // A null pen leaves the rectangle one pixel smaller to the right and bottom.
  d.Fill(0);
  // The returned white pen is dropped because oldPen already holds the pen to restore. The fill
  // now covers columns 0 to 3 and rows 0 to 2.
  SelectObject(d.DC, GetStockObject(NULL_PEN));
  Rectangle(d.DC, 0, 0, 5, 4);
  EXPECT_EQ(Row(d, 0, 0x0000FF00), "####..");
  EXPECT_EQ(Row(d, 3, 0), "######");
  SelectObject(d.DC, oldPen);
  SelectObject(d.DC, oldBrush);
  DeleteObject(brush);
}

TEST(Shapes, EllipseIsSymmetricAndInsideItsRectangle) {
  TDibDC d(12, 9);
  SelectObject(d.DC, GetStockObject(WHITE_PEN));
  SelectObject(d.DC, GetStockObject(BLACK_BRUSH));
  d.Fill(0xFF000000);
  Ellipse(d.DC, 1, 1, 11, 8);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x) {
      // The ellipse's box spans columns 1 to 10 and rows 1 to 7, so it is centred in the 12 x 9
      // picture and a half turn maps (x, y) to (11 - x, 8 - y).
      EXPECT_EQ(d.At(x, y), d.At(11 - x, 8 - y)) << x << "," << y;
      if (x == 0 || y == 0 || x == 11 || y == 8) {
        EXPECT_EQ(d.At(x, y), 0xFF000000u);
      }
    }
  EXPECT_EQ(d.At(6, 1), 0x00FFFFFFu);  // top of the outline
  EXPECT_EQ(d.At(6, 4), 0x00000000u);  // inside: black brush, alpha 0
  EXPECT_EQ(d.At(1, 1), 0xFF000000u);  // corner outside
}

TEST(Shapes, MonoPatternBrushTakesTextAndBackgroundColours) {
  BYTE bits[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
  HBITMAP pattern = CreateBitmap(8, 8, 1, 1, bits);
  HBRUSH brush = CreatePatternBrush(pattern);
  DeleteObject(pattern);  // the brush keeps its own copy
  TDibDC d(4, 2);
  SetTextColor(d.DC, RGB(255, 0, 0));
  SetBkColor(d.DC, RGB(0, 0, 255));
  RECT r{0, 0, 4, 2};
  FillRect(d.DC, &r, brush);
  EXPECT_EQ(Row(d, 0, 0x000000FF), "#.#.");  // 1 bits: background
  EXPECT_EQ(Row(d, 0, 0x00FF0000), ".#.#");  // 0 bits: text colour
  EXPECT_EQ(Row(d, 1, 0x000000FF), ".#.#");
  // Pixel x now takes pattern column x - 1, wrapping at 8, so row 0 starts with column 7 and its
  // two colours swap places.
  SetBrushOrgEx(d.DC, 1, 0, nullptr);
  FillRect(d.DC, &r, brush);
  EXPECT_EQ(Row(d, 0, 0x000000FF), ".#.#");
  DeleteObject(brush);
}

TEST(Shapes, FocusRectIsDottedAndUndoesItself) {
  TDibDC d(6, 4);
  d.Fill(0x00000000);
  RECT r{0, 0, 6, 4};
  DrawFocusRect(d.DC, &r);
  // The frame's pixels with x + y even are inverted: (5, 1) and (0, 2) are, (0, 1) is not. A
  // second pass inverts the same pixels back.
  EXPECT_EQ(Row(d, 0, 0x00FFFFFF), "#.#.#.");
  EXPECT_EQ(Row(d, 1, 0x00FFFFFF), ".....#");
  EXPECT_EQ(Row(d, 2, 0x00FFFFFF), "#.....");
  DrawFocusRect(d.DC, &r);
  for (int y = 0; y < 4; ++y) EXPECT_EQ(Row(d, y, 0), "######");
}

TEST(Shapes, FrameRectInvertRectAndRegionFills) {
  TDibDC d(5, 5);
  RECT r{0, 0, 5, 5};
  FrameRect(d.DC, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(Row(d, 0, 0x00FFFFFF), "#####");
  EXPECT_EQ(Row(d, 2, 0x00FFFFFF), "#...#");
  RECT inner{1, 1, 3, 3};
  InvertRect(d.DC, &inner);
  EXPECT_EQ(Row(d, 1, 0x00FFFFFF), "###.#");
  HRGN rgn = CreateRectRgn(2, 2, 4, 4);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRgn(d.DC, rgn, red);
  EXPECT_EQ(Row(d, 3, 0x00FF0000), "..##.");
  // The region is 2 x 2, so a frame one pixel thick covers it whole and no red is left.
  FrameRgn(d.DC, rgn, HBRUSH(GetStockObject(BLACK_BRUSH)), 1, 1);
  EXPECT_EQ(Row(d, 3, 0x00FF0000), ".....");
  EXPECT_EQ(Row(d, 3, 0x00FFFFFF), "#...#");
  DeleteObject(rgn);
  DeleteObject(red);
}

TEST(Shapes, PolygonFillsItsInterior) {
  TDibDC d(8, 8);
  SelectObject(d.DC, GetStockObject(NULL_PEN));
  SelectObject(d.DC, GetStockObject(WHITE_BRUSH));
  POINT square[] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
  Polygon(d.DC, square, 4);
  EXPECT_EQ(Row(d, 0, 0x00FFFFFF), "........");
  // With no pen only the interior is drawn: columns and rows 1 to 4, leaving out the edges at 5.
  EXPECT_EQ(Row(d, 1, 0x00FFFFFF), ".####...");
  EXPECT_EQ(Row(d, 4, 0x00FFFFFF), ".####...");
  EXPECT_EQ(Row(d, 5, 0x00FFFFFF), "........");
}

TEST(Shapes, HatchBackgroundFollowsTheBackgroundMode) {
  TDibDC d(8, 8);
  d.Fill(0x00123456);
  HBRUSH hatch = CreateHatchBrush(HS_VERTICAL, RGB(255, 0, 0));
  RECT r{0, 0, 8, 8};
  SetBkMode(d.DC, TRANSPARENT);
  FillRect(d.DC, &r, hatch);
  // The hatch line falls on column 4 of the 8-pixel cell. In transparent mode the other pixels
  // keep the ground; the opaque fill further down paints them with the background colour.
  EXPECT_EQ(Row(d, 3, 0x00FF0000), "....#...");
  EXPECT_EQ(Row(d, 3, 0x00123456), "####.###");
  SetBkMode(d.DC, OPAQUE);
  SetBkColor(d.DC, RGB(0, 0, 255));
  FillRect(d.DC, &r, hatch);
  EXPECT_EQ(Row(d, 3, 0x000000FF), "####.###");
  DeleteObject(hatch);
}

TEST(Shapes, PaintRgnUsesTheBrushAndBinaryOperationAndInvertRgnInverts) {
  TDibDC d(4, 1);
  d.Fill(0x000000FF);
  HRGN rgn = CreateRectRgn(1, 0, 3, 1);
  HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
  HGDIOBJ old = SelectObject(d.DC, brush);
  SetROP2(d.DC, R2_MERGEPEN);  // pen OR destination
  ASSERT_TRUE(PaintRgn(d.DC, rgn));
  // 0x0000FF00 | 0x000000FF = 0x0000FFFF, and inverting the three colour bytes then gives
  // 0x00FF0000, alpha still 0.
  EXPECT_EQ(Row(d, 0, 0x0000FFFF), ".##.");
  ASSERT_TRUE(InvertRgn(d.DC, rgn));
  EXPECT_EQ(Row(d, 0, 0x00FF0000), ".##.");
  SetWindowOrgEx(d.DC, 1, 0, nullptr);  // region coordinates are logical
  ASSERT_TRUE(InvertRgn(d.DC, rgn));
  // The logical span 1 to 3 becomes the device span 0 to 2. Pixel 0 goes from 0x000000FF to
  // 0x00FFFF00, pixel 1 from 0x00FF0000 to 0x0000FFFF, and pixel 2 keeps 0x00FF0000.
  EXPECT_EQ(Row(d, 0, 0x00FFFF00), "#...");  // device pixels 0 and 1
  EXPECT_EQ(Row(d, 0, 0x0000FFFF), ".#..");
  SelectObject(d.DC, old);
  DeleteObject(brush);
  DeleteObject(rgn);
}

TEST(Shapes, RoundRectCutsItsCornersSymmetrically) {
  TDibDC d(10, 8);
  SelectObject(d.DC, GetStockObject(WHITE_PEN));
  SelectObject(d.DC, GetStockObject(WHITE_BRUSH));
  RoundRect(d.DC, 0, 0, 10, 8, 4, 4);
  // Opposite corners stay unpainted at 0, while the straight parts of the top and left edges are
  // drawn.
  EXPECT_EQ(d.At(0, 0), 0u);
  EXPECT_EQ(d.At(9, 7), 0u);
  EXPECT_EQ(d.At(5, 0), 0x00FFFFFFu);
  EXPECT_EQ(d.At(0, 4), 0x00FFFFFFu);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(d.At(x, y), d.At(9 - x, 7 - y)) << x << "," << y;
}
