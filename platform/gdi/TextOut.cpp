// Text output onto a DC: alignment, background, shaping, glyphs and the underline and
// strike-out lines.
#include <algorithm>
#include <cstdint>

#include "platform/gdi/FontObject.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/PixelPaint.h"
#include "platform/gdi/TextDraw.h"
#include "platform/base/Utf8.h"

namespace {

// Draws a run of text onto the surface of a DC. TextOut goes through ExtTextOut, which decodes the
// string for DrawCodePoints; there PlaceRun shapes the text, the alignment is turned into a left
// edge and a baseline, and background, glyphs and lines are painted in that order, each over the
// one before. Alignment and current position live in the DC's state, so SetTextAlign affects later
// calls, and with TA_UPDATECP one call can continue where the last one ended.
struct TRunGlyphs {
  std::vector<TPlacedGlyph> Glyphs;
  int Width = 0;
};

// Shapes the run; with explicit advances, every cluster starts where dx puts it.
TRunGlyphs PlaceRun(const TFontInstance& font, std::u32string_view text, const int* dx) {
  TRunGlyphs run;
  run.Width = font.Shape(text, run.Glyphs);
  if (!dx) return run;
  std::vector<int> adv;
  font.Advances(text, adv);
  // Positions from the caller's advances are kept within the layer's coordinate range.
  const auto clamp = [](std::int64_t v) { return std::clamp<std::int64_t>(v, -GdiCoordLimit, GdiCoordLimit); };
  // Running sums: entry i is where code point i starts and the last entry is the whole width, so
  // dx must hold a value for each code point. With font advances 5, 6 and dx 10, 10 the second
  // cluster moves from 5 to 10, and a glyph at X 6 goes to 11.
  std::vector<std::int64_t> natural(text.size() + 1, 0), wanted(text.size() + 1, 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    natural[i + 1] = natural[i] + adv[i];
    wanted[i + 1] = clamp(wanted[i] + dx[i]);
  }
  // A glyph keeps its offset inside its cluster; the cluster moves to its wanted position.
  for (TPlacedGlyph& g : run.Glyphs) {
    const std::size_t cluster = std::min<std::size_t>(g.Cluster, text.size() - 1);
    g.X = int(clamp(g.X + wanted[cluster] - natural[cluster]));
  }
  run.Width = int(wanted[text.size()]);
  return run;
}

}  // namespace

UINT SetTextAlign(HDC hdc, UINT align) {
  TDcObject* dc = GdiFindDC(hdc);
  if (!dc) return GDI_ERROR;
  const UINT old = dc->State.TextAlign;
  dc->State.TextAlign = align;
  return old;
}

UINT GetTextAlign(HDC hdc) {
  TDcObject* dc = GdiFindDC(hdc);
  return dc ? dc->State.TextAlign : GDI_ERROR;
}

BOOL DrawCodePoints(HDC hdc, int x, int y, UINT options, const RECT* rect,
                    std::u32string_view codes, const int* dx) {
  TDcObject* dc = GdiFindDC(hdc);
  if (!dc) return FALSE;
  TFontObject* font = DCFont(*dc);
  if (!font) return FALSE;
  TSurface* surface = DCSurface(*dc);
  if (!surface) return TRUE;  // nothing to draw on
  const TDcState& st = dc->State;
  const TEXTMETRIC& tm = font->Instance->Metrics();
  const TRunGlyphs run = PlaceRun(*font->Instance, codes, dx);

  const UINT align = st.TextAlign;
  // Copied before the current position moves on, so this run still starts at the old one.
  TPoint ref = (align & TA_UPDATECP) ? st.CurrentPos : TPoint{x, y};
  if (align & TA_UPDATECP) {
    // TA_CENTER contains the TA_RIGHT bit, so it serves as the mask here and has to be compared
    // whole before TA_RIGHT is tested below. Centred text leaves the position alone.
    const int h = align & TA_CENTER;
    TPoint& pos = dc->State.CurrentPos;
    if (h == TA_LEFT) pos.X = ClampCoord(std::int64_t(pos.X) + run.Width);
    else if (h == TA_RIGHT) pos.X = ClampCoord(std::int64_t(pos.X) - run.Width);
  }
  // The current position above stays in logical coordinates; from here on everything is in surface
  // coordinates.
  ref = LogicalToSurface(*dc, ref);
  int left = ref.X;
  if ((align & TA_CENTER) == TA_CENTER) left -= run.Width / 2;
  else if (align & TA_RIGHT) left -= run.Width;
  // By default the point is the top of the cell. With ascent 11, descent 3 and a point at 20 the
  // baseline is 31; TA_BASELINE gives 20 and TA_BOTTOM 17. TA_BASELINE contains the TA_BOTTOM bit
  // and is therefore tested first.
  int baseline = ref.Y + tm.tmAscent;
  if ((align & TA_BASELINE) == TA_BASELINE) baseline = ref.Y;
  else if (align & TA_BOTTOM) baseline = ref.Y - tm.tmDescent;

  TGdiRegion clip = DCEffectiveClip(*dc);
  if (rect && (options & ETO_OPAQUE)) PaintSolid(*surface, clip, LogicalToSurface(*dc, *rect), st.BkColor);
  if (rect && (options & ETO_CLIPPED)) clip.IntersectRect(LogicalToSurface(*dc, *rect));
  // An opaque rectangle takes the place of the text's own background. A clip narrowed by
  // ETO_CLIPPED limits this fill as well as the glyphs and lines.
  if (!(rect && (options & ETO_OPAQUE)) && st.BkMode == OPAQUE)
    PaintSolid(*surface, clip, {left, baseline - tm.tmAscent, left + run.Width, baseline + tm.tmDescent},
               st.BkColor);

  for (const TPlacedGlyph& g : run.Glyphs) {
    const TGlyphBitmap& bmp = font->Instance->Glyph(g.Glyph);
    // The bitmap's Top counts upwards from the baseline and is subtracted, while the glyph's own Y
    // offset counts downwards.
    PaintCoverage(*surface, clip, left + g.X + bmp.Left, baseline + g.Y - bmp.Top, bmp, st.TextColor);
  }
  const TFontLines& lines = font->Instance->Lines();
  // The lines span the run's width, which follows dx, so gaps widened by the caller are underlined
  // too.
  if (font->Log.lfUnderline) {
    const int top = baseline + lines.UnderlineOffset;
    PaintSolid(*surface, clip, {left, top, left + run.Width, top + lines.UnderlineThickness}, st.TextColor);
  }
  if (font->Log.lfStrikeOut) {
    const int top = baseline + lines.StrikeOffset;
    PaintSolid(*surface, clip, {left, top, left + run.Width, top + lines.StrikeThickness}, st.TextColor);
  }
  return TRUE;
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const String& text,
                int count, const int* dx) {
  // Since the text is decoded here, dx is indexed by code point, not by byte.
  return DrawCodePoints(dc, x, y, options, rect, Utf8ToCodePoints(text, count), dx);
}

BOOL TextOut(HDC dc, int x, int y, const String& text, int count) {
  return ExtTextOut(dc, x, y, 0, nullptr, text, count, nullptr);
}
