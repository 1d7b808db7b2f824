// The uniform fade and the ten straight-line wipe geometries in their hard-edged (Slide) and
// uniformly translucent (Fade) flavours; both flavours draw the same lines with one value.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"
#include "pack/engine/QelFxMaskDraw.h"
#include "platform/base/FastPaths.h"

namespace {
// A counter that starts at 0 and grows by one after each line until it reaches its cap.
struct TCappedCounter {
  int Value = 0;
  int Cap;
  explicit TCappedCounter(int cap) : Cap(cap) {}
  void Advance() {
    if (Value < Cap) ++Value;
  }
};

void Row(BYTE* m, int W, int H, int y, BYTE v) { MaskLine(m, W, H, 0, y, W - 1, y, v); }

// Ceiling of a / b for a >= 0, b > 0.
inline std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

// Fans of lines from a corner cell (0, 0) of the axes, the far end of line n moving out one
// cell per line along one axis while the near end climbs the other axis up to a cap K, then
// stays. Lines up to K are the anti-diagonals x + y = n; the later ones, from (0, K) to (n, 0)
// and so on, each reach at most one cell beyond the line before, so that together the lines
// fill on each row y the columns 0 .. Reach(y) (none when negative), set by the last line N.
// Which end a line starts from matters for its cells, so the four kinds are kept apart.
struct TFan {
  std::int64_t K, N;
  // Lines from (0, min(n, K)) to (n, 0), n = 0 .. N: on column x the last reaches row
  // K + 1 - ceil((x + 1) K / N).
  long FromRowsToColumns(long y) const {
    if (N <= K) return Triangle(y);
    if (y > K) return -1;
    return static_cast<long>(K == 0 ? N : std::min<std::int64_t>(N, (K + 1 - y) * N / K - 1));
  }
  // Lines from (0, n) to (min(n, K), 0): on row y the last reaches ceil((N - y + 1) K / N) - 1.
  long FromColumnsToRows(long y) const {
    if (N <= K) return Triangle(y);
    if (y > N) return -1;
    return static_cast<long>(K == 0 ? 0 : CeilDiv((N - y + 1) * K, N) - 1);
  }
  // Lines from (n, 0) to (0, min(n, K)): on column x the last reaches ceil((N - x + 1) K / N) - 1.
  long ToRowsFromColumns(long y) const {
    if (N <= K) return Triangle(y);
    if (y > K) return -1;
    return static_cast<long>(K == 0 ? N : N - y * N / K);
  }
  // Lines from (min(n, K), 0) to (0, n): on row y the last reaches K + 1 - ceil((y + 1) K / N).
  long ToColumnsFromRows(long y) const {
    if (N <= K) return Triangle(y);
    if (y > N) return -1;
    return static_cast<long>(K == 0 ? 0 : K + 1 - CeilDiv((y + 1) * K, N));
  }
  long Triangle(long y) const { return y <= N ? static_cast<long>(N - y) : -1; }
};

void Diagonal(BYTE* m, int W, int H, int p, BYTE v) {
  const int c = MulDiv(W - 1, p, 100), d = MulDiv(H - 1, p, 100);
  if (!FastPathsDisabled()) {
    const TFan fan = d < c ? TFan{2 * d, 2 * c} : TFan{2 * c, 2 * d};
    FillRowSpans(m, W, H, v, [&](long y) {
      return TFxRowSpan{0, d < c ? fan.FromRowsToColumns(y) : fan.FromColumnsToRows(y)};
    });
    return;
  }
  if (d < c) {
    TCappedCounter k(2 * d);
    for (int j = 0; j <= 2 * c; ++j, k.Advance()) MaskLine(m, W, H, 0, k.Value, j, 0, v);
  } else {
    TCappedCounter k(2 * c);
    for (int i = 0; i <= 2 * d; ++i, k.Advance()) MaskLine(m, W, H, 0, i, k.Value, 0, v);
  }
}

void DiagonalIn(BYTE* m, int W, int H, int p, BYTE v) {
  const int a = FxRound(p / 100.0L * (W - 1)), b = FxRound(p / 100.0L * (H - 1));
  if (!FastPathsDisabled()) {
    // Two fans: from the bottom-left corner (rows counted upward) and from the top-right one
    // (columns counted leftward).
    const TFan fan = b < a ? TFan{b, a} : TFan{a, b};
    for (int y = 0; y < H; ++y) {
      BYTE* row = m + static_cast<long>(y) * W;
      const long up = H - 1 - y;
      FillRowSpan(row, W, {0, b < a ? fan.FromRowsToColumns(up) : fan.FromColumnsToRows(up)}, v);
      const long left = b < a ? fan.ToRowsFromColumns(y) : fan.ToColumnsFromRows(y);
      FillRowSpan(row, W, {W - 1L - left, W - 1L}, v);
    }
    return;
  }
  if (b < a) {
    TCappedCounter k(b);
    for (int t = 0; t <= a; ++t, k.Advance()) MaskLine(m, W, H, 0, H - 1 - k.Value, t, H - 1, v);
    TCappedCounter k2(b);
    for (int t = 0; t <= a; ++t, k2.Advance()) MaskLine(m, W, H, W - 1 - t, 0, W - 1, k2.Value, v);
  } else {
    TCappedCounter k(a);
    for (int t = 0; t <= b; ++t, k.Advance()) MaskLine(m, W, H, 0, H - 1 - t, k.Value, H - 1, v);
    int x = W - 1;
    for (int t = 0; t <= b; ++t) {
      MaskLine(m, W, H, x, 0, W - 1, t, v);
      if (x > W - 1 - a) --x;
    }
  }
}

// The two sets of DiagonalOut's lines, each from the main diagonal towards one of the other
// corners: Visit(x0, y0, x1, y1) for each line in drawing order, the first and last of each set
// also told by a flag.
template <class Visit>
void ForEachDiagonalOutLine(int W, int H, int p, Visit visit) {
  const int a = FxRound(p / 100.0L * (W - 1)), b = FxRound(p / 100.0L * (H - 1));
  if (b < a) {
    TCappedCounter k(b);
    for (int t = 0; t <= a; ++t, k.Advance()) visit(0, k.Value, W - 1 - t, H - 1, t == 0 || t == a);
    // This set ends one cell outside the grid, at column W; the clipping drops that point.
    TCappedCounter k2(b);
    for (int t = 0; t <= a; ++t, k2.Advance()) visit(t, 0, W, H - k2.Value, t == 0 || t == a);
  } else {
    TCappedCounter k(a);
    for (int t = 0; t <= b; ++t, k.Advance()) visit(k.Value, 0, W - 1, H - 1 - t, t == 0 || t == b);
    TCappedCounter k2(a);
    for (int t = 0; t <= b; ++t, k2.Advance()) visit(0, t, W - 1 - k2.Value, H - 1, t == 0 || t == b);
  }
}

// All of DiagonalOut's lines carry one value and together cover one span of each row (the
// tests check this for every percent on many grids): the band between the first and last
// line of each set, widened where other lines touch the grid's border near their ends. So
// those lines' cells and the border cells of the others alone give each row's span.
void DiagonalOutRows(BYTE* m, int W, int H, int p, BYTE v) {
  std::vector<long> from(H, W), to(H, -1);
  auto take = [&](long x, long y) {
    if (x < 0 || x >= W || y < 0 || y >= H) return;
    from[y] = std::min(from[y], x);
    to[y] = std::max(to[y], x);
  };
  auto takeRow = [&](int x0, int y0, int x1, int y1, long y) {
    const TFxRowSpan span = MaskLineRowSpan(x0, y0, x1, y1, static_cast<int>(y));
    const long left = std::max(0L, span.From), right = std::min(W - 1L, span.To);
    if (left <= right) {
      take(left, y);
      take(right, y);
    }
  };
  ForEachDiagonalOutLine(W, H, p, [&](int x0, int y0, int x1, int y1, bool outermost) {
    if (outermost) {
      for (long y = 0; y < H; ++y) takeRow(x0, y0, x1, y1, y);
      return;
    }
    takeRow(x0, y0, x1, y1, 0);
    takeRow(x0, y0, x1, y1, H - 1);
    for (const long x : {0L, W - 1L}) {
      const TFxRowSpan rows = MaskLineRowSpan(y0, x0, y1, x1, static_cast<int>(x));
      for (long y = std::max(0L, rows.From); y <= std::min(H - 1L, rows.To); ++y) take(x, y);
    }
  });
  for (int y = 0; y < H; ++y) FillRowSpan(m + static_cast<long>(y) * W, W, {from[y], to[y]}, v);
}

void DiagonalOut(BYTE* m, int W, int H, int p, BYTE v) {
  if (!FastPathsDisabled()) {
    DiagonalOutRows(m, W, H, p, v);
    return;
  }
  ForEachDiagonalOutLine(W, H, p, [&](int x0, int y0, int x1, int y1, bool) { MaskLine(m, W, H, x0, y0, x1, y1, v); });
}

void Down(BYTE* m, int W, int H, int p, BYTE v) {
  const int last = MulDiv(p, H - 1, 100);
  for (int y = 0; y <= last; ++y) Row(m, W, H, y, v);
}

void In(BYTE* m, int W, int H, int p, BYTE v) {
  const int n = MulDiv(p, H / 2, 100);
  for (int t = 0; t <= n; ++t) Row(m, W, H, H - 1 - t, v);
  for (int t = 0; t <= n; ++t) Row(m, W, H, t, v);
}

void Out(BYTE* m, int W, int H, int p, BYTE v) {
  const int mid = H / 2, n = MulDiv(p, mid, 100);
  for (int t = 0; t <= n; ++t) {
    Row(m, W, H, mid - t, v);
    Row(m, W, H, mid + t, v);
  }
}

// The cross's vertical lines at CX +- C/4 run from CY - D to CY + D, its horizontal ones at
// CY +- D/4 from CX - C to CX + C; each line draws every cell between its ends.
struct TCross {
  int CX, CY, C, D;
  TCross(int W, int H, int p) : CX(W / 2), CY(H / 2), C(MulDiv(p, 2 * W, 100)), D(MulDiv(p, 2 * H, 100)) {}
  // Together they cover on each row one span of columns, the wider one near the centre.
  TFxRowSpan Span(long y) const {
    const long dy = y > CY ? y - CY : CY - y;
    const int half = dy <= D / 4 ? C : dy <= D ? C / 4 : -1;
    return {static_cast<long>(CX) - half, static_cast<long>(CX) + half};
  }
};

void CrossOut(BYTE* m, int W, int H, int p, BYTE v) {
  const TCross cross(W, H, p);
  if (!FastPathsDisabled()) {
    FillRowSpans(m, W, H, v, [&](long y) { return cross.Span(y); });
    return;
  }
  const int cx = cross.CX, cy = cross.CY, c = cross.C, d = cross.D;
  for (int e = -(c / 4); e <= c / 4; ++e) MaskLine(m, W, H, cx + e, cy - d, cx + e, cy + d, v);
  for (int h = -(d / 4); h <= d / 4; ++h) MaskLine(m, W, H, cx - c, cy + h, cx + c, cy + h, v);
}

// The outlines of the rectangles 0 .. n fill the largest of them: the longer half-side grows
// by one per rectangle and the shorter by at most one, so every row (column) inside has the
// top or bottom (a side) of some rectangle that reaches across it.
TFxRowSpan RectSpan(int W, int H, int n, long y) {
  const TFxAspect aspect(W, H);
  const int hx = aspect.HalfX(n), hy = aspect.HalfY(n);
  const bool inside = y >= H / 2 - hy && y <= H / 2 + hy;
  return {static_cast<long>(W / 2) - hx, inside ? static_cast<long>(W / 2) + hx : static_cast<long>(W / 2) - hx - 1};
}

void RectOut(BYTE* m, int W, int H, int p, BYTE v) {
  const int n = MulDiv(p, LongerSide(W, H), 100) / 2;
  if (!FastPathsDisabled()) {
    FillRowSpans(m, W, H, v, [&](long y) { return RectSpan(W, H, n, y); });
    return;
  }
  const TFxAspect aspect(W, H);
  for (int k = 0; k <= n; ++k) {
    const int hx = aspect.HalfX(k), hy = aspect.HalfY(k);
    const int left = W / 2 - hx, right = W / 2 + hx, top = H / 2 - hy, bottom = H / 2 + hy;
    MaskLine(m, W, H, left, bottom, left, top, v);
    MaskLine(m, W, H, left, top, right, top, v);
    MaskLine(m, W, H, right, top, right, bottom, v);
    MaskLine(m, W, H, right, bottom, left, bottom, v);
  }
}

using TGeometry = void (*)(BYTE*, int, int, int, BYTE);

// Draws the geometry of 100 - p (nothing when that is 0), then shows the undrawn cells.
void Inverted(TGeometry geometry, BYTE* m, int W, int H, int p, BYTE v) {
  if (p != 100) geometry(m, W, H, 100 - p, 255);
  InvertToValue(m, W, H, v);
}

// The same in one pass over the rows for a geometry of one span per row.
template <class SpanOf>
void InvertedSpans(TGeometry geometry, SpanOf spanOf, BYTE* m, int W, int H, int p, BYTE v) {
  if (p == 100 || FastPathsDisabled()) {
    Inverted(geometry, m, W, H, p, v);
  } else {
    InvertRowSpans(m, W, H, v, spanOf);
  }
}

void Slide(TGeometry geometry, BYTE* m, int W, int H, BYTE p) {
  if (p != 0 && !EmptyGrid(W, H)) geometry(m, W, H, p, 255);
}
void Fade(TGeometry geometry, BYTE* m, int W, int H, BYTE p) {
  if (p != 0 && !EmptyGrid(W, H)) geometry(m, W, H, p, FadeValue(p));
}
void CrossIn(BYTE* m, int W, int H, int p, BYTE v) {
  const TCross cross(W, H, 100 - p);
  InvertedSpans(CrossOut, [&](long y) { return cross.Span(y); }, m, W, H, p, v);
}
void RectIn(BYTE* m, int W, int H, int p, BYTE v) {
  const int n = MulDiv(100 - p, LongerSide(W, H), 100) / 2;
  InvertedSpans(RectOut, [&](long y) { return RectSpan(W, H, n, y); }, m, W, H, p, v);
}
}  // namespace

void FxFade(BYTE* Mask, int Width, int Height, BYTE Percent) {
  if (Percent == 0 || EmptyGrid(Width, Height)) return;
  const BYTE value = static_cast<BYTE>(FxRound(Percent / 100.0L * 255));
  const long count = static_cast<long>(Width) * Height;
  for (long i = 0; i < count; ++i) Mask[i] = value;
}

#define SK_LINE_WIPE(Geometry)                                                       \
  void FxSlide##Geometry(BYTE* Mask, int Width, int Height, BYTE Percent) {          \
    Slide(Geometry, Mask, Width, Height, Percent);                                   \
  }                                                                                  \
  void FxFade##Geometry(BYTE* Mask, int Width, int Height, BYTE Percent) {           \
    Fade(Geometry, Mask, Width, Height, Percent);                                    \
  }

SK_LINE_WIPE(Diagonal)
SK_LINE_WIPE(DiagonalIn)
SK_LINE_WIPE(DiagonalOut)
SK_LINE_WIPE(Down)
SK_LINE_WIPE(In)
SK_LINE_WIPE(Out)
SK_LINE_WIPE(CrossOut)
SK_LINE_WIPE(CrossIn)
SK_LINE_WIPE(RectOut)
SK_LINE_WIPE(RectIn)
