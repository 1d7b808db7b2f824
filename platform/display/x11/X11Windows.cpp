// X windows for top-level windows: making them with the hints our self-drawn forms need (no
// decorations, tool windows out of the task bar, topmost popups outside the window manager),
// titles, moves, shapes and stacking.
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/display/x11/X11State.h"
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

bool IsTopmostPopup(const TWindow& w) {
  return (w.Style & WS_POPUP) && (w.ExStyle & WS_EX_TOPMOST);
}

void SetAtoms(TX11State& s, Window id, Atom property, const std::vector<Atom>& values) {
  XChangeProperty(s.Dpy, id, property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
}

void ApplyHints(TX11State& s, const TWindow& w, Window id) {
  const TX11Atoms& a = s.Atoms;
  Atom protocols[] = {a.WmDeleteWindow};
  XSetWMProtocols(s.Dpy, id, protocols, 1);
  // Our forms draw their own frames: the window manager is asked for none.
  long motif[5] = {2 /* decorations field valid */, 0, 0 /* no decorations */, 0, 0};
  XChangeProperty(s.Dpy, id, a.MotifHints, a.MotifHints, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(motif), 5);
  bool tool = w.ExStyle & WS_EX_TOOLWINDOW;
  SetAtoms(s, id, a.NetWmWindowType, {tool ? a.TypeUtility : a.TypeNormal});
  std::vector<Atom> state;
  if (tool) state.push_back(a.StateSkipTaskbar);
  if (w.ExStyle & WS_EX_TOPMOST) state.push_back(a.StateAbove);
  SetAtoms(s, id, a.NetWmState, state);
  // Where the window system put the window is where it stays.
  XSizeHints size{};
  size.flags = USPosition | USSize;
  size.x = w.Rect.Left;
  size.y = w.Rect.Top;
  size.width = w.Rect.Width();
  size.height = w.Rect.Height();
  XSetWMNormalHints(s.Dpy, id, &size);
  if (w.Owner)
    if (TXWindow* owner = s.Find(w.Owner)) XSetTransientForHint(s.Dpy, id, owner->Id);
}

}  // namespace

void InstallErrorHandler() { PreviousHandler() = XSetErrorHandler(&RecordError); }
void RemoveErrorHandler() { XSetErrorHandler(PreviousHandler()); }
int TakeLastError() { return std::exchange(LastError(), 0); }

void InternAtoms(TX11State& s) {
  const char* names[] = {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "_MOTIF_WM_HINTS", "_NET_WM_NAME",
                         "UTF8_STRING", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL",
                         "_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_STATE",
                         "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_ABOVE",
                         "_NET_WM_MOVERESIZE", "_NET_WORKAREA"};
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
    attrs.override_redirect = xw->Override = IsTopmostPopup(*w);
    attrs.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                       KeyPressMask | KeyReleaseMask | EnterWindowMask | LeaveWindowMask |
                       FocusChangeMask | StructureNotifyMask;
    xw->Id = XCreateWindow(s.Dpy, s.Root, w->Rect.Left, w->Rect.Top,
                           unsigned(std::max(w->Rect.Width(), 1)),
                           unsigned(std::max(w->Rect.Height(), 1)), 0, CopyFromParent,
                           InputOutput, CopyFromParent,
                           CWBackPixmap | CWBitGravity | CWOverrideRedirect | CWEventMask, &attrs);
    ApplyHints(s, *w, xw->Id);
    if (s.Im)
      xw->Ic = XCreateIC(s.Im, XNInputStyle, XIMPreeditNothing | XIMStatusNothing,
                         XNClientWindow, xw->Id, XNFocusWindow, xw->Id, nullptr);
    AllocateImage(s, xw->Image, w->Rect.Width(), w->Rect.Height());
    xw->Dirty.SetRect(xw->Image.Pixels.Bounds());
    UpdateTitle(s, hwnd, *xw);
    ApplyShape(s, hwnd, *xw);
  }
  XMapWindow(s.Dpy, xw->Id);
  Restack(s);
}

void UpdateOverride(TX11State& s, HWND hwnd) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  TXWindow* xw = s.Find(hwnd);
  if (!w || !xw || xw->Override == IsTopmostPopup(*w)) return;
  // The server looks at the attribute only when the window is mapped.
  XSetWindowAttributes attrs{};
  attrs.override_redirect = xw->Override = IsTopmostPopup(*w);
  XUnmapWindow(s.Dpy, xw->Id);
  XChangeWindowAttributes(s.Dpy, xw->Id, CWOverrideRedirect, &attrs);
  if (w->Style & WS_VISIBLE) XMapWindow(s.Dpy, xw->Id);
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
  UpdateTitle(s, hwnd, xw);
  TWindow* w = sk_user::FindWindowObject(hwnd);
  bool minimized = w && (w->Style & WS_MINIMIZE) && (w->Style & WS_VISIBLE);
  if (!w || minimized == xw.Iconic) return;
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

void Restack(TX11State& s) {
  std::vector<Window> order;  // top first
  for (HWND h : sk_user::TopLevelWindows())
    if (TXWindow* xw = s.Find(h)) order.push_back(xw->Id);
  if (order.size() > 1) XRestackWindows(s.Dpy, order.data(), int(order.size()));
}

}  // namespace sk_x11
