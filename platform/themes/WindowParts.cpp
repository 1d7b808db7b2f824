// The WINDOW class: caption bands, frame borders and caption buttons.
#include "platform/gdi/FramePaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/themes/ThemeGlyphs.h"
#include "platform/themes/ThemePaint.h"
#include "platform/themes/ThemeParts.h"
#include "platform/themes/ThemeRender.h"

namespace {

// A band in a vertical gradient with a one-pixel outline on top and at the sides (the client
// area or the frame continues below it) and a faint highlight under the top outline.
void PaintCaption(HDC dc, const TRect& r, const TPartColors& c) {
  GradientRect(dc, r, c.Fill, c.FillEnd);
  FillColor(dc, {r.Left + 1, r.Top + 1, r.Right - 1, r.Top + 2}, MixColor(c.Fill, RGB(255, 255, 255), 0.18f));
  FillColor(dc, {r.Left, r.Top, r.Right, r.Top + 1}, c.Border);
  FillColor(dc, {r.Left, r.Top, r.Left + 1, r.Bottom}, c.Border);
  FillColor(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, c.Border);
}

// Frame borders are face-coloured with the window's outline on their outer side; the bottom
// border also reaches the outer right edge, so it closes the outline there.
void PaintFrame(HDC dc, int part, const TRect& r, const TPartColors& c) {
  FillColor(dc, r, c.Fill);
  const bool left = part == WP_FRAMELEFT || part == WP_SMALLFRAMELEFT;
  const bool right = part == WP_FRAMERIGHT || part == WP_SMALLFRAMERIGHT;
  if (left) FillColor(dc, {r.Left, r.Top, r.Left + 1, r.Bottom}, c.Border);
  if (right || !left) FillColor(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, c.Border);
  if (!left && !right) FillColor(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, c.Border);
}

TCaptionGlyph GlyphOf(int part) {
  switch (part) {
    case WP_MINBUTTON: return TCaptionGlyph::Minimize;
    case WP_MAXBUTTON: return TCaptionGlyph::Maximize;
    case WP_RESTOREBUTTON: return TCaptionGlyph::Restore;
    case WP_HELPBUTTON: return TCaptionGlyph::Help;
    default: return TCaptionGlyph::Close;
  }
}

// Flat squares over the caption: the glyph alone, a light veil when hot or pushed, red behind
// the close cross. On a light background (an inactive caption) glyph and veil turn dark.
void PaintCaptionButton(HDC dc, int part, int state, const TRect& r, const TPartColors& c) {
  const COLORREF under = PeekPixel(dc, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  const bool light = under != CLR_INVALID && Luminance(under) > 160;
  const bool close = part == WP_CLOSEBUTTON || part == WP_SMALLCLOSEBUTTON;
  const bool red = close && (state == CBS_HOT || state == CBS_PUSHED);
  COLORREF glyph = c.Glyph, fill = c.Fill;
  if (light && !red) {
    glyph = RGB(32, 32, 32);
    fill = RGB(0, 0, 0);
  }
  if (c.HasFill) BlendRect(dc, r, fill, light && !red ? c.FillOpacity * 0.5f : c.FillOpacity);
  DrawCaptionGlyph(dc, r, GlyphOf(part), glyph, c.GlyphOpacity);
}

}  // namespace

void PaintWindowPart(HDC dc, int part, int state, const TRect& r, const TPartColors& c) {
  switch (part) {
    case WP_CAPTION:
    case WP_SMALLCAPTION:
      PaintCaption(dc, r, c);
      break;
    case WP_FRAMELEFT: case WP_FRAMERIGHT: case WP_FRAMEBOTTOM:
    case WP_SMALLFRAMELEFT: case WP_SMALLFRAMERIGHT: case WP_SMALLFRAMEBOTTOM:
      PaintFrame(dc, part, r, c);
      break;
    case WP_DIALOG:
      FillColor(dc, r, c.Fill);
      break;
    default:
      PaintCaptionButton(dc, part, state, r, c);
      break;
  }
}
