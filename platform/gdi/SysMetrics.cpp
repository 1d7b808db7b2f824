// The classic metric table, the screen size and work area, and the non-client metrics.
#include "platform/gdi/SysMetrics.h"

#include <cstddef>
#include <cstring>

namespace {

// Holds the screen's size, work area and density in one shared state and works out the system
// metrics from it at each call, so a change made through a setter shows in the next query.
// SystemParametersInfo takes most of its non-client sizes from GetSystemMetrics, which keeps the
// two in agreement, and its fonts from UiFont, which grow with the same density.
struct TScreenState {
  int Width = 1280;
  int Height = 800;
  TRect WorkArea;  // empty: the whole screen
  int PixelsPerInch = 96;
};

TScreenState& Screen() {
  static TScreenState state;
  return state;
}

// Worked out anew at each call, so without a stored rectangle a later SetScreenSize changes the
// result too. A stored rectangle is returned as it is, not cut to the screen.
TRect WorkArea() {
  const TScreenState& s = Screen();
  return s.WorkArea.IsEmpty() ? TRect{0, 0, s.Width, s.Height} : s.WorkArea;
}

// Caption and small-caption buttons; the caption bar is one pixel taller than its buttons.
constexpr int kCaptionButton = 18;
constexpr int kSmCaptionWidth = 12;
constexpr int kSmCaptionHeight = 15;
constexpr int kFrame = 4;
constexpr int kDlgFrame = 3;

// What users see at its size grows with the screen's density: the classic pixels are at 96.
int Scaled(int pixels) { return pixels * Screen().PixelsPerInch / 96; }

LOGFONT UiFont(LONG weight) {
  LOGFONT lf;
  // A negative height asks for the character height rather than the cell height. At 96 per inch 8
  // points are 8 * 96 / 72 = 10.67, taken as 11; at 144 per inch Scaled makes it 16, dropping the
  // fraction.
  lf.lfHeight = -Scaled(11);  // 8 points
  lf.lfWeight = weight;
  SetLogFontFace(lf, "Tahoma");
  return lf;
}

}  // namespace

void SetScreenSize(int width, int height) {
  Screen().Width = width;
  Screen().Height = height;
}

void SetWorkArea(const TRect& area) { Screen().WorkArea = area; }

// The lower bound also keeps the scaled metrics above 0: at 48 per inch the 3-pixel dialog frame
// still comes out as 3 * 48 / 96 = 1.
void SetScreenPixelsPerInch(int ppi) { Screen().PixelsPerInch = ppi >= 48 && ppi <= 480 ? ppi : 96; }
int ScreenPixelsPerInch() { return Screen().PixelsPerInch; }

int GetSystemMetrics(int index) {
  const TScreenState& s = Screen();
  const TRect work = WorkArea();
  // Lines (borders, edges, focus rectangles) keep their single pixels, as DrawEdge draws them.
  const int caption = Scaled(kCaptionButton), frame = Scaled(kFrame);
  switch (index) {
    case SM_CXSCREEN: case SM_CXVIRTUALSCREEN: return s.Width;
    case SM_CYSCREEN: case SM_CYVIRTUALSCREEN: return s.Height;
    case SM_XVIRTUALSCREEN: case SM_YVIRTUALSCREEN: return 0;
    case SM_CXFULLSCREEN: return work.Width();
    // What the caption bar leaves of the work area: 800 - (18 + 1) = 781 with the default screen.
    case SM_CYFULLSCREEN: return work.Height() - (caption + 1);
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL:
    case SM_CYVTHUMB: case SM_CXHTHUMB: return Scaled(16);
    // The extra pixel is added after scaling and so stays a single one: at 120 per inch the button
    // is 18 * 120 / 96 = 22 and the bar 23.
    case SM_CYCAPTION: case SM_CYMENU: return caption + 1;
    case SM_CXBORDER: case SM_CYBORDER: case SM_CXFOCUSBORDER: case SM_CYFOCUSBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return Scaled(kDlgFrame);
    case SM_CXFRAME: case SM_CYFRAME: return frame;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return Scaled(32);
    case SM_CXSMICON: case SM_CYSMICON: return Scaled(16);
    case SM_MOUSEPRESENT: return 1;
    case SM_SWAPBUTTON: return 0;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_CXMIN: case SM_CXMINTRACK: return Scaled(112);
    case SM_CYMIN: case SM_CYMINTRACK: return Scaled(27);
    case SM_CXSIZE: case SM_CYSIZE: case SM_CXMENUSIZE: case SM_CYMENUSIZE: return caption;
    case SM_CXSMSIZE: return Scaled(kSmCaptionWidth);
    case SM_CYSMSIZE: return Scaled(kSmCaptionHeight);
    case SM_CYSMCAPTION: return Scaled(kSmCaptionHeight) + 1;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: case SM_CXDRAG: case SM_CYDRAG: return Scaled(4);
    case SM_CXICONSPACING: case SM_CYICONSPACING: return Scaled(75);
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXMINIMIZED: return Scaled(160);
    case SM_CYMINIMIZED: return Scaled(24);
    // The screen plus a frame on both sides and 4 pixels that do not scale: 1280 + 8 + 4 = 1292 by
    // default. The maximized sizes below start from the work area instead and leave out the 4.
    case SM_CXMAXTRACK: return s.Width + 2 * frame + 4;
    case SM_CYMAXTRACK: return s.Height + 2 * frame + 4;
    case SM_CXMAXIMIZED: return work.Width() + 2 * frame;
    case SM_CYMAXIMIZED: return work.Height() + 2 * frame;
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return Scaled(13);
    case SM_CMONITORS: return 1;
    case SM_CXPADDEDBORDER: return 0;
    default: return 0;
  }
}

BOOL SystemParametersInfo(UINT action, UINT /*uiParam*/, void* pvParam, UINT /*winIni*/) {
  if (!pvParam) return FALSE;
  switch (action) {
    case SPI_GETWORKAREA:
      *static_cast<TRect*>(pvParam) = WorkArea();
      return TRUE;
    case SPI_GETNONCLIENTMETRICS: {
      auto* out = static_cast<NONCLIENTMETRICS*>(pvParam);
      const UINT full = sizeof(NONCLIENTMETRICS);
      const UINT legacy = offsetof(NONCLIENTMETRICS, iPaddedBorderWidth);
      const UINT size = out->cbSize;
      // The caller must set cbSize before the call, since it decides how many bytes are written.
      // With any other size the buffer is left untouched.
      if (size != full && size != legacy) return FALSE;
      // Filled as a full structure first, so that the copy at the end can stop at the caller's
      // size. The padded border keeps its initial 0, the same value SM_CXPADDEDBORDER gives.
      NONCLIENTMETRICS m;
      m.cbSize = size;
      m.iBorderWidth = 1;
      m.iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
      m.iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
      // The caption sizes here are those of the buttons, 18 at 96 per inch, not the 19 of
      // SM_CYCAPTION.
      m.iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
      m.iCaptionHeight = GetSystemMetrics(SM_CYSIZE);
      m.lfCaptionFont = UiFont(FW_BOLD);
      m.iSmCaptionWidth = GetSystemMetrics(SM_CXSMSIZE);
      m.iSmCaptionHeight = GetSystemMetrics(SM_CYSMSIZE);
      m.lfSmCaptionFont = UiFont(FW_NORMAL);
      m.iMenuWidth = GetSystemMetrics(SM_CXMENUSIZE);
      m.iMenuHeight = GetSystemMetrics(SM_CYMENUSIZE);
      m.lfMenuFont = UiFont(FW_NORMAL);
      m.lfStatusFont = UiFont(FW_NORMAL);
      m.lfMessageFont = UiFont(FW_NORMAL);
      std::memcpy(out, &m, size);  // a legacy-sized caller gets no padded-border field
      return TRUE;
    }
    default:
      return FALSE;
  }
}
