// X windows for top-level windows: made when first shown (popups that are never activated
// outside the window manager), mapped once painted with that picture, titles, moves, shapes.
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/display/x11/X11InputMethod.h"
#include "platform/display/x11/X11State.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Activation.h"
#include "platform/user/Windows.h"
#include "platform/user/WindowSurfaces.h"

namespace sk_x11 {

namespace {

int& LastError() {
  static int code = 0;
  return code;
}
XErrorHandler& PreviousHandler() {
  static XErrorHandler previous = nullptr;
  return previous;
}
int RecordError(Display*, XErrorEvent* e) {
  LastError() = e->error_code;
  return 0;
}

// A window whose first paint never ends still appears after this long.
constexpr std::int64_t kMapUnpaintedAfterNs = 500'000'000;

bool PaintPending(const TWindow& w) {
  const auto* paint = static_cast<const TWindowPaint*>(w.Surface.get());
  if (paint && paint->NeedsPaint()) return true;
  for (HWND h : w.Children)
    if (const TWindow* child = sk_user::FindWindowObject(h);
        child && (child->Style & WS_VISIBLE) && PaintPending(*child))
      return true;
  return false;
}

// The window's background becomes the picture it is mapped with: the server shows that at
// once, also when a window manager maps the window later, before any exposure is answered.
void SetFirstPicture(TX11State& s, HWND hwnd, TXWindow& xw) {
  const TSurface& pixels = xw.Image.Pixels;
  Pixmap picture =
      XCreatePixmap(s.Dpy, xw.Id, unsigned(pixels.Width), unsigned(pixels.Height), unsigned(s.Depth));
  xw.Dirty.SetRect(pixels.Bounds());
  Present(s, hwnd, xw, picture);
  XSetWindowBackgroundPixmap(s.Dpy, xw.Id, picture);
  XFreePixmap(s.Dpy, picture);  // the window keeps it while it is the background
  xw.FirstPicture = true;
}

// Maps a shown window once it and its visible descendants are painted, with that picture, and
// the windows shown before it are mapped: a window manager gives the last one mapped the top
// and the focus, as the window system gave them the last one shown. Returns whether it is
// still waiting.
bool MapWhenPainted(TX11State& s, HWND hwnd, TXWindow& xw, const TWindow& w) {
  if (!xw.MapPending) return false;
  if (PaintPending(w) && ClockNowNs() - xw.ShownNs < kMapUnpaintedAfterNs) return true;
  for (const auto& [handle, other] : s.Windows)
    if (other.MapPending && other.ShowCount < xw.ShowCount) return true;
  xw.MapPending = false;
  SetFirstPicture(s, hwnd, xw);
  if ((xw.Iconic = w.Style & WS_MINIMIZE)) {
    XWMHints hints{};
    hints.flags = StateHint;
    hints.initial_state = IconicState;
    XSetWMHints(s.Dpy, xw.Id, &hints);
  }
  xw.MapSerial = NextRequest(s.Dpy);
  XMapWindow(s.Dpy, xw.Id);
  Restack(s);
  return false;
}

}  // namespace

void InstallErrorHandler() { PreviousHandler() = XSetErrorHandler(&RecordError); }
void RemoveErrorHandler() { XSetErrorHandler(PreviousHandler()); }
int TakeLastError() { return std::exchange(LastError(), 0); }

void InternAtoms(TX11State& s) {
  const char* names[] = {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "_MOTIF_WM_HINTS", "_NET_WM_NAME",
                         "UTF8_STRING", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL",
                         "_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_DIALOG",
                         "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_ABOVE",
                         "_NET_WM_MOVERESIZE", "_NET_WORKAREA", "_NET_ACTIVE_WINDOW",
                         "_NET_WM_PID", "_NET_WM_ICON", "_NET_WM_WINDOW_TYPE_POPUP_MENU"};
  constexpr int count = sizeof(names) / sizeof(names[0]);
  static_assert(sizeof(TX11Atoms) == count * sizeof(Atom));
  Atom atoms[count];
  XInternAtoms(s.Dpy, const_cast<char**>(names), count, False, atoms);
  std::memcpy(&s.Atoms, atoms, sizeof(atoms));
}

void ShowXWindow(TX11State& s, HWND hwnd) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  if (!w) return;
  TXWindow* xw = s.Find(hwnd);
  if (!xw) {
    xw = &s.Windows[hwnd];
    XSetWindowAttributes attrs{};
    // No background: exposures are filled from our retained pixels, without a flash first.
    attrs.background_pixmap = None;
    attrs.bit_gravity = NorthWestGravity;
    attrs.override_redirect = xw->Override = IsNonActivatingPopup(hwnd);
    attrs.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                       KeyPressMask | KeyReleaseMask | EnterWindowMask | LeaveWindowMask |
                       FocusChangeMask | StructureNotifyMask;
    xw->Id = XCreateWindow(s.Dpy, s.Root, w->Rect.Left, w->Rect.Top,
                           unsigned(std::max(w->Rect.Width(), 1)),
                           unsigned(std::max(w->Rect.Height(), 1)), 0, CopyFromParent,
                           InputOutput, CopyFromParent,
                           CWBackPixmap | CWBitGravity | CWOverrideRedirect | CWEventMask, &attrs);
    ApplyLastingHints(s, *w, xw->Id);
    xw->Ic = CreateInputContext(s, xw->Id);
    AllocateImage(s, xw->Image, w->Rect.Width(), w->Rect.Height());
    xw->Dirty.SetRect(xw->Image.Pixels.Bounds());
    UpdateTitle(s, hwnd, *xw);
    UpdateIcons(s, hwnd, *xw);
    ApplyShape(s, hwnd, *xw);
  }
  ApplyShowHints(s, *w, *xw);
  xw->MapPending = true;
  xw->ShownNs = ClockNowNs();
  xw->ShowCount = s.Showings++;
}

void HideXWindow(TX11State& s, HWND hwnd) {
  TXWindow* xw = s.Find(hwnd);
  if (!xw) return;
  xw->MapPending = false;
  // Withdrawn, not only unmapped: a map the window manager has not carried out yet would
  // otherwise still come and show the window again.
  XWithdrawWindow(s.Dpy, xw->Id, s.ScreenNo);
}

void DestroyXWindow(TX11State& s, HWND hwnd) {
  TXWindow* xw = s.Find(hwnd);
  if (!xw) return;
  if (xw->Ic) XDestroyIC(xw->Ic);
  FreeImage(s, xw->Image);
  XDestroyWindow(s.Dpy, xw->Id);
  s.Windows.erase(hwnd);
}

void MoveXWindow(TX11State& s, HWND hwnd) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  TXWindow* xw = s.Find(hwnd);
  if (!w || !xw) return;
  int width = std::max(w->Rect.Width(), 1), height = std::max(w->Rect.Height(), 1);
  if (width != xw->Image.Pixels.Width || height != xw->Image.Pixels.Height) {
    AllocateImage(s, xw->Image, width, height);
    xw->Dirty.SetRect(xw->Image.Pixels.Bounds());
  }
  if (s.Applying == hwnd) return;  // the server told us of this rectangle
  // The server confirms each request in turn; those confirmations are not news.
  if (xw->Requested.size() == 16) xw->Requested.pop_front();
  xw->Requested.push_back({w->Rect.Left, w->Rect.Top, w->Rect.Left + width, w->Rect.Top + height});
  XMoveResizeWindow(s.Dpy, xw->Id, w->Rect.Left, w->Rect.Top, unsigned(width), unsigned(height));
}

void UpdateTitle(TX11State& s, HWND hwnd, TXWindow& xw) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  if (!w || w->Text == xw.Title) return;
  xw.Title = w->Text;
  XChangeProperty(s.Dpy, xw.Id, s.Atoms.NetWmName, s.Atoms.Utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(xw.Title.data()), int(xw.Title.size()));
  char* list[] = {xw.Title.data()};
  XTextProperty text{};
  if (Xutf8TextListToTextProperty(s.Dpy, list, 1, XStdICCTextStyle, &text) >= Success) {
    XSetWMName(s.Dpy, xw.Id, &text);
    XFree(text.value);
  }
}

void SyncState(TX11State& s, HWND hwnd, TXWindow& xw) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  if (!w || MapWhenPainted(s, hwnd, xw, *w)) return;
  UpdateTitle(s, hwnd, xw);
  UpdateIcons(s, hwnd, xw);
  bool minimized = (w->Style & WS_MINIMIZE) && (w->Style & WS_VISIBLE);
  if (minimized == xw.Iconic) return;
  xw.Iconic = minimized;
  if (minimized)
    XIconifyWindow(s.Dpy, xw.Id, s.ScreenNo);
  else if (w->Style & WS_VISIBLE)
    XMapWindow(s.Dpy, xw.Id);
}

void ApplyShape(TX11State& s, HWND hwnd, TXWindow& xw) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  if (!w || !s.ShapeAvailable) return;
  const TGdiRegion* rgn = sk_user::WindowRegionOf(*w);
  if (!rgn) {
    XShapeCombineMask(s.Dpy, xw.Id, ShapeBounding, 0, 0, None, ShapeSet);
    return;
  }
  int count = 0;
  const pixman_box32_t* boxes = rgn->Boxes(count);
  std::vector<XRectangle> rects;
  rects.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i)
    rects.push_back({short(boxes[i].x1), short(boxes[i].y1),
                     static_cast<unsigned short>(boxes[i].x2 - boxes[i].x1),
                     static_cast<unsigned short>(boxes[i].y2 - boxes[i].y1)});
  XShapeCombineRectangles(s.Dpy, xw.Id, ShapeBounding, 0, 0, rects.data(), int(rects.size()),
                          ShapeSet, YXBanded);
}

}  // namespace sk_x11
