// The offset-map effects: Interlace slides the new picture's rows in alternately from both
// sides; Corner slides it in from the top-left corner.
#include "pack/engine/QelFxEffectMath.h"
#include "pack/engine/QelFxEffectProcs.h"
#include "pack/engine/QelFxMaskDraw.h"

void FxInterlace(TQelFxSlideCell* Cells, int Width, int Height, BYTE Percent) {
  if (Percent == 0 || EmptyGrid(Width, Height)) return;
  const int offset = MulDiv(100 - Percent, Width, 100);
  for (int y = 0; y < Height; ++y) {
    // Sources off the picture are written as they are; the driver skips them.
    const int shift = (y % 2 != 0) ? -offset : offset;
    TQelFxSlideCell* row = Cells + static_cast<long>(y) * Width;
    for (int x = 0; x < Width; ++x) {
      row[x].Alpha = 255;
      row[x].SourceX = static_cast<std::int16_t>(x + shift);
      row[x].SourceY = static_cast<std::int16_t>(y);
    }
  }
}

void FxCorner(TQelFxSlideCell* Cells, int Width, int Height, BYTE Percent) {
  if (Percent == 0 || EmptyGrid(Width, Height)) return;
  const int c = MulDiv(Width - 1, Percent, 100), d = MulDiv(Height - 1, Percent, 100);
  for (int x = 0; x <= c; ++x)
    for (int y = 0; y <= d; ++y)
      SetSlideCell(Cells, Width, Height, x, y, Width - 1 - c + x, Height - 1 - d + y, 255);
}
