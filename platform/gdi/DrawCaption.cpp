// The caption bar: background, gradient and caption text.
#include <cstdint>

#include "platform/gdi/FramePaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"

namespace {


// Paints a caption bar in two stages: the background, as a gradient or one solid colour, then the
// text if it is asked for and not empty. Gradient colours are interpolated per channel, so one
// going from 0 to 200 over 5 columns is 50 at column 1. A width of one or less yields the first
// colour, which avoids dividing by zero.
COLORREF Between(COLORREF a, COLORREF b, std::int64_t i, std::int64_t n) {
  if (n <= 1) return a;
  const auto mix = [&](int ca, int cb) { return BYTE(ca + (cb - ca) * i / (n - 1)); };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
             mix(GetBValue(a), GetBValue(b)));
}

}  // namespace

TRect CaptionIconCell(const RECT& rect) {
  const int icon = GetSystemMetrics(SM_CXSMICON);
  return Bounds(rect.Left + 2, rect.Top + (rect.Height() - icon) / 2, icon, icon);
}

BOOL DrawCaptionBar(HDC dc, const RECT* rect, const String& text, UINT flags) {
  if (!rect || GetObjectType(dc) == 0) return FALSE;
  const bool active = flags & DC_ACTIVE;
  const COLORREF from = GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  const COLORREF to = GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
  const TRect r = ClampedRect(*rect);
  if (flags & DC_GRADIENT) {
    const TRect v = VisiblePart(dc, r);
    // Columns are limited to the visible part, but the colour still counts from r.Left, so a
    // partial repaint matches the full gradient.
    for (int x = v.Left; x < v.Right; ++x)
      FillColor(dc, {x, r.Top, x + 1, r.Bottom}, Between(from, to, x - r.Left, r.Width()));
  } else {
    FillColor(dc, r, from);
  }
  if (!(flags & DC_TEXT) || text.empty()) return TRUE;

  NONCLIENTMETRICS ncm;
  ncm.cbSize = sizeof ncm;
  SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  const HFONT font = CreateFontIndirect((flags & DC_SMALLCAP) ? &ncm.lfSmCaptionFont : &ncm.lfCaptionFont);
  const int saved = SaveDC(dc);
  if (font) SelectObject(dc, font);
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  SetBkMode(dc, TRANSPARENT);
  RECT t = r;
  // With a 16-pixel icon the text starts 20 pixels in, two past the cell CaptionIconCell gives.
  t.Left += (flags & DC_ICON) ? 2 + GetSystemMetrics(SM_CXSMICON) + 2 : 2;
  t.Right -= 2;
  DrawTextW(dc, text, -1, &t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
  // Restoring first deselects the font, which must not be deleted while a DC holds it.
  RestoreDC(dc, saved);
  if (font) DeleteObject(font);
  return TRUE;
}
