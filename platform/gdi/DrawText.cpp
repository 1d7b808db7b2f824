// DrawTextW: the layout of TextLayout.cpp measured with the DC's font, drawn run by run.
#include "platform/gdi/FontObject.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/PixelPaint.h"
#include "platform/gdi/TextDraw.h"
#include "platform/base/Utf8.h"

// Lays out text with the DC's font, then either reports its size or draws it. LayoutText gets its
// measurements through a TTextMeasurer and returns positioned runs and mnemonic underlines, which
// are painted in that order. The result is the layout height, or 0 without a DC, font or
// rectangle.
int DrawTextW(HDC hdc, const String& text, int count, RECT* rect, UINT format) {
  TDcObject* dc = GdiFindDC(hdc);
  TFontObject* font = dc ? DCFont(*dc) : nullptr;
  if (!font || !rect) return 0;
  const TFontInstance& inst = *font->Instance;
  const TEXTMETRIC& tm = inst.Metrics();
  TTextMeasurer measurer;
  measurer.Advances = [&inst](std::u32string_view s, std::vector<int>& out) { inst.Advances(s, out); };
  measurer.LineHeight = tm.tmHeight;
  measurer.ExternalLeading = tm.tmExternalLeading;
  measurer.AveCharWidth = tm.tmAveCharWidth;
  const TTextLayout layout = LayoutText(Utf8ToCodePoints(text, count), format, *rect, measurer);
  // Measuring returns before the DC is touched; the rectangle keeps its left and top.
  if (format & DT_CALCRECT) {
    rect->Right = layout.Bounds.Right;
    rect->Bottom = layout.Bounds.Bottom;
    return layout.Height;
  }

  // Runs are drawn from their cell's top-left whatever alignment the DC has.
  const UINT oldAlign = SetTextAlign(hdc, TA_LEFT | TA_TOP);
  const UINT clipOption = (format & DT_NOCLIP) ? 0u : UINT(ETO_CLIPPED);
  if (layout.ShowText)
    for (const TTextRun& run : layout.Runs)
      DrawCodePoints(hdc, run.X, run.Y, clipOption, rect,
                     std::u32string_view(layout.Text).substr(run.Start, run.Length), nullptr);
  // Tested apart from ShowText, so underlines can be drawn even when the runs are not.
  if (!layout.Mnemonics.empty()) {
    if (TSurface* surface = DCSurface(*dc)) {
      TGdiRegion clip = DCEffectiveClip(*dc);
      // DT_NOCLIP lifts the limit of the rectangle, but the DC's own clip still holds.
      if (clipOption) clip.IntersectRect(LogicalToSurface(*dc, *rect));
      const TFontLines& lines = inst.Lines();
      for (const TTextMnemonic& m : layout.Mnemonics) {
        // The baseline is m.Y plus the ascent: with m.Y 10, ascent 12, offset 2 and thickness 1,
        // the line fills from 24 up to 25, before conversion to surface coordinates.
        const TRect r = LogicalToSurface(*dc, TRect{m.X, m.Y + tm.tmAscent + lines.UnderlineOffset,
                                                    m.X + m.Width,
                                                    m.Y + tm.tmAscent + lines.UnderlineOffset +
                                                        lines.UnderlineThickness});
        PaintSolid(*surface, clip, r, dc->State.TextColor);
      }
    }
  }
  SetTextAlign(hdc, oldAlign);
  return layout.Height;
}

int DrawText(HDC dc, const String& text, int count, RECT* rect, UINT format) {
  return DrawTextW(dc, text, count, rect, format);
}
