// Painting of the non-client area in the classic look: the frame, the caption with its icon,
// text and buttons (DrawCaption), the client and static edges and the scroll bars.
#include "platform/gdi/FramePaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/NcInternal.h"
#include "platform/user/NonClient.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

// Windows with a system menu show the window's small icon; tool windows and modal dialog
// frames show none.
bool ShowsIcon(const TWindow& w) {
  return (w.Style & WS_SYSMENU) && !(w.ExStyle & (WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME));
}

// The window system's own small icon (windows have no drawable icon of their own here): a
// little window with a title bar.
void DrawSmallIcon(HDC dc, const TRect& cell) {
  TRect body = Rect(cell.Left + 1, cell.Top + 2, cell.Right - 1, cell.Bottom - 2);
  FillColor(dc, body, GetSysColor(COLOR_WINDOWFRAME));
  InflateRect(body, -1, -1);
  FillColor(dc, body, GetSysColor(COLOR_WINDOW));
  FillColor(dc, Rect(body.Left, body.Top, body.Right, body.Top + 3), GetSysColor(COLOR_HIGHLIGHT));
}

void DrawButton(HDC dc, const TRect& r, UINT glyph, bool enabled, bool pressed) {
  if (r.IsEmpty()) return;
  RECT b = r;
  UINT state = glyph | (enabled ? 0u : UINT(DFCS_INACTIVE)) | (pressed ? UINT(DFCS_PUSHED) : 0u);
  DrawFrameControl(dc, &b, DFC_CAPTION, state);
}

// The client and static edges, below the caption and its line.
void PaintEdges(HDC dc, const TNcLayout& l, const TWindow& w) {
  RECT e = l.InFrame;
  if (!l.Caption.IsEmpty()) e.Top = std::min(l.Caption.Bottom + 1, e.Bottom);
  if (w.ExStyle & WS_EX_CLIENTEDGE) DrawEdge(dc, &e, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  if (w.ExStyle & WS_EX_STATICEDGE) DrawEdge(dc, &e, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

void PaintFrame(HDC dc, const TNcLayout& l, const TWindow& w) {
  RECT r = l.Outer;
  switch (l.Frame) {
    case nfThick:
    case nfDialog:
      FillSysColor(dc, r, COLOR_BTNFACE);
      DrawEdge(dc, &r, BDR_RAISEDOUTER, BF_RECT);
      InflateRect(r, -1, -1);
      DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
      break;
    case nfBorder:
      FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
      break;
    case nfNone:
      break;
  }
  PaintEdges(dc, l, w);
}

}  // namespace

namespace sk_user {

void DrawCaptionButtons(const TWindow& w, HDC dc, const TRect& rect) {
  TNcLayout l = NcLayoutOf(w);
  if (l.Caption.IsEmpty()) return;
  // The buttons keep their places from the caption's right end.
  int dx = rect.Right - l.Caption.Right, dy = rect.Top - l.Caption.Top;
  auto at = [&](TRect r) {
    if (!r.IsEmpty()) OffsetRect(r, dx, dy);
    return r;
  };
  LRESULT pressed = w.NonClient.Pressed;
  DrawButton(dc, at(l.Close), DFCS_CAPTIONCLOSE, !(w.Class && (w.Class->Info.style & CS_NOCLOSE)),
             pressed == HTCLOSE);
  DrawButton(dc, at(l.Max), (w.Style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX,
             l.MaxEnabled, pressed == HTMAXBUTTON);
  DrawButton(dc, at(l.Min), (w.Style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN,
             l.MinEnabled, pressed == HTMINBUTTON);
  DrawButton(dc, at(l.Help), DFCS_CAPTIONHELP, true, pressed == HTHELP);
}

void PaintNonClient(HWND hwnd, HDC dc) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !GdiFindDC(dc)) return;
  TNcLayout l = NcLayoutOf(*w);
  if (ClientInWindow(*w) == l.Outer) return;
  String text = GetWindowTextString(hwnd);
  if (!(w = FindWindowObject(hwnd))) return;
  int saved = SaveDC(dc);
  // A window procedure may keep a client area smaller than the default one (a border band of
  // its own); the band between the two takes the face colour.
  TRect client = ClientInWindow(*w);
  ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
  if (client != l.Client) FillSysColor(dc, l.Client, COLOR_BTNFACE);
  bool themed = PaintThemedFrame(hwnd, dc, l, text);
  if (!(w = FindWindowObject(hwnd))) {
    RestoreDC(dc, saved);
    return;
  }
  if (themed) {
    PaintEdges(dc, l, *w);
  } else {
    PaintFrame(dc, l, *w);
  }
  if (!themed && !l.Caption.IsEmpty()) {
    UINT flags = DC_ICON | DC_TEXT | DC_GRADIENT | DC_BUTTONS;
    if (w->NonClient.Active) flags |= DC_ACTIVE;
    if (l.SmallCaption) flags |= DC_SMALLCAP;
    DrawCaptionBar(dc, &l.Caption, text, flags);
    if (ShowsIcon(*w)) DrawSmallIcon(dc, CaptionIconCell(l.Caption));
    DrawCaptionButtons(*w, dc, l.Caption);
  }
  PaintScrollBar(dc, *w, SB_HORZ);
  PaintScrollBar(dc, *w, SB_VERT);
  if (!l.SizeBox.IsEmpty()) FillSysColor(dc, l.SizeBox, COLOR_BTNFACE);
  RestoreDC(dc, saved);
}

void RedrawFrame(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || ClientInWindow(*w) == Rect(0, 0, w->Rect.Width(), w->Rect.Height())) return;
  HDC dc = GetWindowDC(hwnd);
  PaintNonClient(hwnd, dc);
  ReleaseDC(hwnd, dc);
}

}  // namespace sk_user

BOOL DrawCaption(HWND hwnd, HDC dc, const RECT* rect, UINT flags) {
  if (!rect || !FindWindowObject(hwnd) || !GdiFindDC(dc)) return FALSE;
  String text = (flags & DC_TEXT) ? GetWindowTextString(hwnd) : String();
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  // Nothing lands outside rect, not even an icon wider than a small rect.
  int saved = SaveDC(dc);
  IntersectClipRect(dc, rect->Left, rect->Top, rect->Right, rect->Bottom);
  DrawCaptionBar(dc, rect, text, flags);
  if ((flags & DC_ICON) && ShowsIcon(*w)) DrawSmallIcon(dc, CaptionIconCell(*rect));
  if (flags & DC_BUTTONS) DrawCaptionButtons(*w, dc, *rect);
  RestoreDC(dc, saved);
  return TRUE;
}
