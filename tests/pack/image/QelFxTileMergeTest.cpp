// Tile, TileClip, MergeDraw and DrawGraphic.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "pack/image/FxTestPictures.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/IcoCodec.h"
#include "platform/vcl/Icon.h"
#include "platform/vcl/PngImage.h"

namespace {

// The tiles start at 1, 4 and 7 on each axis, and the destination ends at 8, so the last column
// and row are one pixel wide.
TEST(QelFxTile, SevenBySevenOfAThreeByThreeTileCutsTheLastColumnAndRow) {
  TQelFxBitmap src, dst;
  src.SetSize(5, 5);
  FillPattern(src);
  dst.SetSize(9, 9);
  dst.Clear(0x0);
  src.Tile(&dst, Rect(1, 1, 8, 8), Rect(1, 1, 4, 4));
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      const bool inside = x >= 1 && x < 8 && y >= 1 && y < 8;
      // Maps a destination pixel back to its source pixel, whose colour encodes its position as y
      // << 8 | x. For (5, 2) the source is x = 1 + 4 % 3 = 2 and y = 1 + 1 % 3 = 2, giving
      // 0xFF000202. Outside the rectangle the cleared 0 must remain.
      const TQelFxColor want = inside ? 0xFF000000u | TQelFxColor((1 + (y - 1) % 3) << 8 | (1 + (x - 1) % 3)) : 0;
      ASSERT_EQ(want, dst.GetPixel(x, y)) << x << "," << y;
    }
}

// Unlike the bitmap overload, drawing on a device context goes through its coordinate mapping.
TEST(QelFxTile, DeviceContextTilesTakeTheWindowOriginAndTheSourcesMode) {
  TQelFxBitmap src, dst;
  src.SetSize(2, 2);
  src.Clear(0xFF112233);
  src.SetPixel(1, 1, FxKeyColor);
  src.SetTransparent(true);
  dst.SetSize(5, 3);
  dst.Clear(0x0);
  // Logical x 1 becomes pixel 0, so the rectangle from 1 to 6 covers the whole width of 5.
  SetWindowOrgEx(dst.DC(), 1, 0, nullptr);
  src.Tile(dst.DC(), Rect(1, 0, 6, 3), Rect(0, 0, 2, 2));
  // The key pixel sits at (1, 1) of each tile. Tiles start at pixels 0, 2 and 4, so it falls on x
  // 1 and 3; the third tile is cut before its own, and so is the second row of tiles. With the
  // source transparent these pixels keep the 0 under them.
  const int keyed[][2] = {{1, 1}, {3, 1}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      bool key = false;
      for (auto& k : keyed) key |= k[0] == x && k[1] == y;
      EXPECT_EQ(key ? 0u : 0xFF112233u, dst.GetPixel(x, y)) << x << "," << y;
    }
}

TEST(QelFxTile, EmptySourceOrDestinationDrawsNothing) {
  TQelFxBitmap src, dst;
  src.SetSize(3, 3);
  FillPattern(src);
  dst.SetSize(4, 4);
  dst.Clear(7);
  // No width, no height, and inverted edges. A tile size of zero or less could never advance
  // across the destination, so it has to be caught before any stepping.
  for (const TRect& s : {Rect(0, 0, 0, 3), Rect(0, 0, 3, 0), Rect(2, 2, 1, 1)}) {
    src.Tile(&dst, Rect(0, 0, 4, 4), s);
    src.TileClip(&dst, Rect(0, 0, 4, 4), TRect{}, s);
  }
  // An inverted destination counts as empty too.
  src.Tile(&dst, Rect(4, 4, 0, 0), Rect(0, 0, 3, 3));
  for (int i = 0; i < 16; ++i) ASSERT_EQ(7u, dst.Bits()[i]);
}

TEST(QelFxTile, RectanglesAtTheIntegerLimitsDrawSafely) {
  TQelFxBitmap src, dst;
  src.SetSize(3, 3);
  FillPattern(src);
  dst.SetSize(4, 4);
  dst.Clear(7);
  // The width, INT32_MAX - INT32_MIN, is 2^32 - 1 and does not fit in an int; cut to 32 bits it
  // would read as -1.
  const TRect all = Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  src.Tile(&dst, all, Rect(0, 0, 3, 3));
  src.Tile(&dst, Rect(0, 0, 4, 4), all);
  src.Draw(&dst, all, Rect(0, 0, 3, 3));
  src.Draw(dst.DC(), all, Rect(0, 0, 3, 3));
  for (int i = 0; i < 16; ++i) ASSERT_EQ(7u, dst.Bits()[i]);  // spans too wide: nothing drawn
  // Tiles running up to the largest coordinate end there without wrapping round.
  src.Tile(&dst, Rect(INT32_MAX - 5, -1, INT32_MAX, 6), Rect(0, 0, 3, 3));
  // Tiles start at INT32_MAX - 5 and INT32_MAX - 2, and another step of 3 would pass the largest
  // int. A wrapped coordinate could land in the bitmap and change its 7s.
  for (int i = 0; i < 16; ++i) ASSERT_EQ(7u, dst.Bits()[i]);
  // Tiles start at -1 and 2, so pixel (0, 0) shows the source's (1, 1) and pixel (2, 2) begins the
  // next tile.
  src.Tile(&dst, Rect(-1, -1, 5, 5), Rect(0, 0, 3, 3));
  EXPECT_EQ(src.GetPixel(1, 1), dst.GetPixel(0, 0));
  EXPECT_EQ(src.GetPixel(0, 0), dst.GetPixel(2, 2));
}

// The clip selects tiles and does not cut them. A tile that meets it is drawn whole, limited only
// by the destination rectangle, so more than the clip may be painted.
TEST(QelFxTile, TileClipDrawsOnlyTheWholeTilesThatMeetTheClip) {
  TQelFxBitmap src, tiled, clipped;
  src.SetSize(3, 3);
  FillPattern(src);
  tiled.SetSize(7, 7);
  clipped.SetSize(7, 7);
  src.Tile(&tiled, Rect(0, 0, 7, 7), Rect(0, 0, 3, 3));
  // An empty clip means no clip: the zero-width rectangle must give the same picture as Tile.
  src.TileClip(&clipped, Rect(0, 0, 7, 7), Rect(0, 0, 0, 5), Rect(0, 0, 3, 3));  // empty clip
  for (int i = 0; i < 49; ++i) ASSERT_EQ(tiled.Bits()[i], clipped.Bits()[i]);

  struct { TRect clip; TRect drawn; } cases[] = {
      {Rect(4, 4, 5, 5), Rect(3, 3, 6, 6)},  // inside one tile: that tile, whole
      {Rect(2, 0, 4, 1), Rect(0, 0, 6, 3)},  // across two tiles of the top row
      {Rect(6, 6, 9, 9), Rect(6, 6, 7, 7)},  // the cut corner tile
  };
  for (auto& c : cases) {
    // The pattern's pixels are opaque and so never 0, which makes 0 a clear mark for pixels not
    // drawn.
    clipped.Clear(0);
    src.TileClip(&clipped, Rect(0, 0, 7, 7), c.clip, Rect(0, 0, 3, 3));
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x)
        ASSERT_EQ(c.drawn.Contains({x, y}) ? tiled.GetPixel(x, y) : 0u, clipped.GetPixel(x, y))
            << c.clip.Left << "," << c.clip.Top << " at " << x << "," << y;
    // The device-context overload draws the same tiles.
    TQelFxBitmap viaDC;
    viaDC.SetSize(7, 7);
    src.TileClip(viaDC.DC(), Rect(0, 0, 7, 7), c.clip, Rect(0, 0, 3, 3));
    // This bitmap was sized but not cleared, so the comparison also relies on a new bitmap
    // starting at 0.
    for (int i = 0; i < 49; ++i) ASSERT_EQ(clipped.Bits()[i], viaDC.Bits()[i]);
  }
}

// The roles are the reverse of drawing: the destination's own pixels are the foreground and the
// source goes behind them. Alpha 0 takes the source pixel, alpha 255 stays, and alpha 0x64 is
// blended.
TEST(QelFxMerge, SourceShowsThroughBySeeThroughDestinationPixels) {
  TQelFxBitmap src, dst;
  src.SetSize(4, 4);
  FillPattern(src);
  dst.SetSize(3, 1);
  dst.SetPixel(0, 0, 0x00FFFFFF);
  dst.SetPixel(1, 0, 0xFFFFFFFF);
  dst.SetPixel(2, 0, 0x64FFFFFF);
  // Destination x 0 to 2 meets source x 1 to 3 in row 2.
  dst.MergeDraw(&src, 0, 0, Rect(1, 2, 4, 3));
  EXPECT_EQ(src.GetPixel(1, 2), dst.GetPixel(0, 0));
  EXPECT_EQ(0xFFFFFFFFu, dst.GetPixel(1, 0));
  EXPECT_EQ(FxBlendPixel(0x64FFFFFF, src.GetPixel(3, 2)), dst.GetPixel(2, 0));
}

TEST(QelFxMerge, NegativeSourceEdgesMoveTheDestinationAndOutsidePixelsAreSkipped) {
  TQelFxBitmap src, dst;
  src.SetSize(3, 3);
  FillPattern(src);
  dst.SetSize(4, 4);
  // Alpha 0 everywhere, so each pixel reached becomes the source pixel itself.
  dst.Clear(0);
  // Left -1 becomes 0 with X moved right by 1; Right is clamped to the source's width.
  dst.MergeDraw(&src, 2, -1, Rect(-1, 0, 9, 3));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // After the shift X is 3, so only column 3 is hit. With Y at -1, source rows 1 and 2 land on
      // rows 0 and 1, and source row 0 falls above the bitmap.
      const int sx = x - 3, sy = y + 1;
      const bool hit = sx >= 0 && sx < 3 && sy < 3;
      ASSERT_EQ(hit ? src.GetPixel(sx, sy) : 0u, dst.GetPixel(x, y)) << x << "," << y;
    }
  dst.MergeDraw(&src, -10, 0, Rect(0, 0, 3, 3));  // wholly outside: nothing, no fault
  // A null source must return quietly.
  dst.MergeDraw(nullptr, 0, 0, Rect(0, 0, 3, 3));
}

TEST(QelFxMerge, DrawGraphicKeepsPixelsUnderMagenta) {
  TQelFxBitmap b;
  b.SetSize(4, 3);
  b.Clear(0x80102030);
  TSolidGraphic magenta(2, 2, clFuchsia);
  // The graphic is stretched over the whole bitmap, and every pixel it paints is magenta, which
  // counts as see-through here.
  b.DrawGraphic(&magenta, Rect(0, 0, 4, 3));
  for (int i = 0; i < 12; ++i) ASSERT_EQ(0x80102030u, b.Bits()[i]);

  TSolidGraphic red(1, 1, clRed);
  // The rectangle runs past the bottom edge, so only rows 1 and 2 can receive it.
  b.DrawGraphic(&red, Rect(1, 1, 3, 5));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool drawn = x >= 1 && x < 3 && y >= 1;
      // Platform fills write alpha 0, and DrawGraphic leaves the alpha as it finds it.
      ASSERT_EQ(drawn ? 0x00FF0000u : 0x80102030u, b.GetPixel(x, y)) << x << "," << y;
    }
}

TEST(QelFxMerge, DrawGraphicKeysIconsButKeepsEveryPixelOfPictures) {
  // Over 0x80102030: the icon is drawn and keyed, so its opaque magenta and its clear pixel
  // leave the pixel under them; the PNG gives its magenta, and its half-transparent red is
  // blended over the pixel under it as on a canvas.
  const std::vector<std::uint32_t> iconPixels{0xFFFF00FF, 0x0000FF00, 0xFF0000FF};
  const std::vector<std::uint32_t> pngPixels{0xFFFF00FF, 0x80FF0000, 0x0000FF00};
  TIcon icon;
  // An icon is loaded from file bytes, so the pixels are first written out as an ICO and read
  // back.
  TBytesStream ico(WriteIco({TDib::FromBgra(3, 1, iconPixels.data())}));
  icon.LoadFromStream(&ico);
  TPngImage png;
  png.Pixels() = TDib::FromBgra(3, 1, pngPixels.data());
  struct {
    const char* Name;
    TGraphic* Graphic;
    std::vector<std::uint32_t> Want;
  } cases[] = {
      {"icon", &icon, {0x80102030, 0x80102030, 0xFF0000FF}},
      {"png", &png, {0xFFFF00FF, 0xBF881018, 0x80102030}},
  };
  for (const auto& c : cases) {
    TQelFxBitmap b;
    b.SetSize(3, 1);
    // A fresh background for each graphic, so neither result depends on the other.
    b.Clear(0x80102030);
    b.DrawGraphic(c.Graphic, Rect(0, 0, 3, 1));
    EXPECT_EQ(std::vector<std::uint32_t>(b.Bits(), b.Bits() + 3), c.Want) << c.Name;
  }
}

}  // namespace
