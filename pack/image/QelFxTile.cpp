// Tile and TileClip: the source rectangle repeated one to one over a destination, column by
// column and top to bottom within a column, the last column and row cut from the tile's
// top-left part.
#include <algorithm>
#include <cstdint>

#include "pack/image/QelFxDrawCore.h"

namespace {

// Calls DrawTile(cell, source) for every tile cell of DstRect; Touches(cell) decides whether
// a tile is drawn.
template <class TDrawTile, class TTouches>
void ForEachTile(const TRect& DstRect, const TRect& SrcRect, TTouches Touches, TDrawTile DrawTile) {
  if (!FxSpansFit(SrcRect) || !FxSpansFit(DstRect) || DstRect.IsEmpty()) return;
  const int tw = SrcRect.Width(), th = SrcRect.Height();
  if (tw <= 0 || th <= 0) return;
  const int columns = DstRect.Width() / tw + (DstRect.Width() % tw ? 1 : 0);
  const int rows = DstRect.Height() / th + (DstRect.Height() % th ? 1 : 0);
  for (std::int64_t i = 0; i <= columns; ++i) {
    for (std::int64_t j = 0; j <= rows; ++j) {
      // In 64 bits: a tile past the last one may lie beyond the integer range.
      const std::int64_t left = DstRect.Left + i * tw, top = DstRect.Top + j * th;
      if (left >= DstRect.Right || top >= DstRect.Bottom) break;
      const TRect cell = Rect(int(left), int(top), int(std::min<std::int64_t>(left + tw, DstRect.Right)),
                              int(std::min<std::int64_t>(top + th, DstRect.Bottom)));
      if (!Touches(cell)) continue;
      const bool cut = cell.Width() < tw || cell.Height() < th;
      const TRect source = cut ? Bounds(SrcRect.Left, SrcRect.Top, cell.Width(), cell.Height()) : SrcRect;
      DrawTile(cell, source);
    }
  }
}

auto AllTiles() {
  return [](const TRect&) { return true; };
}

// An empty clip lets every tile through; otherwise the tiles that meet it, drawn whole.
auto TilesTouching(const TRect& DstClip) {
  return [DstClip](const TRect& cell) {
    TRect meet;
    return DstClip.Width() <= 0 || DstClip.Height() <= 0 || IntersectRect(meet, cell, DstClip);
  };
}

}  // namespace

void TQelFxBitmap::Tile(HDC ADC, const TRect& DstRect, const TRect& SrcRect) {
  const TFxDrawTarget target = FxResolveDrawTarget(ADC);
  ForEachTile(DstRect, SrcRect, AllTiles(), [&](const TRect& cell, const TRect& source) {
    FxDrawToTarget(*this, target, cell, source);
  });
}

void TQelFxBitmap::Tile(TQelFxBitmap* Bitmap, const TRect& DstRect, const TRect& SrcRect) {
  ForEachTile(DstRect, SrcRect, AllTiles(),
              [&](const TRect& cell, const TRect& source) { Draw(Bitmap, cell, source); });
}

void TQelFxBitmap::TileClip(HDC ADC, const TRect& DstRect, const TRect& DstClip, const TRect& SrcRect) {
  ForEachTile(DstRect, SrcRect, TilesTouching(DstClip),
              [&](const TRect& cell, const TRect& source) { Draw(ADC, cell, source); });
}

void TQelFxBitmap::TileClip(TQelFxBitmap* Bitmap, const TRect& DstRect, const TRect& DstClip,
                            const TRect& SrcRect) {
  ForEachTile(DstRect, SrcRect, TilesTouching(DstClip),
              [&](const TRect& cell, const TRect& source) { Draw(Bitmap, cell, source); });
}
