// Drawing primitives of the effect procedures: a clipped digital line and a clipped ring on an
// opacity mask, and the clipped write of one record of a cell offset map.
#pragma once

#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"

// A straight line of Value from (X0, Y0) to (X1, Y1), both ends included; points outside the
// W x H grid are skipped and the line goes on.
void MaskLine(BYTE* Mask, int W, int H, int X0, int Y0, int X1, int Y1, BYTE Value);

// The cells of that line on row Y, as the columns From .. To, not clipped to any grid; called
// with the axes swapped it gives the rows of the line on a column.
TFxRowSpan MaskLineRowSpan(int X0, int Y0, int X1, int Y1, int Y);

// A midpoint ring of radius R around (CX, CY), two cells thick horizontally so that rings of
// consecutive radii leave no gaps; clipped to the grid.
// Radii up to which a ring is known to keep to x^2 + y^2 >= (R - 1)^2; larger rings are drawn
// point by point even where they miss the grid.
constexpr int FxRingBoundLimit = 8192;
void MaskCircle(BYTE* Mask, int W, int H, int CX, int CY, int R, BYTE Value);

// The midpoint walk of the ring of radius R: Visit(a, b) for each of its points in the first
// octant (0 <= a <= b); MaskCircle draws each eight-way symmetric and doubled to the right.
template <class Visit>
void WalkRing(int R, Visit visit) {
  int x = 0, y = R, d = 3 - 2 * R;
  while (x < y) {
    visit(x, y);
    if (d < 0) {
      d += 4 * x + 6;
    } else {
      d += 4 * (x - y) + 10;
      --y;
    }
    ++x;
  }
  if (x == y) visit(x, y);
}

// Writes SourceX, SourceY and the low byte of Alpha of the record (X, Y) when both the cell
// and its source lie inside the W x H map; the high byte of Alpha is left as it was.
void SetSlideCell(TQelFxSlideCell* Cells, int W, int H, int X, int Y, int SourceX, int SourceY,
                  BYTE Alpha);
