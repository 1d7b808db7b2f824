// The frame and caption of captioned windows when a visual theme is on: the WINDOW theme
// class's frame parts, caption and caption buttons, laid out as the form grabber lays its
// themed frame, so that a capture looks like the screen in this look too.
#include "platform/gdi/FramePaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/themes/ThemeDraw.h"
#include "platform/user/NcInternal.h"
#include "platform/user/NonClient.h"

namespace sk_user {
namespace {

// Closes the theme data on every way out.
class TThemeHandle {
 public:
  explicit TThemeHandle(HWND hwnd) : FTheme(OpenThemeData(hwnd, "WINDOW")) {}
  ~TThemeHandle() {
    if (FTheme) CloseThemeData(FTheme);
  }
  TThemeHandle(const TThemeHandle&) = delete;
  TThemeHandle& operator=(const TThemeHandle&) = delete;
  HTHEME Get() const { return FTheme; }

 private:
  HTHEME FTheme;
};

TRect Moved(TRect r, int dx) {
  OffsetRect(r, dx, 0);
  return r;
}

void DrawCaptionText(HTHEME theme, HDC dc, int part, int state, const String& text, bool small, const RECT& t) {
  if (text.empty()) return;
  NONCLIENTMETRICS ncm;
  ncm.cbSize = sizeof ncm;
  SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  HFONT font = CreateFontIndirect(small ? &ncm.lfSmCaptionFont : &ncm.lfCaptionFont);
  int saved = SaveDC(dc);
  if (font) SelectObject(dc, font);
  SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
  SetBkMode(dc, TRANSPARENT);
  RECT r = t;
  DrawThemeText(theme, dc, part, state, text, -1, DT_SINGLELINE, 1, &r);
  DrawTextW(dc, text, -1, &r, DT_SINGLELINE);
  RestoreDC(dc, saved);
  if (font) DeleteObject(font);
}

}  // namespace

bool PaintThemedFrame(HWND hwnd, HDC dc, const TNcLayout& l, const String& text) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || l.Caption.IsEmpty()) return false;
  TThemeHandle theme(hwnd);
  if (!theme.Get()) return false;
  const bool active = w->NonClient.Active, small = l.SmallCaption;
  const bool dialog = w->ExStyle & WS_EX_DLGMODALFRAME;
  const LRESULT pressed = w->NonClient.Pressed;
  const TRect f = l.Outer;
  // The inner rectangle below the caption band; the right and bottom borders are as wide as
  // the left one.
  const int border = l.InFrame.Left;
  const TRect cl = Rect(f.Left + border, l.Caption.Bottom + 1, f.Right - border, f.Bottom - border);
  FillSysColor(dc, f, COLOR_BTNFACE);
  const int frameState = active ? FS_ACTIVE : FS_INACTIVE;
  const RECT parts[] = {Rect(f.Left, f.Top, f.Right, cl.Top), Rect(f.Left, cl.Top, cl.Left, cl.Bottom),
                        Rect(cl.Right, cl.Top, f.Right, cl.Bottom), Rect(cl.Left, cl.Bottom, f.Right, f.Bottom)};
  const int ids[] = {small ? WP_SMALLCAPTION : WP_CAPTION, small ? WP_SMALLFRAMELEFT : WP_FRAMELEFT,
                     small ? WP_SMALLFRAMERIGHT : WP_FRAMERIGHT, small ? WP_SMALLFRAMEBOTTOM : WP_FRAMEBOTTOM};
  for (int i = 0; i < 4; ++i)
    DrawThemeBackground(theme.Get(), dc, ids[i], i == 0 ? (active ? CS_ACTIVE : CS_INACTIVE) : frameState, &parts[i], nullptr);
  int bw = GetSystemMetrics(small ? SM_CXSMSIZE : SM_CXSIZE);
  TRect bt = Rect(cl.Right - bw, border, cl.Right, cl.Top - 1);
  InflateRect(bt, -2, -2);
  bw -= 2;
  const int captionPart = small ? WP_SMALLCAPTION : WP_CAPTION;
  const int captionState = active ? CS_ACTIVE : CS_INACTIVE;
  bool closeDrawn = false, iconDrawn = false;
  if (w->Style & WS_SYSMENU) {
    if (!dialog && !small) {
      RECT icon = Rect(cl.Left + 1, cl.Left + 4, cl.Left + 17, cl.Left + 20);
      DrawCaption(hwnd, dc, &icon, DC_ACTIVE | DC_ICON);
      iconDrawn = true;
    }
    if (!(w = FindWindowObject(hwnd))) return true;
    DrawThemeBackground(theme.Get(), dc, small ? WP_SMALLCLOSEBUTTON : WP_CLOSEBUTTON,
                        pressed == HTCLOSE ? CBS_PUSHED : CBS_NORMAL, &bt, nullptr);
    closeDrawn = true;
  }
  RECT t = small ? Rect(cl.Left, cl.Left + 2, f.Right, cl.Top) : Rect(cl.Left, cl.Left + 4, f.Right, cl.Top);
  if (!small) OffsetRect(t, iconDrawn && closeDrawn ? 22 : 4, 0);
  DrawCaptionText(theme.Get(), dc, captionPart, captionState, text, small, t);
  bool boxes = !small && !dialog && (w->Style & WS_SYSMENU) && (w->Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  if (boxes) {
    bool zoomed = w->Style & WS_MAXIMIZE;
    RECT max = Moved(bt, -bw), min = Moved(bt, -2 * bw);
    int maxState = !(w->Style & WS_MAXIMIZEBOX) ? MAXBS_DISABLED : pressed == HTMAXBUTTON ? MAXBS_PUSHED : MAXBS_NORMAL;
    int minState = !(w->Style & WS_MINIMIZEBOX) ? MINBS_DISABLED : pressed == HTMINBUTTON ? MINBS_PUSHED : MINBS_NORMAL;
    DrawThemeBackground(theme.Get(), dc, zoomed ? WP_RESTOREBUTTON : WP_MAXBUTTON, maxState, &max, nullptr);
    DrawThemeBackground(theme.Get(), dc, (w->Style & WS_MINIMIZE) ? WP_RESTOREBUTTON : WP_MINBUTTON, minState, &min, nullptr);
  }
  if ((w->ExStyle & WS_EX_CONTEXTHELP) && closeDrawn && !boxes && !small) {
    RECT help = Moved(bt, -bw);
    DrawThemeBackground(theme.Get(), dc, WP_HELPBUTTON, pressed == HTHELP ? HBS_PUSHED : HBS_NORMAL, &help, nullptr);
  }
  return true;
}

}  // namespace sk_user
