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

// Draws a form into a bitmap in two layers, the frame first and the client area over it. The form
// is first offered CM_FXPAINTNC; a nonzero answer means it has painted its own frame, and WM_PAINT
// then draws the client area. Otherwise the themed or classic painter fills a scratch bitmap,
// which is copied to the target before the windowed grabber adds the client area. Both painters
// compute the close button's cell, let the window's styles decide which buttons show, and place
// the others leftwards from that cell.
bool HasCaption(TFormBorderStyle Style) { return Style == bsSingle || Style == bsSizeable || Style == bsDialog; }
bool IsToolWindow(TFormBorderStyle Style) { return Style == bsToolWindow || Style == bsSizeToolWin; }

// The caption buttons the window system shows for the form's window: a capture equals the
// screen, so they follow its styles (no buttons without a system menu, a help button only
// with the context-help style) rather than the border icons asked for, and none at all when
// the close button's cell reaches past the caption's left end.
struct TCaptionButtons {
  bool Close = false, Boxes = false, MaxEnabled = false, MinEnabled = false, Help = false;
  bool Maximized = false, Minimized = false;
};

// Close is the cell computed by the caller, and an empty one counts as no button. The early return
// leaves the remaining flags false, so a tool window gets a close button at most.
TCaptionButtons CaptionButtonsOf(TCustomForm* Form, bool Themed, const RECT& Close, int CaptionLeft) {
  const LONG style = GetWindowLong(Form->Handle(), GWL_STYLE);
  const LONG exStyle = GetWindowLong(Form->Handle(), GWL_EXSTYLE);
  TCaptionButtons b;
  b.Close = (style & WS_SYSMENU) && !Close.IsEmpty() && Close.Left >= CaptionLeft;
  if (!b.Close || IsToolWindow(Form->BorderStyle())) return b;
  // Themed modal-dialog frames show no minimize and maximize boxes.
  b.Boxes = (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) && !(Themed && (exStyle & WS_EX_DLGMODALFRAME));
  // Either style bit shows both boxes; the one whose own bit is missing is drawn disabled.
  b.MaxEnabled = style & WS_MAXIMIZEBOX;
  b.MinEnabled = style & WS_MINIMIZEBOX;
  // The themed frame puts help in the maximize button's place, so the two exclude each other
  // there. The classic frame has room for help to the left of the boxes.
  b.Help = (exStyle & WS_EX_CONTEXTHELP) && !(Themed && b.Boxes);
  b.Maximized = style & WS_MAXIMIZE;
  b.Minimized = style & WS_MINIMIZE;
  return b;
}

RECT Moved(RECT R, int dx, int dy) {
  OffsetRect(R, dx, dy);
  return R;
}

// The other buttons are left out one by one where they would leave the caption.
bool InCaption(const RECT& Button, int CaptionLeft) { return Button.Left >= CaptionLeft; }

// O is the client area's offset inside the form: O.X serves as the border width on all sides, and
// O.Y also takes in the caption. With O = (4, 23), a form 200 wide at the origin gets the caption
// rectangle (4, 4, 196, 22).
void ClassicFrame(HDC DC, int X, int Y, TCustomForm* Form, TPoint O) {
  RECT f{X, Y, X + Form->Width(), Y + Form->Height()};
  FillRect(DC, &f, GetSysColorBrush(COLOR_BTNFACE));
  const TFormBorderStyle style = Form->BorderStyle();
  if (style == bsNone) return;
  DrawEdge(DC, &f, BDR_RAISEDOUTER, BF_RECT);
  InflateRect(f, -1, -1);
  DrawEdge(DC, &f, BDR_RAISEDINNER, BF_RECT);
  if (!HasCaption(style) && !IsToolWindow(style)) return;
  // At the form's place in the bitmap, as everything else of the frame.
  const RECT c{X + O.X, Y + O.X, X + Form->Width() - O.X, Y + O.Y - 1};
  const bool tool = IsToolWindow(style);
  DrawCaption(Form->Handle(), DC, &c, tool ? 0x2F : 0x2D);
  const int bw = GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE);
  // With that caption and a button width of 18, close spans 178 to 194, maximize 160 to 176 and
  // minimize 144 to 160. The 2 taken off the minimize shift makes the two boxes touch, while close
  // stands 2 pixels apart.
  RECT bt{c.Right - bw, c.Top + 2, c.Right - 2, c.Bottom - 2};
  const TCaptionButtons b = CaptionButtonsOf(Form, false, bt, c.Left);
  if (b.Close) DrawFrameControl(DC, &bt, DFC_CAPTION, DFCS_CAPTIONCLOSE);
  // A maximized or minimized window shows the restore glyph in place of the box's own. A disabled
  // box is still drawn, only inactive.
  const auto box = [&](int dx, UINT glyph, bool restore, bool enabled) {
    RECT r = Moved(bt, dx, 0);
    if (!InCaption(r, c.Left)) return;
    const UINT state = (restore ? UINT(DFCS_CAPTIONRESTORE) : glyph) | (enabled ? 0u : UINT(DFCS_INACTIVE));
    DrawFrameControl(DC, &r, DFC_CAPTION, state);
  };
  if (b.Boxes) {
    box(-bw, DFCS_CAPTIONMAX, b.Maximized, b.MaxEnabled);
    box(-(2 * bw - 2), DFCS_CAPTIONMIN, b.Minimized, b.MinEnabled);
  }
  if (b.Help) box(b.Boxes ? -3 * bw : -bw, DFCS_CAPTIONHELP, false, true);
}

// Selects the caption font of the non-client metrics until the frame is finished.
class TCaptionFont {
 public:
  // The structure's size must be set before the call, which uses it to tell which layout it is
  // filling.
  TCaptionFont(HDC DC, bool Small) : FDC(DC) {
    NONCLIENTMETRICS metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    FFont = CreateFontIndirect(Small ? &metrics.lfSmCaptionFont : &metrics.lfCaptionFont);
    FOld = SelectObject(DC, FFont);
  }
  // The old font goes back first, because a font must not be deleted while a device context still
  // has it selected.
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

// Owns the theme handle for one scope, so the early return for tool windows closes it too. Opening
// may yield a null handle, hence the test before closing.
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

// The text is drawn twice in the same place, by the theme and then by DrawTextW in the system
// caption colour. DrawTextW takes a rectangle it may change, so it gets a copy of T.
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
  // Vertical places inside the caption count from the frame's top, the border as wide as
  // the left one.
  const int top = f.Top + O.X;
  // The fill comes before the style test, so a form without a caption still gets a plain face.
  FillRect(DC, &f, GetSysColorBrush(COLOR_BTNFACE));
  const TFormBorderStyle style = Form->BorderStyle();
  if (!HasCaption(style) && !IsToolWindow(style)) return;
  const bool tool = IsToolWindow(style);
  TThemeData theme(Form->Handle());
  const HTHEME t = theme.Get();
  // The four parts tile the border without overlapping. For a 200 by 100 form at the origin with O
  // = (4, 30), the caption takes rows 0 to 30, the sides rows 30 to 96 and the bottom rows 96 to
  // 100 over the full width.
  const RECT caption{f.Left, f.Top, f.Right, cl.Top};
  const RECT left{f.Left, cl.Top, cl.Left, cl.Bottom};
  const RECT right{cl.Right, cl.Top, f.Right, cl.Bottom};
  // From the frame's own left edge, so that the bottom-left corner is not left out.
  const RECT bottom{f.Left, cl.Bottom, f.Right, f.Bottom};
  DrawThemeBackground(t, DC, tool ? WP_SMALLCAPTION : WP_CAPTION, 1, &caption, nullptr);
  DrawThemeBackground(t, DC, tool ? WP_SMALLFRAMELEFT : WP_FRAMELEFT, 1, &left, nullptr);
  DrawThemeBackground(t, DC, tool ? WP_SMALLFRAMERIGHT : WP_FRAMERIGHT, 1, &right, nullptr);
  DrawThemeBackground(t, DC, tool ? WP_SMALLFRAMEBOTTOM : WP_FRAMEBOTTOM, 1, &bottom, nullptr);
  int bw = GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE);
  RECT bt{cl.Right - bw, top, cl.Right, cl.Top - 1};
  // With that form and a button width of 18, the cell shrinks from (178, 4, 196, 29) to (180, 6,
  // 194, 27).
  InflateRect(bt, -2, -2);
  const TCaptionButtons b = CaptionButtonsOf(Form, true, bt, cl.Left);
  if (tool) {
    // The text rectangle runs on under the close button, so the button has to be painted after it.
    ThemedCaptionText(t, DC, Form, WP_SMALLCAPTION, RECT{cl.Left, top + 2, f.Right, cl.Top}, true);
    if (b.Close) DrawThemeBackground(t, DC, WP_SMALLCLOSEBUTTON, 1, &bt, nullptr);
    return;
  }
  // The cells are now 14 wide, so a step of 16 leaves 2 pixels between neighbours: maximize starts
  // at 164 and minimize at 148.
  bw -= 2;
  bool icon = false;
  if (b.Close) {
    // Dialogs show no icon, nor does a form without a close button.
    if (style != bsDialog) {
      const RECT i = Moved(RECT{cl.Left, top, cl.Left + 16, top + 16}, 1, 4);
      DrawCaption(Form->Handle(), DC, &i, DC_ACTIVE | DC_ICON);
      icon = true;
    }
    DrawThemeBackground(t, DC, WP_CLOSEBUTTON, 1, &bt, nullptr);
  }
  // With cl.Left at 4, the icon covers 5 to 21 and the text starts at 26; without an icon it
  // starts at 8.
  ThemedCaptionText(t, DC, Form, WP_CAPTION, Moved(RECT{cl.Left, top + 4, f.Right, cl.Top}, icon ? 22 : 4, 0), false);
  const auto button = [&](int dx, int part, int state) {
    const RECT r = Moved(bt, dx, 0);
    if (InCaption(r, cl.Left)) DrawThemeBackground(t, DC, part, state, &r, nullptr);
  };
  if (b.Boxes) {
    button(-bw, b.Maximized ? WP_RESTOREBUTTON : WP_MAXBUTTON, b.MaxEnabled ? 1 : 4);
    button(-2 * bw, b.Minimized ? WP_RESTOREBUTTON : WP_MINBUTTON, b.MinEnabled ? 1 : 4);
  }
  if (b.Help) button(-bw, WP_HELPBUTTON, 1);
}

}  // namespace

TQelFxGrabberControlClass TQelFxFormGrabber::GetGrabberClassType() { return TCustomForm::StaticClass(); }

// AControl must be a TCustomForm, as the cast is unchecked. X and Y place the form's outer corner,
// not its client area.
void TQelFxFormGrabber::GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) {
  auto* form = static_cast<TCustomForm*>(AControl);
  const TPoint o = GetClientOffset(form);
  const HDC dc = ABitmap->Canvas()->Handle();
  if (form->Perform(CM_FXPAINTNC, MAKEWPARAM(X, Y), LPARAM(dc.Value)) != 0) {
    // Moving the origin lets the form paint as if its client corner were at (0, 0). The saved
    // state must be restored, or later drawing on this canvas would stay shifted.
    const int saved = SaveDC(dc);
    SetViewportOrgEx(dc, X + o.X, Y + o.Y, nullptr);
    form->Perform(WM_PAINT, WPARAM(dc.Value), 0);
    RestoreDC(dc, saved);
    return;
  }
  {
    TQelFxBitmap frame;
    // The scratch bitmap is as large as the target, so X and Y mean the same in both and it is
    // copied at (0, 0).
    frame.SetSize(ABitmap->Width(), ABitmap->Height());
    if (QelApplication && QelApplication->XPThemesSupported()) {
      ThemedFrame(frame.DC(), X, Y, form, o);
    } else {
      ClassicFrame(frame.DC(), X, Y, form, o);
    }
    frame.Draw(ABitmap->Canvas(), 0, 0);
  }
  // This must follow the frame, whose face colour fills the client area as well.
  TQelFxWControlGrabber().GrabToBitmap(ABitmap, X + o.X, Y + o.Y, form, ARect);
}
