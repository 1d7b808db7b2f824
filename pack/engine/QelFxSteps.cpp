// The per-frame steps: masks from pkFade procedures and from the grey map, manual frames, and
// the composition of a masked frame.
#include "pack/engine/QelFxSteps.h"

#include <algorithm>
#include <array>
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

// What the row bands of the one-pass compose read and write. (Handed over by value: the
// pixel stores could otherwise alias what a lambda captured by reference, and every value
// would be read again after each store.)
struct TComposeRows {
  TQelFxColor* Dest;           // the new picture, its alpha set here
  const TQelFxColor* Source;   // the old picture
  TFxPixelBlock Frame;
  const BYTE* Mask;
  int MaskWidth;
  const int* Cols;             // mask column of each pixel column, -1 outside every tile
  const int* Rows;             // the same for the rows
  int Width;
  TFxMaskBlendLine MaskBlend;  // the whole row in one call, with one tile at full resolution
};

void ComposeRowBand(const TComposeRows J, int First, int Last) {
  TFxEndPackedGuard endPacked;
  const std::size_t rowBytes = sizeof(TQelFxColor) * static_cast<std::size_t>(J.Width);
  for (int y = First; y < Last; ++y) {
    TQelFxColor* d = J.Dest + static_cast<std::size_t>(y) * J.Width;
    const TQelFxColor* s = J.Source + static_cast<std::size_t>(y) * J.Width;
    TQelFxColor* o = J.Frame.Row(y);
    const int maskRow = J.Rows[y];
    if (J.MaskBlend && maskRow >= 0) {
      J.MaskBlend(d, J.Mask + static_cast<std::size_t>(maskRow) * J.MaskWidth, s, o, J.Width);
      continue;
    }
    if (maskRow >= 0) {
      const BYTE* m = J.Mask + static_cast<std::size_t>(maskRow) * J.MaskWidth;
      for (int x = 0; x < J.Width; ++x) {
        const TQelFxColor c = d[x] & 0x00FFFFFFu;
        const TQelFxColor a = J.Cols[x] >= 0 ? m[J.Cols[x]] : d[x] >> 24;
        d[x] = c | (c == FxKeyColor ? 0u : a << 24);
      }
    } else {
      FxClearKeyAlpha(d, J.Width, FxKeyColor);
    }
    std::memcpy(o, s, rowBytes);
    FxBlendLine(d, o, J.Width);
  }
}

// The same result as ComposeByDrawing plus the copy of the old picture, in one pass over
// the rows: new alpha from the mask (or kept), key colour cleared, old row copied into the
// frame row and the new row blended over it while both are in the cache.
void ComposeInOnePass(TQelFxSlot& Slot) {
  TQelFxBitmap* dest = Slot.DestImage;
  const int res = LiveResolution(Slot);
  const int tiles = LiveTileCount(Slot);
  const int w = Slot.MaskWidth;
  const int h = Slot.MaskHeight;
  const int width = dest->Width();
  const int height = dest->Height();
  static thread_local std::vector<int> cols, rows;  // kept between ticks
  TileIndexTable(cols, width, w, res * w, tiles);
  TileIndexTable(rows, height, h, res * h, tiles);
  // With one tile at full resolution the mask column is the pixel column.
  const bool identity = tiles == 1 && res == 1;
  const TComposeRows job{dest->Bits(), Slot.SourceImage->Bits(), FrameRows(Slot), Slot.Mask.get(), w, cols.data(),
                         rows.data(), width, identity ? FxMaskBlendLineFor(FxBlendLine) : nullptr};
  // Rows are independent: each reads its own rows of the pictures and writes its own rows.
  FxForEachRowBand(height, width, kMinBandPixels, [job](int first, int last) { ComposeRowBand(job, first, last); });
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

// SHIMMER_NO_SIMD asks for the plain routines everywhere.
bool FxFastStepsEnabled() { return gOnePass && !FastPathsDisabled(); }

bool FxSlotComposesInOnePass(const TQelFxSlot& Slot) {
  if (!FxFastStepsEnabled() || (Slot.Item && Slot.Item->Kind() != pkFade)) return false;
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

namespace {

// Mask rows First .. Last - 1 of the bitmap animation: each cell's grey level through Level.
// (The values come as parameters: byte stores may alias anything a lambda captured by
// reference, which would keep the compiler from vectorising.)
template <class TLevel>
void GreyRowsToMask(const BYTE* Grey, BYTE* Mask, int W, int H, TQelFxRotation Rotation, TLevel Level, int First,
                    int Last) {
  for (int y = First; y < Last; ++y) {
    // Along a row of the grid the grey map's index moves by a fixed step for every rotation.
    const std::ptrdiff_t start = FxGreyIndex(W, H, 0, y, Rotation);
    const std::ptrdiff_t step = W > 1 ? FxGreyIndex(W, H, 1, y, Rotation) - start : 0;
    BYTE* out = Mask + static_cast<std::size_t>(y) * W;
    const BYTE* g = Grey + start;
    if (step == 1) {
      // Unrotated rows run forwards through the map: a loop the compiler vectorises.
      for (int x = 0; x < W; ++x) out[x] = Level(g[x]);
    } else {
      for (int x = 0; x < W; ++x) out[x] = Level(g[x * step]);
    }
  }
}

template <class TLevel>
void GreyMapToMask(TQelFxSlot& Slot, TLevel Level) {
  const int w = Slot.MaskWidth;
  const int h = Slot.MaskHeight;
  const TQelFxRotation rotation = Slot.Animation->Rotation();
  const BYTE* grey = Slot.AuxMask.get();
  BYTE* mask = Slot.Mask.get();
  // A mask cell takes a quarter of a pixel's work: bands of four times as many cells.
  FxForEachRowBand(h, w, 4 * kMinBandPixels,
                   [=](int first, int last) { GreyRowsToMask(grey, mask, w, h, rotation, Level, first, last); });
}

}  // namespace

void FxSoftGreyLevels(BYTE* Levels, BYTE Percent, int Softness, bool Invert) {
  // The ramp spans (100 + Softness) percent of the grey range; the shift carries it from
  // just below the darkest level to just above the brightest.
  const int span = 100 + Softness;
  const int shift = MulDiv(255 * (100 + span), Percent, 10000) - 255;
  for (int g = 0; g < 256; ++g) {
    const int level = Invert ? 255 - g : g;
    Levels[g] = static_cast<BYTE>(std::clamp((level + shift) * 100 / span, 0, 255));
  }
}

void DoBitmapStep(TQelFxSlot& Slot, BYTE Percent) {
  const TQelFxAnimationRec& animation = *Slot.Animation;
  if (animation.Softness() == 0 && !animation.Invert()) {
    const int shift = MulDiv(510, Percent, 100) - 255;
    GreyMapToMask(Slot, [shift](BYTE g) { return static_cast<BYTE>(std::clamp(g + shift, 0, 255)); });
  } else {
    std::array<BYTE, 256> levels;
    FxSoftGreyLevels(levels.data(), Percent, animation.Softness(), animation.Invert());
    GreyMapToMask(Slot, [levels](BYTE g) { return levels[g]; });
  }
  ComposeMaskedFrame(Slot);
}

void DoManualStep(TQelFxSlot& Slot, BYTE Percent) {
  TQelFxBitmap* dest = Slot.DestImage;
  FxClearKeyAlpha(dest->Bits(), dest->Width() * dest->Height(), FxKeyColor);
  FxManualProc(Slot.Item->Proc())(Slot.WorkImage.get(), dest, Slot.Animation, Percent);
}
