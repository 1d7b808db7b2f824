// WM_NCHITTEST's default answer: which part of the window's frame lies under a screen point.
#include "platform/gdi/SysMetrics.h"
#include "platform/user/NcInternal.h"
#include "platform/user/NonClient.h"

using namespace sk_user;

namespace {

// The sizing border: the corners take the caption's height plus the frame along each edge.
LRESULT SizingBorder(const TNcLayout& l, TPoint p) {
  int cornerX = GetSystemMetrics(SM_CXSIZE) + GetSystemMetrics(SM_CXFRAME);
  int cornerY = GetSystemMetrics(SM_CYSIZE) + GetSystemMetrics(SM_CYFRAME);
  // Layout coordinates start at the window's outer corner, so the left and top tests need no
  // offset. Where the corners of a small window overlap, left wins over right and top over bottom.
  bool left = p.X < cornerX, right = p.X >= l.Outer.Right - cornerX;
  bool top = p.Y < cornerY, bottom = p.Y >= l.Outer.Bottom - cornerY;
  if (p.Y < l.InFrame.Top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
  if (p.Y >= l.InFrame.Bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
  if (p.X < l.InFrame.Left) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
  // The caller passes only points outside InFrame, so after the three tests above just the right
  // edge remains.
  return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
}

LRESULT CaptionPart(const TWindow& w, const TNcLayout& l, TPoint p) {
  if (PtInRect(l.Close, p)) return HTCLOSE;
  if (PtInRect(l.Max, p)) return HTMAXBUTTON;
  if (PtInRect(l.Min, p)) return HTMINBUTTON;
  if (PtInRect(l.Help, p)) return HTHELP;
  if ((w.Style & WS_SYSMENU) && !l.SmallCaption && PtInRect(CaptionIconCell(l.Caption), p))
    return HTSYSMENU;
  return HTCAPTION;
}

}  // namespace

namespace sk_user {

LRESULT NcHitTest(HWND hwnd, TPoint screen) {
  TWindow* w = FindWindowObject(hwnd);
  RECT outer;
  if (!w || !GetWindowRect(hwnd, &outer)) return HTNOWHERE;
  // From screen to window coordinates, which the layout uses: with outer.Left at 100, a screen X
  // of 130 becomes 30.
  TPoint p = {screen.X - outer.Left, screen.Y - outer.Top};
  TNcLayout l = NcLayoutOf(*w);
  if (!PtInRect(l.Outer, p)) return HTNOWHERE;
  if (PtInRect(l.Client, p)) return HTCLIENT;
  // From here on the point is inside the frame but outside the client area.
  if (!PtInRect(l.InFrame, p)) return l.Frame == nfThick ? SizingBorder(l, p) : HTBORDER;
  TRect captionBand = l.Caption;
  // An empty caption must stay empty: one more row could turn a zero-height band into a hit.
  if (!captionBand.IsEmpty()) ++captionBand.Bottom;  // with the line under it
  if (PtInRect(captionBand, p)) return CaptionPart(*w, l, p);
  if (PtInRect(l.VScroll, p)) return HTVSCROLL;
  if (PtInRect(l.HScroll, p)) return HTHSCROLL;
  // NcButtonDown sizes from HTGROWBOX as from the bottom right corner, so only a thick frame
  // reports it.
  if (PtInRect(l.SizeBox, p)) return l.Frame == nfThick ? HTGROWBOX : HTBORDER;
  return HTBORDER;
}

}  // namespace sk_user
