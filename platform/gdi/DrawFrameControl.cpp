// DrawFrameControl: the dispatch by control type, button faces and centred glyphs.
#include <algorithm>

#include "platform/gdi/FrameControls.h"
#include "platform/gdi/FramePaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/SysColors.h"

// Draws the standard control parts: DrawFrameControl checks its arguments, clamps the rectangle
// and picks a painter by type and state. A push button's face comes from DrawEdge, which also
// shrinks r to the area inside the border. That inner rectangle is what gets dithered and what the
// caller may receive back.
void DrawButtonFace(HDC dc, TRect& r, UINT state) {
  UINT flags = BF_RECT | BF_MIDDLE | BF_ADJUST | BF_SOFT;
  if (state & DFCS_FLAT) flags |= BF_FLAT;
  // RingColors tests BF_MONO before BF_FLAT, so mono wins when both are set.
  if (state & DFCS_MONO) flags |= BF_MONO;
  const bool down = state & (DFCS_PUSHED | DFCS_CHECKED);
  // A flat button shows no depth when pressed; the glyph moving tells it apart.
  DrawEdge(dc, &r, down && !(state & (DFCS_FLAT | DFCS_MONO)) ? EDGE_SUNKEN : EDGE_RAISED, flags);
  if ((state & DFCS_CHECKED) && !(state & DFCS_PUSHED)) {
    // A latched button: its face is dithered with the highlight colour.
    DitherRect(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT));
  }
}

void DrawGlyph(HDC dc, const TRect& r, const char* const* rows, int count, UINT state, int scale) {
  const TSize size = MaskSize(rows, count, scale);
  // Integer halves: a 7-pixel mask in a 16-pixel width starts 4 pixels in and leaves 5 on the
  // right.
  int x = r.Left + (r.Width() - size.cx) / 2;
  int y = r.Top + (r.Height() - size.cy) / 2;
  if (state & DFCS_PUSHED) {
    ++x;
    ++y;
  }
  if (state & DFCS_INACTIVE) {
    // The highlight copy goes first, so the shadow copy one pixel up and left covers it where they
    // overlap and the glyph looks engraved.
    PaintMask(dc, x + 1, y + 1, rows, count, GetSysColor(COLOR_BTNHIGHLIGHT), scale);
    PaintMask(dc, x, y, rows, count, GetSysColor(COLOR_BTNSHADOW), scale);
  } else {
    PaintMask(dc, x, y, rows, count, GetSysColor(COLOR_BTNTEXT), scale);
  }
}

BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state) {
  if (!rect || GetObjectType(dc) == 0) return FALSE;
  TRect r = ClampedRect(*rect);
  switch (type) {
    case DFC_BUTTON:
      if (state & DFCS_BUTTONPUSH) {
        DrawButtonFace(dc, r, state);
        // The caller's rectangle changes in this case alone; the other painters work on the copy.
        if (state & DFCS_ADJUSTRECT) *rect = r;
      } else if (state & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) {
        DrawRadioButton(dc, r, state);
      } else {
        DrawCheckBox(dc, r, state);
      }
      return TRUE;
    case DFC_CAPTION:
      DrawCaptionButton(dc, r, state);
      return TRUE;
    case DFC_SCROLL:
      return DrawScrollPart(dc, r, state);
    case DFC_MENU:
      return DrawMenuGlyph(dc, r, state);
    default:
      return FALSE;
  }
}
