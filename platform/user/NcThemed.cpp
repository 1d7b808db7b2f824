// The frame and caption of captioned windows when a visual theme is on: the WINDOW theme
// class's frame parts, caption and caption buttons (where the layout puts them), as the form
// grabber draws its themed frame, so that a capture looks like the screen in this look too.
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
  // the left one. The bottom part runs the whole width, corners included, as in captures.
  const int border = l.InFrame.Left;
  const TRect cl = Rect(f.Left + border, l.Caption.Bottom + 1, f.Right - border, f.Bottom - border);
  FillSysColor(dc, f, COLOR_BTNFACE);
  const int captionPart = small ? WP_SMALLCAPTION : WP_CAPTION;
  const int captionState = active ? CS_ACTIVE : CS_INACTIVE;
  const int frameState = active ? FS_ACTIVE : FS_INACTIVE;
  const RECT parts[] = {Rect(f.Left, f.Top, f.Right, cl.Top), Rect(f.Left, cl.Top, cl.Left, cl.Bottom),
                        Rect(cl.Right, cl.Top, f.Right, cl.Bottom), Rect(f.Left, cl.Bottom, f.Right, f.Bottom)};
  const int ids[] = {captionPart, small ? WP_SMALLFRAMELEFT : WP_FRAMELEFT,
                     small ? WP_SMALLFRAMERIGHT : WP_FRAMERIGHT, small ? WP_SMALLFRAMEBOTTOM : WP_FRAMEBOTTOM};
  for (int i = 0; i < 4; ++i)
    DrawThemeBackground(theme.Get(), dc, ids[i], i == 0 ? captionState : frameState, &parts[i], nullptr);
  const bool closeDrawn = !l.Close.IsEmpty();
  const bool iconDrawn = closeDrawn && !dialog && !small;
  if (iconDrawn) {
    RECT icon = Rect(cl.Left + 1, cl.Left + 4, cl.Left + 17, cl.Left + 20);
    DrawCaption(hwnd, dc, &icon, DC_ACTIVE | DC_ICON);
    if (!(w = FindWindowObject(hwnd))) return true;
  }
  if (closeDrawn)
    DrawThemeBackground(theme.Get(), dc, small ? WP_SMALLCLOSEBUTTON : WP_CLOSEBUTTON,
                        pressed == HTCLOSE ? CBS_PUSHED : CBS_NORMAL, &l.Close, nullptr);
  RECT t = small ? Rect(cl.Left, cl.Left + 2, f.Right, cl.Top) : Rect(cl.Left, cl.Left + 4, f.Right, cl.Top);
  if (!small) OffsetRect(t, iconDrawn ? 22 : 4, 0);
  DrawCaptionText(theme.Get(), dc, captionPart, captionState, text, small, t);
  if (!l.Max.IsEmpty()) {
    int state = !l.MaxEnabled ? MAXBS_DISABLED : pressed == HTMAXBUTTON ? MAXBS_PUSHED : MAXBS_NORMAL;
    DrawThemeBackground(theme.Get(), dc, (w->Style & WS_MAXIMIZE) ? WP_RESTOREBUTTON : WP_MAXBUTTON, state, &l.Max, nullptr);
  }
  if (!l.Min.IsEmpty()) {
    int state = !l.MinEnabled ? MINBS_DISABLED : pressed == HTMINBUTTON ? MINBS_PUSHED : MINBS_NORMAL;
    DrawThemeBackground(theme.Get(), dc, (w->Style & WS_MINIMIZE) ? WP_RESTOREBUTTON : WP_MINBUTTON, state, &l.Min, nullptr);
  }
  if (!l.Help.IsEmpty())
    DrawThemeBackground(theme.Get(), dc, WP_HELPBUTTON, pressed == HTHELP ? HBS_PUSHED : HBS_NORMAL, &l.Help, nullptr);
  return true;
}

}  // namespace sk_user
