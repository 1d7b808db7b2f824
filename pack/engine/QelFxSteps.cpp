// The per-frame steps: masks from pkFade procedures and from the grey map, offset maps of
// pkSlide procedures, manual frames, and the composition of a masked frame.
#include "pack/engine/QelFxSteps.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "pack/engine/QelFxRegistry.h"
#include "pack/engine/QelFxWorkers.h"
#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxDrawCore.h"
#include "pack/image/QelFxEndPackedGuard.h"
#include "platform/base/FastPaths.h"
#include "platform/base/MathUtils.h"
#include "platform/vcl/Canvas.h"

namespace {

bool gOnePass = true;

// Below this many pixels a band costs more to hand to another thread than to do here.
constexpr int kMinBandPixels = 1 << 16;

int LiveResolution(const TQelFxSlot& Slot) { return std::max(1, Slot.Animation->Resolution()); }
int LiveTileCount(const TQelFxSlot& Slot) { return std::max(1, Slot.Animation->TileCount()); }

// The straightforward composition: the mask into every tile of the new picture's alpha,
// key-colour pixels see-through, then the new picture blended over the work picture.
void ComposeByDrawing(TQelFxSlot& Slot) {
  TQelFxBitmap* dest = Slot.DestImage;
  const int res = LiveResolution(Slot);
  const int tiles = LiveTileCount(Slot);
  const int w = Slot.MaskWidth;
  const int h = Slot.MaskHeight;
  for (int tx = 0; tx < tiles; ++tx) {
    for (int ty = 0; ty < tiles; ++ty) {
      ApplyMaskToAlpha(dest, tx * res * w, ty * res * h, res * w, res * h, Slot.Mask.get(), w, h);
    }
  }
  FxClearKeyAlpha(dest->Bits(), dest->Width() * dest->Height(), FxKeyColor);
  dest->SetAlphaBlend(true);
  dest->Draw(Slot.WorkImage.get(), 0, 0);
}

// For every pixel column (or row) of a picture of Size pixels: the mask column (row) that
// ApplyMaskToAlpha gives it through the tiles, or -1 where no tile reaches. The tiles sit
// side by side without overlap, each starting at a mask fraction of 0.
void TileIndexTable(std::vector<int>& Table, int Size, int Cells, int TileSize, int Tiles) {
  Table.assign(static_cast<std::size_t>(Size), -1);
  const std::int64_t step = (static_cast<std::int64_t>(Cells) * 65536) / TileSize;
  for (int tile = 0; tile < Tiles; ++tile) {
    const std::int64_t first = static_cast<std::int64_t>(tile) * TileSize;
    if (first >= Size) break;
    const int last = static_cast<int>(std::min<std::int64_t>(Size, first + TileSize));
    std::int64_t f = 0;
    for (int i = static_cast<int>(first); i < last; ++i, f += step) Table[i] = static_cast<int>(f >> 16);
  }
}

bool Overlaps(const TFxPixelBlock& Rows, const TQelFxBitmap& Picture) {
  const TQelFxColor* first = std::min(Rows.Row(0), Rows.Row(Rows.Height - 1));
  const TQelFxColor* end = std::max(Rows.Row(0), Rows.Row(Rows.Height - 1)) + Rows.Width;
  const TQelFxColor* bits = Picture.Bits();
  return std::less<>()(first, bits + static_cast<std::size_t>(Picture.Width()) * Picture.Height()) &&
         std::less<>()(bits, end);
}

// Where the frame's rows go: drawing the work picture onto the canvas would only copy its
// rows into the canvas's own pixels, so they may be written there at once, saving a write
// and a read of a whole frame; otherwise into the work picture, which the driver then draws.
TFxPixelBlock FrameRows(TQelFxSlot& Slot) {
  TQelFxBitmap* work = Slot.WorkImage.get();
  TFxPixelBlock rows;
  if (Slot.Canvas && FxPlainDrawRows(*work, Slot.Canvas->Handle(), Slot.X, Slot.Y, rows) &&
      !Overlaps(rows, *Slot.SourceImage) && !Overlaps(rows, *Slot.DestImage)) {
    Slot.FrameOnCanvas = true;
    return rows;
  }
  return {work->Bits(), work->Width(), work->Width(), work->Height()};
}

// The same result as ComposeByDrawing plus the copy of the old picture, in one pass over
// the rows: new alpha from the mask (or kept), key colour cleared, old row copied into the
// frame row and the new row blended over it while both are in the cache.
void ComposeInOnePass(TQelFxSlot& Slot) {
  TQelFxBitmap* dest = Slot.DestImage;
  const TFxPixelBlock frame = FrameRows(Slot);
  const int res = LiveResolution(Slot);
  const int tiles = LiveTileCount(Slot);
  const int w = Slot.MaskWidth;
  const int h = Slot.MaskHeight;
  const int width = dest->Width();
  const int height = dest->Height();
  // Kept between ticks; the bands read the calling thread's tables through these references.
  static thread_local std::vector<int> colTable, rowTable;
  std::vector<int>& cols = colTable;
  std::vector<int>& rows = rowTable;
  TileIndexTable(cols, width, w, res * w, tiles);
  TileIndexTable(rows, height, h, res * h, tiles);
  // With one tile at full resolution the mask column is the pixel column.
  const bool identity = tiles == 1 && res == 1;
  const BYTE* mask = Slot.Mask.get();
  const TQelFxColor* src = Slot.SourceImage->Bits();
  TQelFxColor* dst = dest->Bits();
  const std::size_t rowBytes = sizeof(TQelFxColor) * static_cast<std::size_t>(width);
  // With one tile at full resolution a whole row is one call of the set's masked row.
  const TFxMaskBlendLine maskBlend = identity ? FxMaskBlendLineFor(FxBlendLine) : nullptr;
  // Rows are independent: each reads its own rows of the pictures and writes its own rows.
  FxForEachRowBand(height, width, kMinBandPixels, [&](int first, int last) {
    TFxEndPackedGuard endPacked;
    for (int y = first; y < last; ++y) {
      TQelFxColor* d = dst + static_cast<std::size_t>(y) * width;
      const TQelFxColor* s = src + static_cast<std::size_t>(y) * width;
      TQelFxColor* o = frame.Row(y);
      if (maskBlend && rows[y] >= 0) {
        maskBlend(d, mask + static_cast<std::size_t>(rows[y]) * w, s, o, width);
        continue;
      }
      if (rows[y] >= 0) {
        const BYTE* m = mask + static_cast<std::size_t>(rows[y]) * w;
        for (int x = 0; x < width; ++x) {
          const TQelFxColor c = d[x] & 0x00FFFFFFu;
          const TQelFxColor a = cols[x] >= 0 ? m[cols[x]] : d[x] >> 24;
          d[x] = c | (c == FxKeyColor ? 0u : a << 24);
        }
      } else {
        FxClearKeyAlpha(d, width, FxKeyColor);
      }
      std::memcpy(o, s, rowBytes);
      FxBlendLine(d, o, width);
    }
  });
  dest->SetAlphaBlend(true);
}

void ComposeMaskedFrame(TQelFxSlot& Slot) {
  if (FxSlotComposesInOnePass(Slot)) {
    ComposeInOnePass(Slot);
  } else {
    ComposeByDrawing(Slot);
  }
}

}  // namespace

void SetFxOnePassCompose(bool Enabled) { gOnePass = Enabled; }

bool FxSlotComposesInOnePass(const TQelFxSlot& Slot) {
  // SHIMMER_NO_SIMD asks for the plain routines everywhere.
  if (!gOnePass || FastPathsDisabled() || (Slot.Item && Slot.Item->Kind() != pkFade)) return false;
  const TQelFxBitmap* src = Slot.SourceImage;
  const TQelFxBitmap* dest = Slot.DestImage;
  // The source is copied plainly only with both flags clear; the pass assumes equal sizes.
  return !src->AlphaBlend() && !src->Transparent() && src->Width() == dest->Width() &&
         src->Height() == dest->Height();
}

void ApplyMaskToAlpha(TQelFxBitmap* Bitmap, int Left, int Top, int Width, int Height, const BYTE* Mask,
                      int MW, int MH) {
  if (MW <= 0 || MH <= 0 || Width <= 0 || Height <= 0) return;
  const std::int64_t right = std::min<std::int64_t>(static_cast<std::int64_t>(Left) + Width, Bitmap->Width());
  const std::int64_t bottom = std::min<std::int64_t>(static_cast<std::int64_t>(Top) + Height, Bitmap->Height());
  const int left = std::max(Left, 0);
  const int top = std::max(Top, 0);
  if (left >= right || top >= bottom) return;
  const std::int64_t fx0 = MulDiv(MW * (left - Left), 65535, Width);
  std::int64_t fy = MulDiv(MH * (top - Top), 65535, Height);
  const std::int64_t sx = (static_cast<std::int64_t>(MW) * 65536) / Width;
  const std::int64_t sy = (static_cast<std::int64_t>(MH) * 65536) / Height;
  for (int y = top; y < bottom; ++y, fy += sy) {
    const BYTE* row = Mask + (fy >> 16) * MW;
    TQelFxColor* p = Bitmap->GetScanLine(y);
    std::int64_t fx = fx0;
    for (int x = left; x < right; ++x, fx += sx) {
      p[x] = (p[x] & 0x00FFFFFFu) | (static_cast<TQelFxColor>(row[fx >> 16]) << 24);
    }
  }
}

void RotateFxMask(const BYTE* R, BYTE* Mask, int W, int H, TQelFxRotation Rotation) {
  for (int y = 0; y < H; ++y) {
    BYTE* out = Mask + static_cast<std::size_t>(y) * W;
    for (int x = 0; x < W; ++x) {
      switch (Rotation) {
        case krRotate90: out[x] = R[static_cast<std::size_t>(x) * H + (H - 1 - y)]; break;
        case krRotate180: out[x] = R[static_cast<std::size_t>(H - 1 - y) * W + (W - 1 - x)]; break;
        case krRotate270: out[x] = R[static_cast<std::size_t>(W - 1 - x) * H + y]; break;
        default: out[x] = R[static_cast<std::size_t>(y) * W + x]; break;
      }
    }
  }
}

std::ptrdiff_t FxGreyIndex(int W, int H, int X, int Y, TQelFxRotation Rotation) {
  switch (Rotation) {
    case krRotate90: return static_cast<std::ptrdiff_t>(X) * H + Y;
    case krRotate180: return static_cast<std::ptrdiff_t>(H - 1 - Y) * W + (W - 1 - X);
    case krRotate270: return static_cast<std::ptrdiff_t>(X) * H + (H - 1 - Y);
    default: return static_cast<std::ptrdiff_t>(Y) * W + X;
  }
}

BYTE FxGreyCell(const BYTE* G, int W, int H, int X, int Y, TQelFxRotation Rotation) {
  return G[FxGreyIndex(W, H, X, Y, Rotation)];
}

void DoFadeStep(TQelFxSlot& Slot, BYTE Percent) {
  const TQelFxMaskProc proc = FxMaskProc(Slot.Item->Proc());
  const int w = Slot.MaskWidth;
  const int h = Slot.MaskHeight;
  const TQelFxRotation rotation = Slot.Animation->Rotation();
  const std::size_t size = static_cast<std::size_t>(w) * h;
  if (rotation == krNone || !Slot.AuxMask) {
    std::memset(Slot.Mask.get(), 0, size);
    proc(Slot.Mask.get(), w, h, Percent);
  } else {
    std::memset(Slot.AuxMask.get(), 0, size);
    const bool turned = rotation == krRotate90 || rotation == krRotate270;
    proc(Slot.AuxMask.get(), turned ? h : w, turned ? w : h, Percent);
    RotateFxMask(Slot.AuxMask.get(), Slot.Mask.get(), w, h, rotation);
  }
  ComposeMaskedFrame(Slot);
}

void DoBitmapStep(TQelFxSlot& Slot, BYTE Percent) {
  const int w = Slot.MaskWidth;
  const int h = Slot.MaskHeight;
  const TQelFxRotation rotation = Slot.Animation->Rotation();
  const int shift = MulDiv(510, Percent, 100) - 255;
  const BYTE* grey = Slot.AuxMask.get();
  BYTE* mask = Slot.Mask.get();
  // A mask cell takes a quarter of a pixel's work: bands of four times as many cells.
  FxForEachRowBand(h, w, 4 * kMinBandPixels, [&](int first, int last) {
    for (int y = first; y < last; ++y) {
      // Along a row of the grid the grey map's index moves by a fixed step for every rotation.
      const std::ptrdiff_t start = FxGreyIndex(w, h, 0, y, rotation);
      const std::ptrdiff_t step = w > 1 ? FxGreyIndex(w, h, 1, y, rotation) - start : 0;
      BYTE* out = mask + static_cast<std::size_t>(y) * w;
      const BYTE* g = grey + start;
      if (step == 1) {
        // Unrotated rows run forwards through the map: a loop the compiler vectorises.
        for (int x = 0; x < w; ++x) out[x] = static_cast<BYTE>(std::clamp(g[x] + shift, 0, 255));
      } else {
        for (int x = 0; x < w; ++x) out[x] = static_cast<BYTE>(std::clamp(g[x * step] + shift, 0, 255));
      }
    }
  });
  ComposeMaskedFrame(Slot);
}

void DoManualStep(TQelFxSlot& Slot, BYTE Percent) {
  TQelFxBitmap* dest = Slot.DestImage;
  FxClearKeyAlpha(dest->Bits(), dest->Width() * dest->Height(), FxKeyColor);
  FxManualProc(Slot.Item->Proc())(Slot.WorkImage.get(), dest, Slot.Animation, Percent);
}

void DoSlideStep(TQelFxSlot& Slot, BYTE Percent) {
  TFxEndPackedGuard endPacked;
  const int w = Slot.MaskWidth;
  const int h = Slot.MaskHeight;
  const TQelFxRotation rotation = Slot.Animation->Rotation();
  const bool turned = rotation == krRotate90 || rotation == krRotate270;
  TQelFxSlideCell* cells = Slot.Cells.get();
  std::memset(static_cast<void*>(cells), 0, static_cast<std::size_t>(Slot.BufferSize));
  FxSlideProc(Slot.Item->Proc())(cells, turned ? h : w, turned ? w : h, Percent);

  TQelFxBitmap* dest = Slot.DestImage;
  TQelFxBitmap* work = Slot.WorkImage.get();
  const int res = LiveResolution(Slot);
  const int tiles = LiveTileCount(Slot);
  const int tw = work->Width() / tiles + 1;
  const int th = work->Height() / tiles + 1;
  const int destW = dest->Width(), destH = dest->Height();
  const int outW = std::min(destW, work->Width()), outH = std::min(destH, work->Height());
  for (int tx = 0; tx < tiles; ++tx) {
    for (int ty = 0; ty < tiles; ++ty) {
      for (int cx = 0; cx < w; ++cx) {
        for (int cy = 0; cy < h; ++cy) {
          const TQelFxSlideCell* rec;
          int sx, sy;
          switch (rotation) {
            case krRotate90:
              rec = &cells[static_cast<std::size_t>(w - 1 - cx) * h + cy];
              sx = w - 1 - rec->SourceY;
              sy = rec->SourceX;
              break;
            case krRotate180:
              rec = &cells[static_cast<std::size_t>(h - 1 - cy) * w + (w - 1 - cx)];
              sx = w - 1 - rec->SourceX;
              sy = h - 1 - rec->SourceY;
              break;
            case krRotate270:
              rec = &cells[static_cast<std::size_t>(cx) * h + (h - 1 - cy)];
              sx = rec->SourceY;
              sy = h - 1 - rec->SourceX;
              break;
            default:
              rec = &cells[static_cast<std::size_t>(cy) * w + cx];
              sx = rec->SourceX;
              sy = rec->SourceY;
              break;
          }
          const BYTE alpha = static_cast<BYTE>(rec->Alpha & 0xFF);
          if (alpha == 0) continue;  // a blend with opacity 0 changes nothing
          for (int px = res * cx; px <= res * (cx + 1); ++px) {
            const std::int64_t dx = static_cast<std::int64_t>(tx) * tw + px;
            const std::int64_t qx = static_cast<std::int64_t>(tx) * tw + static_cast<std::int64_t>(sx) * res + (px - res * cx);
            if (dx >= outW || qx < 0 || qx >= destW || qx < static_cast<std::int64_t>(tx) * tw ||
                qx > static_cast<std::int64_t>(tx + 1) * tw) {
              continue;
            }
            for (int py = res * cy; py <= res * (cy + 1); ++py) {
              const std::int64_t dy = static_cast<std::int64_t>(ty) * th + py;
              const std::int64_t qy = static_cast<std::int64_t>(ty) * th + static_cast<std::int64_t>(sy) * res + (py - res * cy);
              if (dy >= outH || qy < 0 || qy >= destH || qy < static_cast<std::int64_t>(ty) * th ||
                  qy > static_cast<std::int64_t>(ty + 1) * th) {
                continue;
              }
              const TQelFxColor s = *dest->GetPixelPtr(static_cast<int>(qx), static_cast<int>(qy));
              if ((s >> 24) == 0) continue;
              TQelFxColor* o = work->GetPixelPtr(static_cast<int>(dx), static_cast<int>(dy));
              *o = alpha == 255 ? s : FxBlendPixel((s & 0x00FFFFFFu) | (static_cast<TQelFxColor>(alpha) << 24), *o);
            }
          }
        }
      }
    }
  }
}
