// The line, ring and map-record primitives shared by every effect family.
#include "pack/engine/QelFxMaskDraw.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
// After r rounds of the line rule an axis with delta a (0 <= a <= n) has moved
// ceil(r * a / n) - 1 times: its error counter stays within (0, n] once it is loaded.
inline long Moves(long a, long n, long r) { return (r == 0 || a == 0) ? 0 : (r * a + n - 1) / n - 1; }

// The rounds 0 .. n + 1 at which one coordinate lies in [0, size): each coordinate moves one
// way only, so those rounds form one interval; found by bisection on the closed form.
struct TRounds {
  long First, Last;  // empty when First > Last
};

TRounds InsideRounds(int start, int step, long a, long n, int size) {
  auto at = [&](long r) { return static_cast<long>(start) + step * Moves(a, n, r); };
  // Earliest round from which the coordinate is no longer before the grid in its direction.
  auto firstWhere = [&](auto pred) {
    long lo = 0, hi = n + 2;
    while (lo < hi) {
      const long mid = (lo + hi) / 2;
      if (pred(mid)) hi = mid; else lo = mid + 1;
    }
    return lo;
  };
  if (step > 0) {
    return {firstWhere([&](long r) { return at(r) >= 0; }), firstWhere([&](long r) { return at(r) >= size; }) - 1};
  }
  return {firstWhere([&](long r) { return at(r) < size; }), firstWhere([&](long r) { return at(r) < 0; }) - 1};
}
}  // namespace

void MaskLine(BYTE* Mask, int W, int H, int X0, int Y0, int X1, int Y1, BYTE Value) {
  const int dx = X1 - X0, dy = Y1 - Y0;
  const long ax = std::abs(dx), ay = std::abs(dy);
  const long n = ax > ay ? ax : ay;
  const int stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? 1 : -1;
  // The line plots its point after round r for r = 0 .. n + 1 (a round that moves nothing
  // repeats the previous point), all with one value; only the rounds inside the grid are run.
  const TRounds inX = InsideRounds(X0, stepX, ax, n, W), inY = InsideRounds(Y0, stepY, ay, n, H);
  const long first = std::max(inX.First, inY.First), last = std::min(inX.Last, inY.Last);
  if (first > last) return;
  long x = X0 + stepX * Moves(ax, n, first), y = Y0 + stepY * Moves(ay, n, first);
  long ex = first * ax - n * Moves(ax, n, first), ey = first * ay - n * Moves(ay, n, first);
  if (ay == 0) {  // a row: the rounds give consecutive cells
    const long from = std::min(x, x + stepX * (Moves(ax, n, last) - Moves(ax, n, first)));
    const long to = std::max(x, x + stepX * (Moves(ax, n, last) - Moves(ax, n, first)));
    std::memset(Mask + y * W + from, Value, static_cast<size_t>(to - from + 1));
    return;
  }
  BYTE* cell = Mask + y * W + x;
  const long rowStep = stepY * static_cast<long>(W);
  *cell = Value;
  for (long r = first + 1; r <= last; ++r) {
    ex += ax;
    ey += ay;
    if (ex > n) {
      ex -= n;
      cell += stepX;
    }
    if (ey > n) {
      ey -= n;
      cell += rowStep;
    }
    *cell = Value;
  }
}

TFxRowSpan MaskLineRowSpan(int X0, int Y0, int X1, int Y1, int Y) {
  const long ax = std::abs(X1 - X0), ay = std::abs(Y1 - Y0), n = std::max(ax, ay);
  const long m = Y1 > Y0 ? static_cast<long>(Y) - Y0 : static_cast<long>(Y0) - Y;
  if (m < 0 || m > ay) return {0, -1};
  // The rounds r of 0 .. n + 1 at which y has moved m times: Moves(ay, n, r) = m.
  const long first = ay == 0 || m == 0 ? 0 : m * n / ay + 1;
  const long last = ay == 0 ? n + 1 : std::min(n + 1, (m + 1) * n / ay);
  const int stepX = X1 > X0 ? 1 : -1;
  const long xFirst = X0 + stepX * Moves(ax, n, first), xLast = X0 + stepX * Moves(ax, n, last);
  return {std::min(xFirst, xLast), std::max(xFirst, xLast)};
}

namespace {
// The eight-way symmetric points of (a, b), each doubled to the right: the columns CX +- a,
// CX +- (a + 1) on the rows CY +- b, and the columns CX +- b, CX +- (b + 1) on the rows
// CY +- a. All carry one value, so they are written row by row, rows off the grid skipped.
void PlotRingRow(BYTE* Mask, int W, int H, int CX, int row, int k, BYTE Value) {
  if (row < 0 || row >= H) return;
  BYTE* line = Mask + static_cast<long>(row) * W;
  for (int col : {CX + k, CX + k + 1, CX - k, CX - k - 1})
    if (col >= 0 && col < W) line[col] = Value;
}

void PlotRingPoints(BYTE* Mask, int W, int H, int CX, int CY, int a, int b, BYTE Value) {
  PlotRingRow(Mask, W, H, CX, CY + b, a, Value);
  PlotRingRow(Mask, W, H, CX, CY - b, a, Value);
  PlotRingRow(Mask, W, H, CX, CY + a, b, Value);
  PlotRingRow(Mask, W, H, CX, CY - a, b, Value);
}

// Squared distance from (CX, CY) to the grid cell farthest from it.
long FarthestCell2(int W, int H, int CX, int CY) {
  const long fx = std::max(std::abs(static_cast<long>(CX)), std::abs(static_cast<long>(W) - 1 - CX));
  const long fy = std::max(std::abs(static_cast<long>(CY)), std::abs(static_cast<long>(H) - 1 - CY));
  return fx * fx + fy * fy;
}
}  // namespace

void MaskCircle(BYTE* Mask, int W, int H, int CX, int CY, int R, BYTE Value) {
  // Every point of a ring of radius R <= FxRingBoundLimit has x^2 + y^2 >= (R - 1)^2 (checked
  // for each such radius by the tests), so a ring beyond the farthest cell writes nothing.
  if (R > 1 && R <= FxRingBoundLimit && static_cast<long>(R - 1) * (R - 1) > FarthestCell2(W, H, CX, CY)) return;
  WalkRing(R, [&](int a, int b) { PlotRingPoints(Mask, W, H, CX, CY, a, b, Value); });
}

void SetSlideCell(TQelFxSlideCell* Cells, int W, int H, int X, int Y, int SourceX, int SourceY,
                  BYTE Alpha) {
  if (X < 0 || X >= W || Y < 0 || Y >= H) return;
  if (SourceX < 0 || SourceX >= W || SourceY < 0 || SourceY >= H) return;
  TQelFxSlideCell& cell = Cells[static_cast<long>(Y) * W + X];
  cell.SourceX = static_cast<std::int16_t>(SourceX);
  cell.SourceY = static_cast<std::int16_t>(SourceY);
  cell.Alpha = static_cast<WORD>((cell.Alpha & 0xFF00) | Alpha);
}
