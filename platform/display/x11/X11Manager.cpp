// What the window manager is told: the hints of our windows (no decorations for our self-drawn
// forms, owners, kinds and states), topmost changes, the activation a disabled window hands to
// its modal dialog, and the stacking of our windows among its frames.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/display/x11/X11State.h"
#include "platform/user/Activation.h"
#include "platform/user/Windows.h"
#include "platform/user/WindowTable.h"

namespace sk_x11 {

namespace {

void SetAtoms(TX11State& s, Window id, Atom property, const std::vector<Atom>& values) {
  XChangeProperty(s.Dpy, id, property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
}

void SendToManager(TX11State& s, Window id, Atom message, std::initializer_list<long> data) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = id;
  e.xclient.message_type = message;
  e.xclient.format = 32;
  std::copy(data.begin(), data.end(), e.xclient.data.l);
  XSendEvent(s.Dpy, s.Root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

void SetStateHint(TX11State& s, const TWindow& w, TXWindow& xw) {
  xw.Topmost = w.ExStyle & WS_EX_TOPMOST;
  std::vector<Atom> state;
  if (w.ExStyle & WS_EX_TOOLWINDOW) state.push_back(s.Atoms.StateSkipTaskbar);
  if (xw.Topmost) state.push_back(s.Atoms.StateAbove);
  SetAtoms(s, xw.Id, s.Atoms.NetWmState, state);
}

// The topmost other shown window of ours that the window manager keeps.
HWND TopManagedWindow(TX11State& s, const TWindow& w) {
  for (HWND h : sk_user::TopLevelWindows()) {
    TXWindow* xw = h != w.Handle ? s.Find(h) : nullptr;
    if (xw && !xw->Override && IsWindowVisible(h)) return h;
  }
  return HWND();
}

// The window that a dialog is kept above: its owner where that is shown; for a window owned
// by a hidden one (the application's window), or shown while the active window is disabled
// (a modal dialog), the active window. Without an active window (the focus is between windows
// just then), a window owned by a hidden one goes above our topmost shown window.
HWND TransientOwner(TX11State& s, const TWindow& w) {
  TWindow* owner = sk_user::FindWindowObject(w.Owner);
  if (owner && (owner->Style & WS_VISIBLE) && s.Find(w.Owner)) return w.Owner;
  HWND active = GetActiveWindow();
  bool modal = active && !IsWindowEnabled(active);
  if ((owner || modal) && active != w.Handle && s.Find(active)) return active;
  return owner ? TopManagedWindow(s, w) : HWND();
}

}  // namespace

void ApplyLastingHints(TX11State& s, const TWindow& w, Window id) {
  const TX11Atoms& a = s.Atoms;
  Atom protocols[] = {a.WmDeleteWindow};
  XSetWMProtocols(s.Dpy, id, protocols, 1);
  long motif[5] = {2 /* decorations field valid */, 0, 0 /* no decorations */, 0, 0};
  XChangeProperty(s.Dpy, id, a.MotifHints, a.MotifHints, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(motif), 5);
  XSizeHints size{};
  size.flags = USPosition | USSize;
  size.x = w.Rect.Left;
  size.y = w.Rect.Top;
  size.width = w.Rect.Width();
  size.height = w.Rect.Height();
  XSetWMNormalHints(s.Dpy, id, &size);
  ApplyIdentity(s, id);
}

void ApplyShowHints(TX11State& s, const TWindow& w, TXWindow& xw) {
  const TX11Atoms& a = s.Atoms;
  HWND owner = xw.Override ? HWND() : TransientOwner(s, w);
  if (owner)
    XSetTransientForHint(s.Dpy, xw.Id, s.Find(owner)->Id);
  else
    XDeleteProperty(s.Dpy, xw.Id, XA_WM_TRANSIENT_FOR);
  bool tool = w.ExStyle & WS_EX_TOOLWINDOW;
  // A popup outside the manager is still named, for compositors that shade or animate by kind.
  Atom type = xw.Override ? a.TypePopupMenu : owner ? a.TypeDialog : tool ? a.TypeUtility : a.TypeNormal;
  SetAtoms(s, xw.Id, a.NetWmWindowType, {type});
  SetStateHint(s, w, xw);
}

void UpdateTopmost(TX11State& s, HWND hwnd) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  TXWindow* xw = s.Find(hwnd);
  if (!w || !xw || xw->Override || bool(w->ExStyle & WS_EX_TOPMOST) == xw->Topmost) return;
  if (xw->MapPending || !(w->Style & WS_VISIBLE)) {
    SetStateHint(s, *w, *xw);  // not the manager's yet: the property is ours to write
    return;
  }
  xw->Topmost = !xw->Topmost;
  SendToManager(s, xw->Id, s.Atoms.NetWmState,
                {xw->Topmost ? 1 /* add */ : 0 /* remove */, long(s.Atoms.StateAbove), 0, 1});
}

void ActivateWaitedFor(TX11State& s, HWND disabled, unsigned long time) {
  TXWindow* waited = s.Find(WindowWaitedFor(disabled));
  TXWindow* from = s.Find(disabled);
  if (!waited || waited->Override || waited->MapPending) return;
  SendToManager(s, waited->Id, s.Atoms.NetActiveWindow,
                {1 /* asked by an application */, long(time), long(from ? from->Id : 0)});
}

void Restack(TX11State& s) {
  // Windows that the manager framed are stacked through it: it follows the owners and topmost
  // states it was given, and a raise request for the one that came to our top (stacking
  // requests naming its frames' children fail); one it has still to frame goes on top anyway,
  // and one it focused itself it raised already (a request could come after the user moved
  // on, and a raise may activate). The others are stacked here, the popups outside it first,
  // raised above its frames.
  std::vector<Window> order;  // top first
  std::size_t popups = 0;
  HWND topManaged;
  for (bool popup : {true, false}) {
    for (HWND h : sk_user::TopLevelWindows()) {
      TXWindow* xw = s.Find(h);
      if (!xw) continue;
      if (!xw->Override && !topManaged && IsWindowVisible(h)) topManaged = h;
      if (!xw->Framed && xw->Override == popup) order.push_back(xw->Id);
    }
    if (popup) popups = order.size();
  }
  if (topManaged != s.TopManaged && topManaged && s.Find(topManaged)->Framed && !s.FollowingFocus)
    XRaiseWindow(s.Dpy, s.Find(topManaged)->Id);
  s.TopManaged = topManaged;
  if (popups) XRaiseWindow(s.Dpy, order.front());
  if (order.size() > 1) XRestackWindows(s.Dpy, order.data(), int(order.size()));
}

}  // namespace sk_x11
