// Pens and brushes: creation, GetObject descriptions, and brushes as pattern tiles.
#include <algorithm>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiBlit.h"

namespace {

// 8x8 hatch masks, one byte per row, bit 7 leftmost.
constexpr BYTE HatchRows[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
    {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

// Shared end of the pen calls. The mask drops the cap, join and type bits, and widths of zero or
// less become 1.
HPEN AddPen(int style, int width, COLORREF color) {
  if ((style & PS_STYLE_MASK) > PS_ALTERNATE) return 0;
  auto pen = std::make_unique<TPenObject>();
  pen->Style = style & PS_STYLE_MASK;
  pen->Width = std::clamp(width, 1, GdiCoordLimit);
  // Clearing the top byte also keeps a caller's colour from equalling CLR_INVALID, which marks the
  // stock DC pen.
  pen->Color = color & 0xFFFFFF;
  return HPEN(GdiAddObject(std::move(pen)));
}

}  // namespace

// Without a buffer the result is the size needed; a buffer that is too small gets nothing, not a
// partial copy.
int TPenObject::Describe(int size, void* buffer) const {
  if (!buffer) return int(sizeof(LOGPEN));
  if (size < int(sizeof(LOGPEN))) return 0;
  LOGPEN pen{UINT(Style), {Width, 0}, Color};
  std::memcpy(buffer, &pen, sizeof pen);
  return int(sizeof pen);
}

int TBrushObject::Describe(int size, void* buffer) const {
  if (!buffer) return int(sizeof(LOGBRUSH));
  if (size < int(sizeof(LOGBRUSH))) return 0;
  // For a pattern brush Hatch holds the bitmap's handle value, so lbHatch reports the bitmap it
  // was made from.
  LOGBRUSH brush{Style, Color, ULONG_PTR(Hatch)};
  std::memcpy(buffer, &brush, sizeof brush);
  return int(sizeof brush);
}

HPEN CreatePen(int style, int width, COLORREF color) { return AddPen(style, width, color); }

HPEN CreatePenIndirect(const LOGPEN* pen) {
  return pen ? AddPen(int(pen->lopnStyle), pen->lopnWidth.X, pen->lopnColor) : 0;
}

// End caps, joins and user styles are not drawn: a geometric pen is a wide solid (or styled
// cosmetic) pen.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD, const DWORD*) {
  if (!brush || (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL)) return 0;
  // A null brush makes the whole pen invisible, whatever line style was asked for.
  int basic = brush->lbStyle == BS_NULL ? PS_NULL : int(style & PS_STYLE_MASK);
  return AddPen(basic, int(width), brush->lbColor);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto brush = std::make_unique<TBrushObject>();
  brush->Color = color & 0xFFFFFF;
  return HBRUSH(GdiAddObject(std::move(brush)));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  // This check keeps Hatch within the six rows of HatchRows, which MakePatternTile indexes without
  // a test of its own.
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return 0;
  auto brush = std::make_unique<TBrushObject>();
  brush->Style = BS_HATCHED;
  brush->Hatch = hatch;
  brush->Color = color & 0xFFFFFF;
  return HBRUSH(GdiAddObject(std::move(brush)));
}

HBRUSH CreatePatternBrush(HBITMAP bmp) {
  auto* b = GdiFind<TBitmapObject>(bmp);
  if (!b) return 0;
  auto brush = std::make_unique<TBrushObject>();
  brush->Style = BS_PATTERN;
  // Kept for Describe only; painting reads Pattern, so it does not depend on this handle staying
  // valid.
  brush->Hatch = int(bmp.Value);
  brush->PatternStorage = b->Storage;
  brush->Pattern = b->Surface;
  // The copied surface still points at the bitmap's pixels. It must be turned to the brush's own
  // storage, because InUse does not look at brushes and the bitmap can be deleted while the brush
  // lives.
  brush->Pattern.Bits = brush->PatternStorage.data();
  return HBRUSH(GdiAddObject(std::move(brush)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return 0;
  switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_HATCHED: return CreateHatchBrush(int(brush->lbHatch), brush->lbColor);
    case BS_PATTERN:
    // For pattern styles lbHatch carries a bitmap handle instead of a hatch number.
    case BS_PATTERN8X8: return CreatePatternBrush(HBITMAP(std::uint32_t(brush->lbHatch)));
    case BS_NULL: {
      auto b = std::make_unique<TBrushObject>();
      b->Style = BS_NULL;
      return HBRUSH(GdiAddObject(std::move(b)));
    }
    default: return 0;
  }
}

// Turns a brush into values in dst's pixel format, using the DC's current colours, so a tile is
// out of date once those colours or the brush origin change. False means there is nothing to
// paint.
bool MakePatternTile(const TBrushObject& brush, TDcObject& dc, const TSurface& dst, TPatternTile& tile) {
  // The brush origin is shifted by the surface offset, so the pattern is anchored in surface
  // coordinates.
  tile.Origin = {dc.State.BrushOrg.X + dc.SurfaceOffset.X, dc.State.BrushOrg.Y + dc.SurfaceOffset.Y};
  switch (brush.Style) {
    case BS_NULL: return false;
    case BS_SOLID:
      tile.Values.assign(1, ColorToSurfaceValue(dst, brush.UseDCColor ? dc.State.DCBrushColor : brush.Color));
      return true;
    case BS_HATCHED: {
      DWORD fore = ColorToSurfaceValue(dst, brush.Color), back = ColorToSurfaceValue(dst, dc.State.BkColor);
      tile.Width = tile.Height = 8;
      tile.Values.resize(64);
      bool transparent = dc.State.BkMode == TRANSPARENT;
      // Clear is filled only in transparent mode, where it marks the pixels between the hatch
      // lines.
      if (transparent) tile.Clear.resize(64);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          // Bit 7 is column 0: a row of 0x40 shifted by 7 gives 0 at x = 0, and shifted by 6 gives
          // 1 at x = 1.
          bool line = (HatchRows[brush.Hatch][y] >> (7 - x)) & 1;
          tile.Values[std::size_t(y * 8 + x)] = line ? fore : back;
          if (transparent) tile.Clear[std::size_t(y * 8 + x)] = !line;
        }
      return true;
    }
    default: {  // pattern bitmap
      const TSurface& p = brush.Pattern;
      // A monochrome bitmap without a colour table has no colours of its own: 1 bits take the DC's
      // background colour and 0 bits its text colour. With a table, the table decides.
      bool monoDevice = p.IsMono() && p.ColorTable.empty();
      tile.Width = p.Width;
      tile.Height = p.Height;
      tile.Values.resize(std::size_t(p.Width) * std::size_t(p.Height));
      for (int y = 0; y < p.Height; ++y)
        for (int x = 0; x < p.Width; ++x) {
          DWORD v = SurfaceRead(p, x, y);
          COLORREF c = monoDevice ? (v ? dc.State.BkColor : dc.State.TextColor) : SurfaceValueToColor(p, v);
          DWORD out = ColorToSurfaceValue(dst, c);
          tile.Values[std::size_t(y) * std::size_t(p.Width) + std::size_t(x)] = out;
        }
      return true;
    }
  }
}
