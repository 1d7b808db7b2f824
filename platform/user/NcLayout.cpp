// The non-client geometry of each style: frame widths from the system metrics, the caption
// and its buttons, client and static edges, and the scroll bars inside them.
#include "platform/user/NcLayout.h"

#include <algorithm>

#include "platform/gdi/SysMetrics.h"
#include "platform/themes/Themes.h"
#include "platform/user/NonClient.h"

namespace {

TNcFrame FrameOf(DWORD style, DWORD exStyle) {
  if (style & WS_THICKFRAME) return nfThick;
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return nfDialog;
  if (style & WS_BORDER) return nfBorder;
  return nfNone;
}

// Shrinks r by dx and dy on each side, never past empty.
void Shrink(TRect& r, int dx, int dy) {
  r.Left = std::min(r.Left + dx, r.Right);
  r.Right = std::max(r.Right - dx, r.Left);
  r.Top = std::min(r.Top + dy, r.Bottom);
  r.Bottom = std::max(r.Bottom - dy, r.Top);
}

TRect Moved(TRect r, int dx) {
  OffsetRect(r, dx, 0);
  return r;
}

// Whether frames are drawn with the visual theme (its WINDOW class may be used).
bool ThemedFrames() { return IsThemeActive() && (GetThemeAppProperties() & STAP_ALLOW_NONCLIENT); }

// The close button sits at the caption's right end; maximize and minimize follow to its left,
// the help button left of them (or in their place when the style has none). The themed
// buttons are 2 pixels narrower and closer together, and a themed help button shows only
// without the other two.
void PlaceButtons(TNcLayout& l, DWORD style, DWORD exStyle) {
  if (!(style & WS_SYSMENU) || l.Caption.IsEmpty()) return;
  const bool themed = ThemedFrames();
  const TRect& c = l.Caption;
  int bw = GetSystemMetrics(l.SmallCaption ? SM_CXSMSIZE : SM_CXSIZE);
  TRect bt = Rect(c.Right - bw + (themed ? 2 : 0), c.Top + 2, c.Right - 2, c.Bottom - 2);
  if (bt.IsEmpty() || bt.Left < c.Left) return;
  l.Close = bt;
  if (l.SmallCaption) return;
  bool boxes = (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) && !(themed && (exStyle & WS_EX_DLGMODALFRAME));
  int step = themed ? bw - 2 : bw;
  if (boxes) {
    l.Max = Moved(bt, -step);
    l.Min = Moved(bt, themed ? -2 * step : -(2 * bw - 2));
    l.MaxEnabled = style & WS_MAXIMIZEBOX;
    l.MinEnabled = style & WS_MINIMIZEBOX;
  }
  if ((exStyle & WS_EX_CONTEXTHELP) && !(themed && boxes)) l.Help = Moved(bt, boxes ? -3 * bw : -step);
  // Buttons that would leave the caption are left out.
  for (TRect* r : {&l.Max, &l.Min, &l.Help})
    if (r->Left < c.Left) *r = TRect();
}

}  // namespace

TNcLayout NcLayoutOf(DWORD style, DWORD exStyle, int width, int height) {
  TNcLayout l;
  l.Outer = Rect(0, 0, std::max(width, 0), std::max(height, 0));
  l.Frame = FrameOf(style, exStyle);
  TRect r = l.Outer;
  switch (l.Frame) {
    case nfThick: Shrink(r, GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME)); break;
    case nfDialog: Shrink(r, GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME)); break;
    case nfBorder: Shrink(r, GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER)); break;
    case nfNone: break;
  }
  l.InFrame = r;
  if ((style & WS_CAPTION) == WS_CAPTION) {
    l.SmallCaption = exStyle & WS_EX_TOOLWINDOW;
    int cy = GetSystemMetrics(l.SmallCaption ? SM_CYSMCAPTION : SM_CYCAPTION);
    int bottom = std::min(r.Top + cy, r.Bottom);
    // The line under the caption belongs to the frame.
    l.Caption = Rect(r.Left, r.Top, r.Right, std::max(bottom - 1, r.Top));
    r.Top = bottom;
    PlaceButtons(l, style, exStyle);
  }
  if (exStyle & WS_EX_CLIENTEDGE) Shrink(r, GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
  if (exStyle & WS_EX_STATICEDGE) Shrink(r, GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
  l.InEdges = r;
  int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
  // A bar is there only when the window has room for its width.
  bool v = (style & WS_VSCROLL) && r.Width() >= cx;
  bool h = (style & WS_HSCROLL) && r.Height() >= cy;
  if (v) l.VScroll = Rect(r.Right - cx, r.Top, r.Right, h ? r.Bottom - cy : r.Bottom);
  if (h) l.HScroll = Rect(r.Left, r.Bottom - cy, v ? r.Right - cx : r.Right, r.Bottom);
  if (v && h) l.SizeBox = Rect(r.Right - cx, r.Bottom - cy, r.Right, r.Bottom);
  if (v) r.Right -= cx;
  if (h) r.Bottom -= cy;
  l.Client = r;
  return l;
}

TNcLayout NcLayoutOf(const TWindow& w) {
  return NcLayoutOf(w.Style, w.ExStyle, w.Rect.Width(), w.Rect.Height());
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle) {
  if (!rect) return FALSE;
  // The insets do not depend on the size once the size has room for everything.
  constexpr int kRoomy = 10000;
  TNcLayout l = NcLayoutOf(style, exStyle, kRoomy, kRoomy);
  rect->Left -= l.Client.Left;
  rect->Top -= l.Client.Top;
  rect->Right += kRoomy - l.Client.Right;
  rect->Bottom += kRoomy - l.Client.Bottom;
  return TRUE;
}
