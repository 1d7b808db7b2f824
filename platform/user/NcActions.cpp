// The default actions on the frame: a press on the caption or a sizing border starts a move or
// resize, caption buttons press and release with feedback, double clicks on the caption, and
// the system commands they lead to.
#include "platform/user/DisplayBackend.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/MouseLoop.h"
#include "platform/user/NcInternal.h"
#include "platform/user/NonClient.h"
#include "platform/user/ScrollBars.h"

using namespace sk_user;

namespace {

LPARAM PointParam(TPoint p) { return MAKELPARAM(p.X, p.Y); }

// The button's rectangle on the screen, or empty for a button the window lacks or has inactive.
TRect ButtonOnScreen(HWND hwnd, LRESULT hit) {
  TWindow* w = FindWindowObject(hwnd);
  RECT outer;
  if (!w || !GetWindowRect(hwnd, &outer)) return TRect();
  TNcLayout l = NcLayoutOf(*w);
  TRect r;
  switch (hit) {
    case HTCLOSE:
      if (!(w->Class && (w->Class->Info.style & CS_NOCLOSE))) r = l.Close;
      break;
    case HTMAXBUTTON: if (l.MaxEnabled) r = l.Max; break;
    case HTMINBUTTON: if (l.MinEnabled) r = l.Min; break;
    case HTHELP: r = l.Help; break;
    default: break;
  }
  if (!r.IsEmpty()) OffsetRect(r, outer.Left, outer.Top);
  return r;
}

void SetPressed(HWND hwnd, LRESULT hit) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || w->NonClient.Pressed == hit) return;
  w->NonClient.Pressed = hit;
  RedrawFrame(hwnd);
}

WPARAM ButtonCommand(HWND hwnd, LRESULT hit) {
  switch (hit) {
    case HTCLOSE: return SC_CLOSE;
    case HTMINBUTTON: return IsIconic(hwnd) ? SC_RESTORE : SC_MINIMIZE;
    case HTMAXBUTTON: return IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
    default: return SC_CONTEXTHELP;
  }
}

// Held down, the button shows pushed while the pointer is over it; released over it, it acts.
void TrackCaptionButton(HWND hwnd, LRESULT hit) {
  TRect button = ButtonOnScreen(hwnd, hit);
  if (button.IsEmpty()) return;
  SetPressed(hwnd, hit);
  TMouseLoop loop;
  loop.Move = [&](TPoint p) { SetPressed(hwnd, PtInRect(ButtonOnScreen(hwnd, hit), p) ? hit : 0); };
  TPoint release;
  bool released;
  try {
    released = RunMouseLoop(hwnd, loop, release);
  } catch (...) {
    SetPressed(hwnd, 0);
    throw;
  }
  SetPressed(hwnd, 0);
  if (released && PtInRect(ButtonOnScreen(hwnd, hit), release))
    SendMessage(hwnd, WM_SYSCOMMAND, ButtonCommand(hwnd, hit), PointParam(release));
}

bool IsSizingBorder(LRESULT hit) { return (hit >= HTLEFT && hit <= HTBOTTOMRIGHT) || hit == HTGROWBOX; }

}  // namespace

namespace sk_user {

void NcButtonDown(HWND hwnd, LRESULT hit, TPoint screen) {
  switch (hit) {
    case HTCAPTION:
      SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE | WPARAM(HTCAPTION), PointParam(screen));
      return;
    case HTCLOSE:
    case HTMINBUTTON:
    case HTMAXBUTTON:
    case HTHELP:
      TrackCaptionButton(hwnd, hit);
      return;
    case HTVSCROLL:
    case HTHSCROLL:
      TrackScrollBar(hwnd, hit == HTVSCROLL ? SB_VERT : SB_HORZ, screen);
      return;
    default:
      if (IsSizingBorder(hit)) {
        WPARAM edge = hit == HTGROWBOX ? WPARAM(HTBOTTOMRIGHT - HTLEFT + 1) : WPARAM(hit - HTLEFT + 1);
        SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE | edge, PointParam(screen));
      }
  }
}

void NcDoubleClick(HWND hwnd, LRESULT hit, TPoint screen) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return;
  if (hit == HTCAPTION && (w->Style & WS_MAXIMIZEBOX)) {
    bool restore = w->Style & (WS_MAXIMIZE | WS_MINIMIZE);
    SendMessage(hwnd, WM_SYSCOMMAND, restore ? SC_RESTORE : SC_MAXIMIZE, PointParam(screen));
  } else if (hit == HTSYSMENU) {
    SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, PointParam(screen));
  } else if (hit != HTCAPTION) {
    // A quick second press on a button, a bar or a border acts as a press.
    NcButtonDown(hwnd, hit, screen);
  }
}

void SysCommand(HWND hwnd, WPARAM command, TPoint screen) {
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      SendMessage(hwnd, WM_CLOSE, 0, 0);
      return;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); return;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return;
    case SC_MOVE:
    case SC_SIZE: {
      // SC_SIZE carries the edge (1 = left .. 8 = bottom right) in its low bits.
      LRESULT hit = (command & 0xFFF0) == SC_MOVE ? HTCAPTION : LRESULT(command & 0xF) + HTLEFT - 1;
      if (hit < HTCAPTION || hit > HTBOTTOMRIGHT || IsZoomed(hwnd)) return;
      TDisplayBackend* backend = DisplayBackend();
      TWindow* w = FindWindowObject(hwnd);
      if (!w) return;
      bool topLevel = !w->Parent;
      if (topLevel && backend && backend->BeginMoveResize(hwnd, int(hit))) return;
      MoveSizeLoop(hwnd, hit, screen);
      return;
    }
    default:
      return;
  }
}

}  // namespace sk_user
