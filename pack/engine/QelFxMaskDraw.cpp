// The line, ring and map-record primitives shared by every effect family.
#include "pack/engine/QelFxMaskDraw.h"

#include <cstdlib>

namespace {
inline void Plot(BYTE* Mask, int W, int H, int x, int y, BYTE Value) {
  if (x >= 0 && x < W && y >= 0 && y < H) Mask[static_cast<long>(y) * W + x] = Value;
}
}  // namespace

void MaskLine(BYTE* Mask, int W, int H, int X0, int Y0, int X1, int Y1, BYTE Value) {
  const int dx = X1 - X0, dy = Y1 - Y0;
  const int ax = std::abs(dx), ay = std::abs(dy);
  const int n = ax > ay ? ax : ay;
  const int stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? 1 : -1;
  int x = X0, y = Y0, ex = 0, ey = 0;
  Plot(Mask, W, H, x, y, Value);
  // n + 1 rounds: the first only loads the error counters, so the last point is (X1, Y1).
  for (int round = 0; round <= n; ++round) {
    ex += ax;
    ey += ay;
    bool moved = false;
    if (ex > n) {
      ex -= n;
      x += stepX;
      moved = true;
    }
    if (ey > n) {
      ey -= n;
      y += stepY;
      moved = true;
    }
    if (moved) Plot(Mask, W, H, x, y, Value);
  }
}

namespace {
// The eight-way symmetric points of (a, b), each doubled to the right.
void PlotRingPoints(BYTE* Mask, int W, int H, int CX, int CY, int a, int b, BYTE Value) {
  for (int k = a; k <= a + 1; ++k) {
    Plot(Mask, W, H, CX + k, CY + b, Value);
    Plot(Mask, W, H, CX + k, CY - b, Value);
    Plot(Mask, W, H, CX - k, CY - b, Value);
    Plot(Mask, W, H, CX - k, CY + b, Value);
  }
  for (int k = b; k <= b + 1; ++k) {
    Plot(Mask, W, H, CX + k, CY + a, Value);
    Plot(Mask, W, H, CX + k, CY - a, Value);
    Plot(Mask, W, H, CX - k, CY - a, Value);
    Plot(Mask, W, H, CX - k, CY + a, Value);
  }
}
}  // namespace

void MaskCircle(BYTE* Mask, int W, int H, int CX, int CY, int R, BYTE Value) {
  int x = 0, y = R, d = 3 - 2 * R;
  while (x < y) {
    PlotRingPoints(Mask, W, H, CX, CY, x, y, Value);
    if (d < 0) {
      d += 4 * x + 6;
    } else {
      d += 4 * (x - y) + 10;
      --y;
    }
    ++x;
  }
  if (x == y) PlotRingPoints(Mask, W, H, CX, CY, x, y, Value);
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
