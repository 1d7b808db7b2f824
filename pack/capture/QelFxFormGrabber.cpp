// The form grabber: the form's frame and caption, classic or themed, then its client area.
#include "foundation/QelClass.h"
#include "pack/capture/QelFxGrabClass.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/themes/ThemeData.h"
#include "platform/themes/ThemeDraw.h"
#include "platform/themes/ThemeParts.h"
#include "platform/user/NonClient.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Forms.h"

namespace {

bool HasCaption(TFormBorderStyle Style) { return Style == bsSingle || Style == bsSizeable || Style == bsDialog; }
bool IsToolWindow(TFormBorderStyle Style) { return Style == bsToolWindow || Style == bsSizeToolWin; }
bool HasMinMax(TCustomForm* Form) {
  return (Form->BorderStyle() == bsSingle || Form->BorderStyle() == bsSizeable) &&
         (Form->BorderIcons().Contains(biMinimize) || Form->BorderIcons().Contains(biMaximize));
}

RECT Moved(RECT R, int dx, int dy) {
  OffsetRect(R, dx, dy);
  return R;
}

void ClassicFrame(HDC DC, int X, int Y, TCustomForm* Form, const TRect& ARect, TPoint O) {
  RECT f{X, Y, X + Form->Width(), Y + Form->Height()};
  FillRect(DC, &f, GetSysColorBrush(COLOR_BTNFACE));
  const TFormBorderStyle style = Form->BorderStyle();
  if (style == bsNone) return;
  DrawEdge(DC, &f, BDR_RAISEDOUTER, BF_RECT);
  InflateRect(f, -1, -1);
  DrawEdge(DC, &f, BDR_RAISEDINNER, BF_RECT);
  if (!HasCaption(style) && !IsToolWindow(style)) return;
  const RECT c = Moved(RECT{O.X, O.X, Form->Width() - O.X, O.Y - 1}, -ARect.Left, -ARect.Top);
  const bool tool = IsToolWindow(style);
  DrawCaption(Form->Handle(), DC, &c, tool ? 0x2F : 0x2D);
  const int bw = GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE);
  RECT bt{c.Right - bw, c.Top + 2, c.Right - 2, c.Bottom - 2};
  const TBorderIcons icons = Form->BorderIcons();
  const bool close = icons.Contains(biSystemMenu);
  if (close) DrawFrameControl(DC, &bt, DFC_CAPTION, DFCS_CAPTIONCLOSE);
  if (tool) return;
  const bool minMax = HasMinMax(Form);
  if (minMax) {
    const bool maximized = Form->WindowState() == wsMaximized;
    const auto button = [&](int dx, UINT glyph, TBorderIcon icon) {
      RECT r = Moved(bt, dx, 0);
      DrawFrameControl(DC, &r, DFC_CAPTION,
                       (maximized ? UINT(DFCS_CAPTIONRESTORE) : glyph) | (icons.Contains(icon) ? 0u : UINT(DFCS_INACTIVE)));
    };
    button(-bw, DFCS_CAPTIONMAX, biMaximize);
    button(-(2 * bw - 2), DFCS_CAPTIONMIN, biMinimize);
  }
  if (icons.Contains(biHelp) && close) {
    RECT r = Moved(bt, minMax ? -3 * bw : -bw, 0);
    DrawFrameControl(DC, &r, DFC_CAPTION, DFCS_CAPTIONHELP);
  }
}

// Selects the caption font of the non-client metrics until the frame is finished.
class TCaptionFont {
 public:
  TCaptionFont(HDC DC, bool Small) : FDC(DC) {
    NONCLIENTMETRICS metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    FFont = CreateFontIndirect(Small ? &metrics.lfSmCaptionFont : &metrics.lfCaptionFont);
    FOld = SelectObject(DC, FFont);
  }
  ~TCaptionFont() {
    SelectObject(FDC, FOld);
    DeleteObject(FFont);
  }
  TCaptionFont(const TCaptionFont&) = delete;
  TCaptionFont& operator=(const TCaptionFont&) = delete;

 private:
  HDC FDC;
  HFONT FFont;
  HGDIOBJ FOld;
};

class TThemeData {
 public:
  explicit TThemeData(HWND Window) : FTheme(OpenThemeData(Window, "WINDOW")) {}
  ~TThemeData() {
    if (FTheme) CloseThemeData(FTheme);
  }
  TThemeData(const TThemeData&) = delete;
  TThemeData& operator=(const TThemeData&) = delete;
  HTHEME Get() const { return FTheme; }

 private:
  HTHEME FTheme;
};

void ThemedCaptionText(HTHEME Theme, HDC DC, TCustomForm* Form, int Part, const RECT& T, bool Small) {
  TCaptionFont font(DC, Small);
  SetTextColor(DC, GetSysColor(COLOR_CAPTIONTEXT));
  SetBkMode(DC, TRANSPARENT);
  const String caption = Form->Caption();
  DrawThemeText(Theme, DC, Part, 1, caption, static_cast<int>(caption.size()), DT_SINGLELINE, 1, &T);
  RECT t = T;
  DrawTextW(DC, caption, static_cast<int>(caption.size()), &t, DT_SINGLELINE);
}

void ThemedFrame(HDC DC, int X, int Y, TCustomForm* Form, TPoint O) {
  const RECT f{X, Y, X + Form->Width(), Y + Form->Height()};
  const RECT cl{f.Left + O.X, f.Top + O.Y, f.Right - O.X, f.Bottom - O.X};
  FillRect(DC, &f, GetSysColorBrush(COLOR_BTNFACE));
  const TFormBorderStyle style = Form->BorderStyle();
  if (!HasCaption(style) && !IsToolWindow(style)) return;
  const bool tool = IsToolWindow(style);
  TThemeData theme(Form->Handle());
  const HTHEME t = theme.Get();
  const RECT caption{f.Left, f.Top, f.Right, cl.Top};
  const RECT left{f.Left, cl.Top, cl.Left, cl.Bottom};
  const RECT right{cl.Right, cl.Top, f.Right, cl.Bottom};
  // From the frame's own left edge, so that the bottom-left corner is not left out.
  const RECT bottom{f.Left, cl.Bottom, f.Right, f.Bottom};
  DrawThemeBackground(t, DC, tool ? WP_SMALLCAPTION : WP_CAPTION, 1, &caption, nullptr);
  DrawThemeBackground(t, DC, tool ? WP_SMALLFRAMELEFT : WP_FRAMELEFT, 1, &left, nullptr);
  DrawThemeBackground(t, DC, tool ? WP_SMALLFRAMERIGHT : WP_FRAMERIGHT, 1, &right, nullptr);
  DrawThemeBackground(t, DC, tool ? WP_SMALLFRAMEBOTTOM : WP_FRAMEBOTTOM, 1, &bottom, nullptr);
  const TBorderIcons icons = Form->BorderIcons();
  const bool close = icons.Contains(biSystemMenu);
  int bw = GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE);
  RECT bt{cl.Right - bw, O.X, cl.Right, cl.Top - 1};
  InflateRect(bt, -2, -2);
  if (tool) {
    ThemedCaptionText(t, DC, Form, WP_SMALLCAPTION, RECT{cl.Left, cl.Left + 2, f.Right, cl.Top}, true);
    if (close) DrawThemeBackground(t, DC, WP_SMALLCLOSEBUTTON, 1, &bt, nullptr);
    return;
  }
  bw -= 2;
  bool icon = false;
  if (close) {
    if (style != bsDialog) {
      const RECT i = Moved(RECT{cl.Left, cl.Left, cl.Left + 16, cl.Left + 16}, 1, 4);
      DrawCaption(Form->Handle(), DC, &i, DC_ACTIVE | DC_ICON);
      icon = true;
    }
    DrawThemeBackground(t, DC, WP_CLOSEBUTTON, 1, &bt, nullptr);
  }
  ThemedCaptionText(t, DC, Form, WP_CAPTION, Moved(RECT{cl.Left, cl.Left + 4, f.Right, cl.Top}, icon && close ? 22 : 4, 0),
                    false);
  const bool minMax = HasMinMax(Form);
  if (minMax) {
    const bool maximized = Form->WindowState() == wsMaximized;
    RECT r = Moved(bt, -bw, 0);
    DrawThemeBackground(t, DC, maximized ? WP_RESTOREBUTTON : WP_MAXBUTTON, icons.Contains(biMaximize) ? 1 : 4, &r, nullptr);
    r = Moved(bt, -2 * bw, 0);
    DrawThemeBackground(t, DC, maximized ? WP_RESTOREBUTTON : WP_MINBUTTON, icons.Contains(biMinimize) ? 1 : 4, &r, nullptr);
  }
  if (icons.Contains(biHelp) && close && !minMax) {
    const RECT r = Moved(bt, -bw, 0);
    DrawThemeBackground(t, DC, WP_HELPBUTTON, 1, &r, nullptr);
  }
}

}  // namespace

TQelFxGrabberControlClass TQelFxFormGrabber::GetGrabberClassType() { return TCustomForm::StaticClass(); }

void TQelFxFormGrabber::GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) {
  auto* form = static_cast<TCustomForm*>(AControl);
  const TPoint o = FxControlClientOffset(form);
  const HDC dc = ABitmap->Canvas()->Handle();
  if (form->Perform(CM_FXPAINTNC, MAKEWPARAM(X, Y), LPARAM(dc.Value)) != 0) {
    const int saved = SaveDC(dc);
    SetViewportOrgEx(dc, X + o.X, Y + o.Y, nullptr);
    form->Perform(WM_PAINT, WPARAM(dc.Value), 0);
    RestoreDC(dc, saved);
    return;
  }
  {
    TQelFxBitmap frame;
    frame.SetSize(ABitmap->Width(), ABitmap->Height());
    if (QelApplication && QelApplication->XPThemesSupported()) {
      ThemedFrame(frame.DC(), X, Y, form, o);
    } else {
      ClassicFrame(frame.DC(), X, Y, form, ARect, o);
    }
    frame.Draw(ABitmap->Canvas(), 0, 0);
  }
  TQelFxWControlGrabber().GrabToBitmap(ABitmap, X + o.X, Y + o.Y, form, ARect);
}
