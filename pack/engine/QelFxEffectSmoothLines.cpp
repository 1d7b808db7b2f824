// The ten line-wipe geometries in the Smooth flavour: more lines than the other flavours,
// drawn with values that fall from full to nothing, so the edge of the reveal is a soft ramp.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"
#include "pack/engine/QelFxMaskDraw.h"
#include "platform/base/FastPaths.h"

namespace {
void Row(BYTE* m, int W, int H, int y, BYTE v) { MaskLine(m, W, H, 0, y, W - 1, y, v); }

// Floor and ceiling of a / b for b > 0 and a of either sign.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// The lines of SmoothDiagonal written a row at a time. Line i runs from (0, s(i)) to (i, 0) on
// a wide grid and from (0, i) to (s(i), 0) on a tall one, s(i) its shorter half-axis; along
// the longer side it has one cell per column (row): on column x of a wide grid on row
// 1 + floor(s(i) (i - x - 1) / i) (row 0 when s(i) = 0), on row y of a tall one in column
// ceil((i - y + 1) s(i) / i) - 1. On each column (row) the cells of lines i, i + 1, ... move
// away from the corner by at most one cell per line, so a cell shows the last line whose cell
// there is not beyond it, and that line grows along the row: the lines from i on own the
// columns from FirstColumn(i) on. Runs of lines with one value become one span; the cells
// beyond line n's are left as they were.
class TSmoothDiagonalRows {
 public:
  TSmoothDiagonalRows(int W, int H, int p, int n) : FWide(H < W), FN(n), FShorter(n + 1) {
    const TFxSmoothRamp ramp(p, n);
    const TFxAspect aspect(W, H);
    for (int i = 0; i <= n; ++i) {
      FShorter[i] = FWide ? aspect.HalfY(i) : aspect.HalfX(i);
      const BYTE v = ramp.Value(i);
      if (i == 0 || v != FRuns.back().Value) FRuns.push_back({i, v});
    }
  }

  void Draw(BYTE* m, int W, int H) const {
    std::size_t firstRun = 0;  // runs wholly left of the row stay so on the rows below
    for (int y = 0; y < H && (FWide || y <= FN); ++y) {
      const std::int64_t end = std::min<std::int64_t>(LastCovered(y), FWide ? std::min(W - 1, FN) : W - 1);
      BYTE* row = m + static_cast<long>(y) * W;
      std::int64_t from = 0;
      for (std::size_t r = firstRun; r < FRuns.size() && from <= end; ++r) {
        const std::int64_t to = r + 1 < FRuns.size() ? std::min(FirstColumn(FRuns[r + 1].Line, y) - 1, end) : end;
        if (to < 0 && r == firstRun) ++firstRun;
        if (to >= from) std::memset(row + from, FRuns[r].Value, static_cast<std::size_t>(to - from + 1));
        from = std::max(from, to + 1);
      }
    }
  }

 private:
  struct TRun {
    int Line;
    BYTE Value;
  };

  // The first column of row y whose last line is i or later (lines before a cell's column
  // or row never end there, so the rule holds for them too).
  std::int64_t FirstColumn(std::int64_t i, std::int64_t y) const {
    const std::int64_t s = FShorter[i];
    if (FWide) return s == 0 ? 0 : std::max<std::int64_t>(0, i - 1 - FloorDiv(y * i - 1, s));
    return i == 0 ? 0 : std::max<std::int64_t>(0, CeilDiv((i - y + 1) * s, i) - 1);
  }

  // The last cell of row y that some line reaches: before the first owned by line n, or line
  // n's own cell.
  std::int64_t LastCovered(std::int64_t y) const {
    const std::int64_t n = FN, s = FShorter[FN];
    std::int64_t own;
    if (FWide) {
      own = s == 0 ? (y == 0 ? n : -1) : n - 1 - CeilDiv((y - 1) * n, s);
    } else {
      own = s == 0 ? 0 : CeilDiv((n - y + 1) * s, n) - 1;
    }
    return std::max(FirstColumn(n, y) - 1, own);
  }

  bool FWide;
  int FN;
  std::vector<std::int64_t> FShorter;
  std::vector<TRun> FRuns;
};

void SmoothDiagonal(BYTE* m, int W, int H, int p) {
  const int n = MulDiv(p, GridDiagonal(W, H, 2.5L), 100);
  if (!FastPathsDisabled()) {
    TSmoothDiagonalRows(W, H, p, n).Draw(m, W, H);
    return;
  }
  const TFxSmoothRamp ramp(p, n);
  const TFxAspect aspect(W, H);
  for (int i = 0; i <= n; ++i) MaskLine(m, W, H, 0, aspect.HalfY(i), aspect.HalfX(i), 0, ramp.Value(i));
}

void SmoothDown(BYTE* m, int W, int H, int p) {
  const int n = MulDiv(FxRound(H * 1.5L), p, 100);
  const TFxSmoothRamp ramp(p, n);
  for (int i = 0; i <= n; ++i) Row(m, W, H, i, ramp.Value(i));
}

void SmoothIn(BYTE* m, int W, int H, int p) {
  const int n = MulDiv(FxRound(H * 0.8L), p, 100);
  const TFxSmoothRamp ramp(p, n);
  for (int i = 0; i <= n && i <= H / 2; ++i) {
    Row(m, W, H, H - 1 - i, ramp.Value(i));
    Row(m, W, H, i, ramp.Value(i));
  }
}

void SmoothOut(BYTE* m, int W, int H, int p) {
  const int n = MulDiv(FxRound(H * 0.8L), p, 100), mid = H / 2;
  const TFxSmoothRamp ramp(p, n);
  for (int i = 0; i <= n && i <= mid; ++i) {
    Row(m, W, H, mid - i, ramp.Value(i));
    Row(m, W, H, mid + i, ramp.Value(i));
  }
}

// The two diagonal sweeps share their line values and accumulators; only the lines differ.
// Their value rule, 2p - i * (2p / m) / 2 over the 2m + 1 lines, equals the common ramp of
// n = 2m lines: halving is exact in binary, so both give the same step per line.
template <class DrawPair>
void SmoothDiagonalSweep(int W, int H, int p, DrawPair drawPair) {
  const int half = MulDiv(GridDiagonal(W, H), p, 100), n = 2 * half;
  const TFxSmoothRamp ramp(p, n);
  const long double stepG = W < H ? 1.0L : static_cast<long double>(H) / W;
  const long double stepH = W < H ? static_cast<long double>(W) / H : 1.0L;
  const int lines = W < H ? H : W;
  long double g = 0, h = 0;
  for (int i = 0; i <= n; ++i) {
    if (i < lines) drawPair(FxRound(g), FxRound(h), ramp.Value(i));
    g += stepG;
    h += stepH;
  }
}

void SmoothDiagonalIn(BYTE* m, int W, int H, int p) {
  SmoothDiagonalSweep(W, H, p, [&](int g, int h, BYTE v) {
    MaskLine(m, W, H, 0, H - 1 - g, h, H - 1, v);
    MaskLine(m, W, H, W - h, 0, W - 1, g, v);
  });
}

void SmoothDiagonalOut(BYTE* m, int W, int H, int p) {
  SmoothDiagonalSweep(W, H, p, [&](int g, int h, BYTE v) {
    MaskLine(m, W, H, 0, H - 1 - g, W - h, 0, v);
    MaskLine(m, W, H, h, H - 1, W - 1, g, v);
  });
}

// A plus sign: a vertical bar of half width a and half height hy crossed by a horizontal bar
// of half width hx and half height b, as one closed outline of twelve segments.
void CrossOutline(BYTE* m, int W, int H, int hx, int hy, BYTE v) {
  const int mid = H / 2, r = W / 2, a = hx / 2, b = hy / 2;
  const int points[12][2] = {{r - a, mid + hy}, {r - a, mid + b},  {r - hx, mid + b},
                             {r - hx, mid - b}, {r - a, mid - b},  {r - a, mid - hy},
                             {r + a, mid - hy}, {r + a, mid - b},  {r + hx, mid - b},
                             {r + hx, mid + b}, {r + a, mid + b},  {r + a, mid + hy}};
  for (int k = 0; k < 12; ++k) {
    const int* from = points[k];
    const int* to = points[(k + 1) % 12];
    MaskLine(m, W, H, from[0], from[1], to[0], to[1], v);
  }
}

void RectOutline(BYTE* m, int W, int H, int hx, int hy, BYTE v) {
  const int left = W / 2 - hx, right = W / 2 + hx, top = H / 2 - hy, bottom = H / 2 + hy;
  MaskLine(m, W, H, left, bottom, left, top, v);
  MaskLine(m, W, H, left, top, right, top, v);
  MaskLine(m, W, H, right, top, right, bottom, v);
  MaskLine(m, W, H, right, bottom, left, bottom, v);
}

using TOutline = void (*)(BYTE*, int, int, int, int, BYTE);

// Outlines of growing size around the centre, in the grid's proportions.
void GrowingOutlines(TOutline outline, long double reach, BYTE* m, int W, int H, int p) {
  const int n = MulDiv(p, FxRound(LongerSide(W, H) * reach), 100) / 2;
  const TFxSmoothRamp ramp(p, n);
  const TFxAspect aspect(W, H);
  for (int i = 0; i <= n; ++i) outline(m, W, H, aspect.HalfX(i), aspect.HalfY(i), ramp.Value(i));
}

void SmoothCrossOut(BYTE* m, int W, int H, int p) { GrowingOutlines(CrossOutline, 2.5L, m, W, H, p); }

// The row's cells cx + k and cx - k for k = From .. To take Ramp[k], as far as the row goes.
void PutMirrored(BYTE* row, int W, long cx, long From, long To, const BYTE* Ramp) {
  const long right = std::min(To, W - 1 - cx);
  if (From <= right) std::memcpy(row + cx + From, Ramp + From, static_cast<std::size_t>(right - From + 1));
  const long left = std::min(To, cx);
  for (long k = From; k <= left; ++k) row[cx - k] = Ramp[k];
}

// The rectangles of SmoothRectOut, each over the ones before, written a row at a time: a cell
// shows the value of the last rectangle through it. Along the longer side the half-size of
// rectangle i is i, along the shorter one s(i), growing by at most one. A cell at offsets
// (u, v) from the centre along the longer and the shorter side lies on rectangle u when
// s(u) >= v, and on the rectangles with s(i) = v that reach u; the last of those, hi(v),
// grows with v and is the later one wherever it reaches u.
void SmoothRectRows(BYTE* m, int W, int H, int p) {
  const int n = MulDiv(p, FxRound(LongerSide(W, H) * 1.6L), 100) / 2;
  const TFxSmoothRamp ramp(p, n);
  const TFxAspect aspect(W, H);
  const bool wide = H < W;
  std::vector<long> shorter(n + 1);
  std::vector<BYTE> value(n + 1);
  for (int i = 0; i <= n; ++i) {
    shorter[i] = wide ? aspect.HalfY(i) : aspect.HalfX(i);
    value[i] = ramp.Value(i);
  }
  std::vector<long> hi(shorter[n] + 1);
  for (int i = 0; i <= n; ++i) hi[shorter[i]] = i;
  std::vector<BYTE> hiValue(hi.size());
  for (std::size_t v = 0; v < hi.size(); ++v) hiValue[v] = value[hi[v]];
  const long cx = W / 2, cy = H / 2, top = static_cast<long>(hi.size()) - 1;
  for (int y = 0; y < H; ++y) {
    BYTE* row = m + static_cast<long>(y) * W;
    const long dy = std::labs(y - cy);
    if (wide) {
      // v = dy: hi(v) out to its reach, then each rectangle u on its own side.
      if (dy > top) continue;
      const long last = hi[dy];
      FillRowSpan(row, W, {cx - last, cx + last}, value[last]);
      PutMirrored(row, W, cx, last + 1, n, value.data());
    } else {
      // u = dy: rectangle u's side over the offsets v below the first whose hi(v) reaches u,
      // and hi(v) from there on.
      const long first = std::lower_bound(hi.begin(), hi.end(), dy) - hi.begin();
      if (dy <= n) {
        const long side = std::min(shorter[dy], first - 1);
        FillRowSpan(row, W, {cx - side, cx + side}, value[dy]);
      }
      PutMirrored(row, W, cx, first, top, hiValue.data());
    }
  }
}

void SmoothRectOut(BYTE* m, int W, int H, int p) {
  if (FastPathsDisabled()) {
    GrowingOutlines(RectOutline, 1.6L, m, W, H, p);
  } else {
    SmoothRectRows(m, W, H, p);
  }
}

using TSmoothGeometry = void (*)(BYTE*, int, int, int);

void Smooth(TSmoothGeometry geometry, BYTE* m, int W, int H, BYTE p) {
  if (p != 0 && !EmptyGrid(W, H)) geometry(m, W, H, p);
}

// The shape of 100 - p (nothing when that is 0), complemented.
void SmoothInverted(TSmoothGeometry geometry, BYTE* m, int W, int H, BYTE p) {
  if (p == 0 || EmptyGrid(W, H)) return;
  if (p != 100) geometry(m, W, H, 100 - p);
  InvertComplement(m, W, H);
}
}  // namespace

void FxSmoothDiagonal(BYTE* Mask, int Width, int Height, BYTE Percent) {
  Smooth(SmoothDiagonal, Mask, Width, Height, Percent);
}
void FxSmoothDiagonalIn(BYTE* Mask, int Width, int Height, BYTE Percent) {
  Smooth(SmoothDiagonalIn, Mask, Width, Height, Percent);
}
void FxSmoothDiagonalOut(BYTE* Mask, int Width, int Height, BYTE Percent) {
  Smooth(SmoothDiagonalOut, Mask, Width, Height, Percent);
}
void FxSmoothDown(BYTE* Mask, int Width, int Height, BYTE Percent) {
  Smooth(SmoothDown, Mask, Width, Height, Percent);
}
void FxSmoothIn(BYTE* Mask, int Width, int Height, BYTE Percent) {
  Smooth(SmoothIn, Mask, Width, Height, Percent);
}
void FxSmoothOut(BYTE* Mask, int Width, int Height, BYTE Percent) {
  Smooth(SmoothOut, Mask, Width, Height, Percent);
}
void FxSmoothCrossOut(BYTE* Mask, int Width, int Height, BYTE Percent) {
  Smooth(SmoothCrossOut, Mask, Width, Height, Percent);
}
void FxSmoothCrossIn(BYTE* Mask, int Width, int Height, BYTE Percent) {
  SmoothInverted(SmoothCrossOut, Mask, Width, Height, Percent);
}
void FxSmoothRectOut(BYTE* Mask, int Width, int Height, BYTE Percent) {
  Smooth(SmoothRectOut, Mask, Width, Height, Percent);
}
void FxSmoothRectIn(BYTE* Mask, int Width, int Height, BYTE Percent) {
  SmoothInverted(SmoothRectOut, Mask, Width, Height, Percent);
}
