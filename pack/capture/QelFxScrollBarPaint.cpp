// The scroll bars of a windowed control drawn into a capture from the bars' information, and
// the lookup of the platform's GetScrollBarInfo.
#include "foundation/QelCheckerBrush.h"
#include "pack/capture/QelFxGrabClass.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/Modules.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Controls.h"

namespace {

// Rebuilds the bars from what the window reports about them instead of copying screen pixels. The
// function pointer is shared by the whole program and is set by the start-up lookup; without it,
// or when a query fails, a bar's record is replaced by one marked invisible. FxPaintScrollBars
// picks the bars by window style and hands both the same rectangle and the same flat flag,
// horizontal bar first. Each visible bar is then laid down back to front, so the arrows and the
// thumb cover the track.
TGetScrollBarInfoProc gGetScrollBarInfo = nullptr;

SCROLLBARINFO BarInfo(HWND Window, LONG Bar) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  // A failed call may have written part of the record, so it is cleared again; rgstate[0] is then
  // the one field set, and PaintBar tests it before using the rest.
  if (!gGetScrollBarInfo || !gGetScrollBarInfo(Window, Bar, &info)) {
    info = SCROLLBARINFO{};
    info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
  }
  return info;
}

// A failed query and a property that really is 0 both give 0: as a style that adds no flat flag,
// as a background it is replaced by white.
int FlatProp(HWND Window, int Index) {
  int value = 0;
  return FlatSB_GetScrollProp(Window, Index, &value) ? value : 0;
}

void FillFace(HDC DC, const RECT& R) { FillRect(DC, &R, GetSysColorBrush(COLOR_BTNFACE)); }

UINT Inactive(DWORD State) { return (State & STATE_SYSTEM_UNAVAILABLE) ? UINT(DFCS_INACTIVE) : 0u; }

// One bar: track, two arrows, thumb and the corner box after it.
void PaintBar(HDC DC, HWND Window, const TRect& R, bool Horizontal, UINT& Flat) {
  const int bw = GetSystemMetrics(Horizontal ? SM_CXHSCROLL : SM_CXVSCROLL);
  const SCROLLBARINFO info = BarInfo(Window, Horizontal ? OBJID_HSCROLL : OBJID_VSCROLL);
  const int style = FlatProp(Window, Horizontal ? WSB_PROP_HSTYLE : WSB_PROP_VSTYLE);
  int background = FlatProp(Window, Horizontal ? WSB_PROP_HBKGCOLOR : WSB_PROP_VBKGCOLOR);
  if (background == 0) background = 0xFFFFFF;
  // Noted before the visibility test and kept in the caller's variable, so the flat look of the
  // horizontal bar carries over to the vertical one.
  if (style & FSB_FLAT_MODE) Flat |= DFCS_FLAT;
  if (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) return;

  POINT corners[2] = {{info.rcScrollBar.Left, info.rcScrollBar.Top}, {info.rcScrollBar.Right, info.rcScrollBar.Bottom}};
  // The bar's rectangle comes in screen coordinates; mapped to the window's client area it can be
  // added to R's corner. With R.Left 12, a vertical bar at client x 79 to 96 lands at 91 to 108.
  MapWindowPoints(HWND(), Window, corners, 2);
  RECT b{corners[0].X + R.Left, corners[0].Y + R.Top, corners[1].X + R.Left, corners[1].Y + R.Top};
  const HBRUSH track = CreateCheckerBrush(static_cast<COLORREF>(background));
  FillRect(DC, &b, track);
  DeleteObject(track);
  RECT first = Horizontal ? RECT{b.Left, b.Top, b.Left + bw, b.Bottom} : RECT{b.Left, b.Top, b.Right, b.Top + bw};
  RECT last = Horizontal ? RECT{b.Right - bw, b.Top, b.Right, b.Bottom} : RECT{b.Left, b.Bottom - bw, b.Right, b.Bottom};
  DrawFrameControl(DC, &first, DFC_SCROLL, (Horizontal ? DFCS_SCROLLLEFT : DFCS_SCROLLUP) | Flat | Inactive(info.rgstate[1]));
  DrawFrameControl(DC, &last, DFC_SCROLL, (Horizontal ? DFCS_SCROLLRIGHT : DFCS_SCROLLDOWN) | Flat | Inactive(info.rgstate[5]));
  if (!(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE)) {
    // The thumb's two positions count from the start of the bar: with b.Left 12, positions 20 and
    // 50 give 32 to 62. An unavailable bar shows bare track here.
    RECT thumb = Horizontal ? RECT{b.Left + info.xyThumbTop, b.Top, b.Left + info.xyThumbBottom, b.Bottom}
                            : RECT{b.Left, b.Top + info.xyThumbTop, b.Right, b.Top + info.xyThumbBottom};
    DrawFrameControl(DC, &thumb, DFC_BUTTON, DFCS_BUTTONPUSH | Flat);
  }
  // With both bars present this one stops short of the corner: ending at 91 where R ends at 108,
  // it leaves 17 pixels to fill with the face colour.
  if (Horizontal && b.Right != R.Right) FillFace(DC, RECT{b.Right, b.Top, R.Right, b.Bottom});
  if (!Horizontal && b.Bottom != R.Bottom) FillFace(DC, RECT{b.Left, b.Bottom, b.Right, R.Bottom});
}

}  // namespace

void InitFxGrabClassLookups() {
  // GetModuleHandle adds no reference to the library, so there is nothing to release at shutdown.
  gGetScrollBarInfo = reinterpret_cast<TGetScrollBarInfoProc>(GetProcAddress(GetModuleHandle("user32.dll"), "GetScrollBarInfo"));
}

void FxPaintScrollBars(TBitmap* ABitmap, int X, int Y, TWinControl* Control) {
  const HWND window = Control->Handle();
  const LONG style = GetWindowLong(window, GWL_STYLE);
  TRect r{X, Y, X + Control->Width(), Y + Control->Height()};
  if (FxHasBorder(window)) InflateRect(r, -2, -2);
  const HDC dc = ABitmap->Canvas()->Handle();
  // The window system lays the track's checkers from the window's corner: so does the capture.
  POINT brushOrigin;
  SetBrushOrgEx(dc, X, Y, &brushOrigin);
  UINT flat = 0;
  if (style & WS_HSCROLL) PaintBar(dc, window, r, true, flat);
  if (style & WS_VSCROLL) PaintBar(dc, window, r, false, flat);
  SetBrushOrgEx(dc, brushOrigin.X, brushOrigin.Y, nullptr);
}
