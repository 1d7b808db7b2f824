// The offset-map step: every map cell of every tile shows its source cell of the new picture
// over the old one. A plain routine walks the cells; the fast one walks the frame's rows and
// gives each pixel the same writes in the same order.
#include <algorithm>
#include <cstring>
#include <vector>

#include "pack/engine/QelFxRegistry.h"
#include "pack/engine/QelFxSteps.h"
#include "pack/engine/QelFxWorkers.h"
#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxEndPackedGuard.h"

namespace {

// Below this many pixels a band costs more to hand to another thread than to do here.
constexpr int kMinBandPixels = 1 << 16;

// What the step reads and where it writes. The map is filled for the rotation (H wide for the
// quarter turns); a cell shows pixels [Res * c, Res * (c + 1)] of its tile on both axes, so
// neighbouring cells share a pixel column and row, and neighbouring tiles may overlap.
struct TSlideFrame {
  const TQelFxSlideCell* Cells;
  int W, H;
  TQelFxRotation Rotation;
  int Res, Tiles, TileW, TileH;
  const TQelFxColor* Source;  // the new picture
  int SourceW, SourceH;
  TQelFxColor* Out;  // the work picture
  int OutStride, OutW, OutH;
};

// The record of grid cell (cx, cy) and its source cell on the grid, for one rotation.
template <TQelFxRotation R>
const TQelFxSlideCell& CellOf(const TSlideFrame& f, int cx, int cy, int& sx, int& sy) {
  const int w = f.W, h = f.H;
  const TQelFxSlideCell* rec;
  if constexpr (R == krRotate90) {
    rec = &f.Cells[static_cast<std::size_t>(w - 1 - cx) * h + cy];
    sx = w - 1 - rec->SourceY;
    sy = rec->SourceX;
  } else if constexpr (R == krRotate180) {
    rec = &f.Cells[static_cast<std::size_t>(h - 1 - cy) * w + (w - 1 - cx)];
    sx = w - 1 - rec->SourceX;
    sy = h - 1 - rec->SourceY;
  } else if constexpr (R == krRotate270) {
    rec = &f.Cells[static_cast<std::size_t>(cx) * h + (h - 1 - cy)];
    sx = rec->SourceY;
    sy = h - 1 - rec->SourceX;
  } else {
    rec = &f.Cells[static_cast<std::size_t>(cy) * w + cx];
    sx = rec->SourceX;
    sy = rec->SourceY;
  }
  return *rec;
}

// Calls Call.template operator()<R>() for the frame's rotation R.
template <class TCall>
decltype(auto) WithRotation(const TSlideFrame& f, TCall Call) {
  switch (f.Rotation) {
    case krRotate90: return Call.template operator()<krRotate90>();
    case krRotate180: return Call.template operator()<krRotate180>();
    case krRotate270: return Call.template operator()<krRotate270>();
    default: return Call.template operator()<krNone>();
  }
}

const TQelFxSlideCell& CellOf(const TSlideFrame& f, int cx, int cy, int& sx, int& sy) {
  return WithRotation(f, [&]<TQelFxRotation R>() -> const TQelFxSlideCell& { return CellOf<R>(f, cx, cy, sx, sy); });
}

// The source position of pixel P (tile-relative) of cell C whose source cell is S, on an axis
// where the tile starts at Start and spans Tile pixels; -1 where it falls outside the tile or
// the source picture.
std::int64_t SourcePos(const TSlideFrame& f, std::int64_t Start, int Tile, int S, int C, int P, int SourceSize) {
  const std::int64_t q = Start + static_cast<std::int64_t>(S) * f.Res + (P - f.Res * C);
  return q < 0 || q >= SourceSize || q < Start || q > Start + Tile ? -1 : q;
}

// What cell (cx, cy) of tile (tx, ty) writes onto its tile pixel (px, py): its source pixel
// with the cell's opacity, or nothing (Alpha 0).
// (Plain members: the arrays of them below are not cleared per pixel; `{}` is no write.)
struct TCellWrite {
  TQelFxColor Colour;
  BYTE Alpha;
};

inline TCellWrite CellWrite(const TSlideFrame& f, int tx, int ty, int cx, int cy, int px, int py) {
  int sx, sy;
  const TQelFxSlideCell& rec = CellOf(f, cx, cy, sx, sy);
  const BYTE alpha = static_cast<BYTE>(rec.Alpha & 0xFF);
  if (alpha == 0) return {};  // a blend with opacity 0 changes nothing
  const std::int64_t qx = SourcePos(f, static_cast<std::int64_t>(tx) * f.TileW, f.TileW, sx, cx, px, f.SourceW);
  const std::int64_t qy = SourcePos(f, static_cast<std::int64_t>(ty) * f.TileH, f.TileH, sy, cy, py, f.SourceH);
  if (qx < 0 || qy < 0) return {};
  const TQelFxColor s = f.Source[qy * f.SourceW + qx];
  if ((s >> 24) == 0) return {};
  return {s, alpha};
}

// An opacity of 255 replaces the pixel whatever it held.
inline void Apply(const TCellWrite& w, TQelFxColor* o) {
  if (w.Alpha == 0) return;
  *o = w.Alpha == 255 ? w.Colour : FxBlendPixel((w.Colour & 0x00FFFFFFu) | (static_cast<TQelFxColor>(w.Alpha) << 24), *o);
}

// Makes Count writes onto one pixel as if in order 0 .. Count - 1, looking at them from the
// last one back: everything before a write of opacity 255 is overwritten by it, so only the
// writes from there on are made. WriteAt(i) gives write i; Count is at most kMaxHits.
constexpr int kMaxHits = 16;
template <class TWriteAt>
inline void WriteLastFirst(int Count, TWriteAt WriteAt, TQelFxColor* o) {
  TCellWrite writes[kMaxHits];
  int start = 0;
  for (int i = Count - 1; i >= 0; --i) {
    writes[i] = WriteAt(i);
    if (writes[i].Alpha == 255) {
      start = i;
      break;
    }
  }
  for (int i = start; i < Count; ++i) Apply(writes[i], o);
}

// Cell by cell, as the map is laid out: the reference for the fast routine.
void ShowCellsPlain(const TSlideFrame& f) {
  const int res = f.Res;
  for (int tx = 0; tx < f.Tiles; ++tx) {
    for (int ty = 0; ty < f.Tiles; ++ty) {
      for (int cx = 0; cx < f.W; ++cx) {
        for (int cy = 0; cy < f.H; ++cy) {
          for (int px = res * cx; px <= res * (cx + 1); ++px) {
            const std::int64_t dx = static_cast<std::int64_t>(tx) * f.TileW + px;
            if (dx >= f.OutW) continue;
            for (int py = res * cy; py <= res * (cy + 1); ++py) {
              const std::int64_t dy = static_cast<std::int64_t>(ty) * f.TileH + py;
              if (dy >= f.OutH) continue;
              Apply(CellWrite(f, tx, ty, cx, cy, px, py), f.Out + dy * f.OutStride + dx);
            }
          }
        }
      }
    }
  }
}

// Along one axis, for every frame position: the (tile, cell, tile pixel) triples that reach it,
// by tile and then by cell, as the plain routine's loops meet them.
struct TAxisHit {
  int Tile, Cell, Pixel;
};
struct TAxisHits {
  std::vector<TAxisHit> Hits;
  std::vector<int> First;  // Hits[First[i] .. First[i + 1]) reach position i
};

void AxisHits(TAxisHits& Axis, int Size, int Tiles, int TileSize, int Cells, int Res) {
  Axis.Hits.clear();
  Axis.First.assign(1, 0);
  for (int i = 0; i < Size; ++i) {
    for (int tile = 0; tile < Tiles; ++tile) {
      const std::int64_t p = i - static_cast<std::int64_t>(tile) * TileSize;
      if (p < 0) break;  // the tiles to come start further on
      if (p > static_cast<std::int64_t>(Res) * Cells) continue;
      // Cell c reaches tile pixels Res * c .. Res * (c + 1).
      const int last = std::min<std::int64_t>(Cells - 1, p / Res);
      const int first = static_cast<int>(std::max<std::int64_t>(0, (p + Res - 1) / Res - 1));
      for (int c = first; c <= last; ++c) Axis.Hits.push_back({tile, c, static_cast<int>(p)});
    }
    Axis.First.push_back(static_cast<int>(Axis.Hits.size()));
  }
}

// Visits the pairs of axis hits that reach one pixel in the plain routine's order (tile x,
// tile y, cell x, cell y) until Visit returns false.
template <class TVisit>
void ForEachHit(const TAxisHit* colBegin, const TAxisHit* colEnd, const TAxisHit* rowBegin, const TAxisHit* rowEnd,
                TVisit Visit) {
  for (const TAxisHit* xg = colBegin; xg != colEnd;) {
    const TAxisHit* xgEnd = xg;
    while (xgEnd != colEnd && xgEnd->Tile == xg->Tile) ++xgEnd;
    for (const TAxisHit* yg = rowBegin; yg != rowEnd;) {
      const TAxisHit* ygEnd = yg;
      while (ygEnd != rowEnd && ygEnd->Tile == yg->Tile) ++ygEnd;
      for (const TAxisHit* x = xg; x != xgEnd; ++x) {
        for (const TAxisHit* y = yg; y != ygEnd; ++y) {
          if (!Visit(x, y)) return;
        }
      }
      yg = ygEnd;
    }
    xg = xgEnd;
  }
}

// Row by row: each pixel takes its writes in the plain routine's order, so the result is the
// same bit for bit while the frame and the map are read in memory order. Rows are
// independent, so bands of them may run on worker threads.
void ShowCellsByRows(const TSlideFrame& f) {
  static thread_local TAxisHits colTable, rowTable;
  TAxisHits& cols = colTable;
  TAxisHits& rows = rowTable;
  AxisHits(cols, f.OutW, f.Tiles, f.TileW, f.W, f.Res);
  AxisHits(rows, f.OutH, f.Tiles, f.TileH, f.H, f.Res);
  auto write = [&](const TAxisHit* x, const TAxisHit* y) {
    return CellWrite(f, x->Tile, y->Tile, x->Cell, y->Cell, x->Pixel, y->Pixel);
  };
  FxForEachRowBand(f.OutH, f.OutW, kMinBandPixels, [&](int firstRow, int lastRow) {
    TFxEndPackedGuard endPacked;
    const TAxisHit* hitX[kMaxHits];
    const TAxisHit* hitY[kMaxHits];
    const TAxisHit* colHits = cols.Hits.data();
    for (int dy = firstRow; dy < lastRow; ++dy) {
      const TAxisHit* rowBegin = rows.Hits.data() + rows.First[dy];
      const TAxisHit* rowEnd = rows.Hits.data() + rows.First[dy + 1];
      TQelFxColor* out = f.Out + static_cast<std::ptrdiff_t>(dy) * f.OutStride;
      for (int dx = 0; dx < f.OutW; ++dx) {
        const TAxisHit* colBegin = colHits + cols.First[dx];
        const TAxisHit* colEnd = colHits + cols.First[dx + 1];
        int count = 0;
        bool many = false;
        ForEachHit(colBegin, colEnd, rowBegin, rowEnd, [&](const TAxisHit* x, const TAxisHit* y) {
          if (count == kMaxHits) return !(many = true);
          hitX[count] = x;
          hitY[count++] = y;
          return true;
        });
        if (many) {
          // Many overlapping tiles: every write in turn.
          ForEachHit(colBegin, colEnd, rowBegin, rowEnd, [&](const TAxisHit* x, const TAxisHit* y) {
            Apply(write(x, y), out + dx);
            return true;
          });
          continue;
        }
        WriteLastFirst(count, [&](int i) { return write(hitX[i], hitY[i]); }, out + dx);
      }
    }
  });
}

// A map cell resolved for one tile at full resolution: where its source pixel lies and which
// of the four pixels it reaches (itself, right, below, both: bit Ox + 2 * Oy) it may write.
struct TResolvedCell {
  std::int64_t Index;  // of the source pixel for the cell's own pixel
  BYTE Alpha;
  BYTE Reach;
};

// Cell row Cy of the map, resolved.
template <TQelFxRotation R>
void ResolveCellRow(const TSlideFrame& f, int Cy, TResolvedCell* Row) {
  // The source position q of a pixel is good in [0, SourceSize) and inside its tile, [0, Tile].
  const unsigned limitX = static_cast<unsigned>(std::min(f.SourceW, f.TileW + 1));
  const unsigned limitY = static_cast<unsigned>(std::min(f.SourceH, f.TileH + 1));
  for (int cx = 0; cx < f.W; ++cx) {
    int sx, sy;
    const TQelFxSlideCell& rec = CellOf<R>(f, cx, Cy, sx, sy);
    TResolvedCell& r = Row[cx];
    r.Alpha = static_cast<BYTE>(rec.Alpha & 0xFF);
    r.Index = static_cast<std::int64_t>(sy) * f.SourceW + sx;
    const int xs = (static_cast<unsigned>(sx) < limitX) | (static_cast<unsigned>(sx + 1) < limitX) << 1;
    const bool yOwn = static_cast<unsigned>(sy) < limitY, yBelow = static_cast<unsigned>(sy + 1) < limitY;
    r.Reach = r.Alpha == 0 ? 0 : static_cast<BYTE>((yOwn ? xs : 0) | (yBelow ? xs << 2 : 0));
  }
}

void ResolveCellRow(const TSlideFrame& f, int Cy, TResolvedCell* Row) {
  WithRotation(f, [&]<TQelFxRotation R>() { ResolveCellRow<R>(f, Cy, Row); });
}

inline TCellWrite ResolvedWrite(const TSlideFrame& f, const TResolvedCell& c, int Ox, int Oy) {
  if (!(c.Reach >> (Ox + 2 * Oy) & 1)) return {};
  const TQelFxColor s = f.Source[c.Index + static_cast<std::int64_t>(Oy) * f.SourceW + Ox];
  if ((s >> 24) == 0) return {};
  return {s, c.Alpha};
}

// The same for one tile at full resolution (the defaults): pixel (x, y) is reached by cells
// x - 1 and x across and y - 1 and y down, in that order, each resolved once per row.
// (The frame comes by value: pixel stores could otherwise alias its fields.)
void ShowOneTileRows(const TSlideFrame f, int firstRow, int lastRow) {
  TFxEndPackedGuard endPacked;
  std::vector<TResolvedCell> above(static_cast<std::size_t>(f.W)), here(static_cast<std::size_t>(f.W));
  int aboveRow = -1;  // the cell row that `above` holds
  for (int dy = firstRow; dy < lastRow; ++dy) {
    // Cell rows dy - 1 and dy; the grid is one cell wider and taller than the frame.
    const bool hasAbove = dy >= 1 && dy - 1 < f.H;
    const bool hasHere = dy < f.H;
    if (hasAbove && aboveRow != dy - 1) ResolveCellRow(f, dy - 1, above.data());
    if (hasHere) ResolveCellRow(f, dy, here.data());
    const TResolvedCell* rows[2] = {hasAbove ? above.data() : here.data(), here.data()};
    const int offsets[2] = {hasAbove ? 1 : 0, 0};
    const int firstRowHit = hasAbove ? 0 : 1;
    const int ny = (hasAbove ? 1 : 0) + (hasHere ? 1 : 0);
    TQelFxColor* out = f.Out + static_cast<std::ptrdiff_t>(dy) * f.OutStride;
    auto anyPixel = [&](int dx) {
      const bool hasLeft = dx >= 1 && dx - 1 < f.W;
      const int firstCol = hasLeft ? dx - 1 : dx;
      const int nx = (hasLeft ? 1 : 0) + (dx < f.W ? 1 : 0);
      WriteLastFirst(
          nx * ny,
          [&](int i) {
            const int cx = firstCol + i / ny;
            const int r = firstRowHit + i % ny;
            return ResolvedWrite(f, rows[r][cx], dx - cx, offsets[r]);
          },
          out + dx);
    };
    // Inside the grid a pixel has all four writes (left above, left, above, its own), made
    // here without the general bookkeeping, from the last one back as above.
    auto innerPixel = [&](int dx) {
      TQelFxColor* o = out + dx;
      const TCellWrite own = ResolvedWrite(f, here[dx], 0, 0);
      if (own.Alpha == 255) {
        *o = own.Colour;
        return;
      }
      const TCellWrite up = ResolvedWrite(f, above[dx], 0, 1);
      if (up.Alpha != 255) {
        const TCellWrite left = ResolvedWrite(f, here[dx - 1], 1, 0);
        if (left.Alpha != 255) Apply(ResolvedWrite(f, above[dx - 1], 1, 1), o);
        Apply(left, o);
      }
      Apply(up, o);
      Apply(own, o);
    };
    const int innerEnd = hasAbove && hasHere ? std::min(f.OutW, f.W) : 0;
    int dx = 0;
    if (innerEnd > 1) {
      anyPixel(0);
      for (dx = 1; dx < innerEnd; ++dx) innerPixel(dx);
    }
    for (; dx < f.OutW; ++dx) anyPixel(dx);
    std::swap(above, here);
    aboveRow = hasHere ? dy : -1;
  }
}

void ShowOneTileByRows(const TSlideFrame& f) {
  FxForEachRowBand(f.OutH, f.OutW, kMinBandPixels, [&f](int first, int last) { ShowOneTileRows(f, first, last); });
}

}  // namespace

void DoSlideStep(TQelFxSlot& Slot, BYTE Percent) {
  const int w = Slot.MaskWidth;
  const int h = Slot.MaskHeight;
  const TQelFxRotation rotation = Slot.Animation->Rotation();
  const bool turned = rotation == krRotate90 || rotation == krRotate270;
  TQelFxSlideCell* cells = Slot.Cells.get();
  std::memset(static_cast<void*>(cells), 0, static_cast<std::size_t>(Slot.BufferSize));
  FxSlideProc(Slot.Item->Proc())(cells, turned ? h : w, turned ? w : h, Percent);

  TQelFxBitmap* dest = Slot.DestImage;
  TQelFxBitmap* work = Slot.WorkImage.get();
  const int tiles = std::max(1, Slot.Animation->TileCount());
  TSlideFrame f{cells, w, h, rotation, std::max(1, Slot.Animation->Resolution()), tiles,
                work->Width() / tiles + 1, work->Height() / tiles + 1, dest->Bits(), dest->Width(),
                dest->Height(), work->Bits(), work->Width(), std::min(dest->Width(), work->Width()),
                std::min(dest->Height(), work->Height())};
  if (FxFastStepsEnabled() && f.Tiles == 1 && f.Res == 1) {
    ShowOneTileByRows(f);
  } else if (FxFastStepsEnabled()) {
    ShowCellsByRows(f);
  } else {
    TFxEndPackedGuard endPacked;
    ShowCellsPlain(f);
  }
}
