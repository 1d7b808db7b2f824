// Painting of a scroll bar in the classic look from what GetScrollBarInfo reports, the same
// way the control grabbers draw one: a checkered track, arrow buttons and a push-button thumb.
#include "platform/gdi/FramePaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/NcInternal.h"
#include "platform/user/ScrollBars.h"

namespace sk_user {
namespace {

UINT ArrowState(DWORD state) {
  UINT flags = 0;
  if (state & STATE_SYSTEM_UNAVAILABLE) flags |= DFCS_INACTIVE;
  if (state & STATE_SYSTEM_PRESSED) flags |= DFCS_PUSHED | DFCS_FLAT;
  return flags;
}

// The checkered track: face and highlight pixels alternating, as an 8 x 8 pattern brush (one
// fill instead of a pixel loop).
void FillTrack(HDC dc, const TRect& r) {
  auto pixel = [](COLORREF c) { return DWORD(GetRValue(c)) << 16 | DWORD(GetGValue(c)) << 8 | GetBValue(c); };
  DWORD face = pixel(GetSysColor(COLOR_BTNFACE)), light = pixel(GetSysColor(COLOR_BTNHIGHLIGHT));
  DWORD bits[64];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) bits[y * 8 + x] = ((x + y) % 2 == 0) ? light : face;
  HBITMAP pattern = CreateBitmap(8, 8, 1, 32, bits);
  HBRUSH brush = CreatePatternBrush(pattern);
  if (brush) {
    FillRect(dc, &r, brush);
  } else {
    FillSysColor(dc, r, COLOR_BTNFACE);
    DitherRect(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT));
  }
  DeleteObject(brush);
  DeleteObject(pattern);
}

// A span along the bar (from, to measured from its start) as a rectangle.
TRect Span(const TRect& b, bool vertical, int from, int to) {
  return vertical ? Rect(b.Left, b.Top + from, b.Right, b.Top + to)
                  : Rect(b.Left + from, b.Top, b.Left + to, b.Bottom);
}

}  // namespace

void PaintScrollBar(HDC dc, const TWindow& w, int bar) {
  const HWND hwnd = w.Handle;
  SCROLLBARINFO info;
  LONG id = bar == SB_HORZ ? OBJID_HSCROLL : bar == SB_VERT ? OBJID_VSCROLL : OBJID_CLIENT;
  RECT outer;
  if (!GetScrollBarInfo(hwnd, id, &info) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) ||
      !GetWindowRect(hwnd, &outer))
    return;
  bool vertical = bar == SB_CTL ? (w.Style & SBS_VERT) != 0 : bar == SB_VERT;
  TRect b = info.rcScrollBar;
  OffsetRect(b, -outer.Left, -outer.Top);
  const int length = vertical ? b.Height() : b.Width();
  const int arrow = info.dxyLineButton;
  FillTrack(dc, b);
  const bool thumb = !(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) && !(info.rgstate[3] & STATE_SYSTEM_INVISIBLE);
  if (info.rgstate[2] & STATE_SYSTEM_PRESSED)
    FillSysColor(dc, Span(b, vertical, arrow, info.xyThumbTop), COLOR_3DDKSHADOW);
  if (info.rgstate[4] & STATE_SYSTEM_PRESSED)
    FillSysColor(dc, Span(b, vertical, thumb ? info.xyThumbBottom : arrow, length - arrow), COLOR_3DDKSHADOW);
  RECT first = Span(b, vertical, 0, arrow), last = Span(b, vertical, length - arrow, length);
  DrawFrameControl(dc, &first, DFC_SCROLL, (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | ArrowState(info.rgstate[1]));
  DrawFrameControl(dc, &last, DFC_SCROLL, (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | ArrowState(info.rgstate[5]));
  if (thumb) {
    RECT t = Span(b, vertical, info.xyThumbTop, info.xyThumbBottom);
    DrawFrameControl(dc, &t, DFC_BUTTON, DFCS_BUTTONPUSH);
  }
}

}  // namespace sk_user
