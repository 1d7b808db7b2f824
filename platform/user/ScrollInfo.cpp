// The scroll-bar calls: range, page and position (SCROLLINFO and the older calls), showing and
// enabling bars, and GetScrollBarInfo, which the "user32.dll" module exports by name.
#include <algorithm>

#include "platform/gdi/Modules.h"
#include "platform/user/NcInternal.h"
#include "platform/user/Painting.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

// Null for an unknown window and for SB_BOTH, which names no single bar. The pointer leads into
// the window object, so it must not outlive the window.
TScrollBarState* BarOf(HWND hwnd, int bar) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || bar < SB_HORZ || bar > SB_CTL) return nullptr;
  return &w->NonClient.Bars[bar];
}

DWORD StyleBit(int bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

// The order matters: the page is cut to the corrected range, and the position to the limit that
// follows from both. Range 0..9 with page 50 becomes page 10, which leaves only position 0. During
// a drag TrackPos stays as the mouse set it.
void ClampPos(TScrollBarState& s) {
  if (s.Max < s.Min) s.Max = s.Min;
  std::int64_t span = std::int64_t(s.Max) - s.Min + 1;
  if (std::int64_t(s.Page) > span) s.Page = UINT(span);
  s.Pos = std::clamp(s.Pos, s.Min, ScrollMaxPos(s));
  if (!s.Tracking) s.TrackPos = s.Pos;
}

// Looks the window up again by handle, because callers may come here after SetWindowPos has run
// window procedures. The window DC matches the window coordinates of ScrollBarRect.
void RedrawBar(HWND hwnd, int bar) {
  TWindow* w = FindWindowObject(hwnd);
  TRect r;
  bool vertical;
  if (!w || !IsWindowVisible(hwnd) || !ScrollBarRect(*w, bar, r, vertical)) return;
  HDC dc = GetWindowDC(hwnd);
  PaintScrollBar(dc, *w, bar);
  ReleaseDC(hwnd, dc);
}

// Shows or hides the bars of the mask (WS_HSCROLL / WS_VSCROLL bits); the client area follows.
void SetBarStyle(HWND hwnd, DWORD bits, bool show) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return;
  DWORD style = show ? (w->Style | bits) : (w->Style & ~bits);
  // An unchanged style ends here, so repeated SetScrollInfo calls do not cause a frame change each
  // time.
  if (style == w->Style) return;
  // The style has to be stored before SetWindowPos, since SWP_FRAMECHANGED asks for the frame to
  // be worked out anew from it.
  w->Style = style;
  SetWindowPos(hwnd, HWND(), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// A bar that is disabled or cannot scroll marks every part unavailable; a single disabled arrow
// marks only itself.
DWORD PartState(const TScrollBarState& s, const TScrollGeometry& g, TScrollPart part) {
  DWORD state = s.Pressed == part ? STATE_SYSTEM_PRESSED : 0;
  if (!g.Enabled) state |= STATE_SYSTEM_UNAVAILABLE;
  if (part == spArrowUp && (s.Disabled & ESB_DISABLE_LTUP)) state |= STATE_SYSTEM_UNAVAILABLE;
  if (part == spArrowDown && (s.Disabled & ESB_DISABLE_RTDN)) state |= STATE_SYSTEM_UNAVAILABLE;
  if (part == spThumb && !g.HasThumb) state |= STATE_SYSTEM_INVISIBLE;
  return state;
}

// The initializer runs during static initialization for its side effect, the registration; the
// value only gives it a place to run.
const bool kExported = [] {
  RegisterModuleExport("user32.dll", "GetScrollBarInfo", reinterpret_cast<FARPROC>(&GetScrollBarInfo));
  return true;
}();

}  // namespace

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
  TScrollBarState* s = BarOf(hwnd, bar);
  if (!s || !info) return 0;
  // Lets GetScrollInfo answer for a window's bar even after the code below has hidden it for
  // having nothing to scroll.
  s->Touched = true;
  if (info->fMask & SIF_RANGE) {
    s->Min = info->nMin;
    s->Max = info->nMax;
  }
  if (info->fMask & SIF_PAGE) s->Page = info->nPage;
  if (info->fMask & SIF_POS) s->Pos = info->nPos;
  ClampPos(*s);
  // Copied now because SetBarStyle can run window procedures through SetWindowPos, and the state
  // is not touched again after that.
  int pos = s->Pos;
  if (bar != SB_CTL && (info->fMask & (SIF_RANGE | SIF_PAGE))) {
    bool scrolls = CanScroll(*s);
    // Range 0..9 with page 10 cannot scroll: with the flag the bar stays visible but disabled,
    // without it the bar disappears. A call that sets only the position changes neither.
    if (info->fMask & SIF_DISABLENOSCROLL) {
      s->Disabled = scrolls ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
      SetBarStyle(hwnd, StyleBit(bar), true);
    } else {
      SetBarStyle(hwnd, StyleBit(bar), scrolls);
    }
  }
  if (redraw) RedrawBar(hwnd, bar);
  return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  TWindow* w = FindWindowObject(hwnd);
  TScrollBarState* s = BarOf(hwnd, bar);
  if (!s || !info || !(info->fMask & SIF_ALL)) return FALSE;
  // A window's bar that was never set and is not in the style has nothing to report. A control's
  // bar always answers. The window is known to exist here, as BarOf found it.
  if (bar != SB_CTL && !s->Touched && !(w->Style & StyleBit(bar))) return FALSE;
  if (info->fMask & SIF_RANGE) {
    info->nMin = s->Min;
    info->nMax = s->Max;
  }
  if (info->fMask & SIF_PAGE) info->nPage = s->Page;
  if (info->fMask & SIF_POS) info->nPos = s->Pos;
  // Differs from the position only while the thumb is dragged.
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->Tracking ? s->TrackPos : s->Pos;
  return TRUE;
}

// Going through SetScrollInfo clamps the new position; the old one must be read first.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  TScrollBarState* s = BarOf(hwnd, bar);
  if (!s) return 0;
  int old = s->Pos;
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = pos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return old;
}

// 0 can mean either position 0 or a failed call; GetScrollInfo tells them apart.
int GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO info;
  info.fMask = SIF_POS;
  return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  // Checked here because the 0 that SetScrollInfo returns for a bad bar is also a valid position.
  if (!BarOf(hwnd, bar)) return FALSE;
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = minPos;
  info.nMax = maxPos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  if (!minPos || !maxPos || !GetScrollInfo(hwnd, bar, &info)) return FALSE;
  *minPos = info.nMin;
  *maxPos = info.nMax;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (!FindWindowObject(hwnd)) return FALSE;
  DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL
             : bar == SB_BOTH ? (WS_HSCROLL | WS_VSCROLL) : 0;
  // For a control the bar is the window itself, so the whole window is shown or hidden.
  if (!bits) return bar == SB_CTL ? ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE), TRUE : FALSE;
  SetBarStyle(hwnd, bits, show);
  return TRUE;
}

// The new arrow flags replace the old ones, so ESB_ENABLE_BOTH clears earlier disabling. SB_BOTH
// covers the two window bars and leaves the SB_CTL state alone.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  if (!FindWindowObject(hwnd) || bar > UINT(SB_BOTH)) return FALSE;
  for (int b : {SB_HORZ, SB_VERT, SB_CTL}) {
    if (!(UINT(b) == bar || (bar == UINT(SB_BOTH) && b != SB_CTL))) continue;
    BarOf(hwnd, b)->Disabled = arrows & ESB_DISABLE_BOTH;
    RedrawBar(hwnd, b);
  }
  return TRUE;
}

BOOL GetScrollBarInfo(HWND hwnd, LONG idObject, SCROLLBARINFO* info) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !info || info->cbSize != sizeof(SCROLLBARINFO)) return FALSE;
  int bar = idObject == OBJID_HSCROLL ? SB_HORZ : idObject == OBJID_VSCROLL ? SB_VERT
          : idObject == OBJID_CLIENT ? SB_CTL : -1;
  if (bar < 0) return FALSE;
  const TScrollBarState& s = w->NonClient.Bars[bar];
  TRect r;
  bool vertical;
  bool shown = ScrollBarRect(*w, bar, r, vertical);
  *info = SCROLLBARINFO();
  // A hidden bar is still a successful answer: the record is reset and only the bar's own state is
  // marked invisible.
  if (!shown) {
    info->rgstate[0] = STATE_SYSTEM_INVISIBLE;
    return TRUE;
  }
  TScrollGeometry g = ScrollGeometryOf(s, r, vertical);
  RECT outer;
  GetWindowRect(hwnd, &outer);
  info->rcScrollBar = r;
  // The geometry is relative to the window's corner; the record wants screen coordinates.
  OffsetRect(info->rcScrollBar, outer.Left, outer.Top);
  info->dxyLineButton = g.Arrow;
  info->xyThumbTop = g.ThumbTop;
  info->xyThumbBottom = g.ThumbBottom;
  info->rgstate[0] = g.Enabled ? 0 : STATE_SYSTEM_UNAVAILABLE;
  if (bar == SB_CTL && !IsWindowVisible(hwnd)) info->rgstate[0] |= STATE_SYSTEM_INVISIBLE;
  // The part values double as rgstate indices, so their order must match the one PaintScrollBar
  // reads.
  for (TScrollPart part : {spArrowUp, spPageUp, spThumb, spPageDown, spArrowDown})
    info->rgstate[part] = PartState(s, g, part);
  return TRUE;
}
