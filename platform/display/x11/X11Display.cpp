// The X11 backend's life cycle, its reactions to the window system's changes, and its event
// source (draining the connection, waiting on its socket).
#include "platform/display/x11/X11Display.h"

#include <X11/extensions/shape.h>
#include <poll.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/Input.h"
#include "platform/user/WindowSurfaces.h"
#include "platform/display/x11/X11InputMethod.h"
#include "platform/display/x11/X11Selection.h"
#include "platform/display/x11/X11State.h"

using namespace sk_x11;

TXWindow* TX11State::Find(HWND hwnd) {
  auto it = Windows.find(hwnd);
  return it == Windows.end() ? nullptr : &it->second;
}

HWND TX11State::HandleOf(Window id) const {
  for (const auto& [handle, xw] : Windows)
    if (xw.Id == id) return handle;
  return HWND();
}

TX11Display::TX11Display(const char* displayName) : F(std::make_unique<TX11State>()) {
  InstallErrorHandler();
  F->Dpy = XOpenDisplay(displayName);
  if (!F->Dpy) {
    RemoveErrorHandler();
    throw EInvalidOperation(String("Cannot open the X display ") +
                            (displayName ? displayName : XDisplayName(nullptr)));
  }
  F->ScreenNo = DefaultScreen(F->Dpy);
  F->Root = RootWindow(F->Dpy, F->ScreenNo);
  F->Vis = DefaultVisual(F->Dpy, F->ScreenNo);
  F->Depth = DefaultDepth(F->Dpy, F->ScreenNo);
  // Our pixels are 32-bit B, G, R, x in memory: the server must take them as they are.
  if (F->Vis->c_class != TrueColor || (F->Depth != 24 && F->Depth != 32) ||
      F->Vis->red_mask != 0xFF0000 || F->Vis->green_mask != 0xFF00 || F->Vis->blue_mask != 0xFF ||
      ImageByteOrder(F->Dpy) != LSBFirst) {
    XCloseDisplay(F->Dpy);
    RemoveErrorHandler();
    throw EInvalidOperation("The X display needs a 24- or 32-bit TrueColor screen");
  }
  int major, minor;
  Bool pixmaps;
  // SHIMMER_X11_NOSHM=1 puts images over the connection, as for a remote server.
  const char* noShm = std::getenv("SHIMMER_X11_NOSHM");
  F->ShmAvailable = !(noShm && *noShm == '1') && XShmQueryVersion(F->Dpy, &major, &minor, &pixmaps);
  int eventBase, errorBase;
  F->ShapeAvailable = XShapeQueryExtension(F->Dpy, &eventBase, &errorBase);
  OpenInputMethod(*F);
  InternAtoms(*F);
  F->Selections = std::make_unique<TX11Selections>(*F);
  F->PixelsPerInch = DesktopDensity(*F);
  InstallDisplayBackend(this);
}

TX11Display::~TX11Display() {
  if (DisplayBackend() == this) InstallDisplayBackend(nullptr);
  Shutdown();
  F->Selections.reset();
  if (F->Im) XCloseIM(F->Im);
  XCloseDisplay(F->Dpy);
  RemoveErrorHandler();
}

void TX11Display::Init() {
  // The work area of the first desktop, where the window manager publishes one.
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(F->Dpy, F->Root, F->Atoms.NetWorkArea, 0, 4, False, XA_CARDINAL, &type,
                         &format, &count, &after, &data) == Success &&
      data && format == 32 && count == 4) {
    const long* v = reinterpret_cast<const long*>(data);
    SetWorkArea({int(v[0]), int(v[1]), int(v[0] + v[2]), int(v[1] + v[3])});
  }
  if (data) XFree(data);
  // Windows shown before the backend came.
  for (HWND h : sk_user::TopLevelWindows())
    if (TWindow* w = sk_user::FindWindowObject(h); w && (w->Style & WS_VISIBLE)) ShowXWindow(*F, h);
}

void TX11Display::Shutdown() {
  while (!F->Windows.empty()) DestroyXWindow(*F, F->Windows.begin()->first);
  SetWorkArea({});
  XSync(F->Dpy, False);
}

void TX11Display::WindowChanged(HWND hwnd, TWindowChange change) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  switch (change) {
    case wcCreated: break;  // an X window is made when the window is first shown
    case wcShown: ShowXWindow(*F, hwnd); break;
    case wcHidden: HideXWindow(*F, hwnd); break;
    case wcDestroyed: DestroyXWindow(*F, hwnd); break;
    case wcMoved:
      if (F->Find(hwnd) && w) MoveXWindow(*F, hwnd);
      break;
    case wcZOrder:
      UpdateTopmost(*F, hwnd);
      Restack(*F);
      break;
    case wcRegion:
      if (TXWindow* xw = F->Find(hwnd)) ApplyShape(*F, hwnd, *xw);
      break;
  }
}

void TX11Display::SurfaceChanged(HWND hwnd, const TRect& rect) {
  if (TXWindow* xw = F->Find(hwnd)) xw->Dirty.Combine(xw->Dirty, TGdiRegion(rect), RGN_OR);
}

void TX11Display::Present() {
  for (auto& [handle, xw] : F->Windows) {
    SyncState(*F, handle, xw);
    sk_x11::Present(*F, handle, xw);
  }
}

void TX11Display::Flush() {
  sk_user::PresentChanges();
  XSync(F->Dpy, False);
}

std::unique_ptr<TPixelStore> TX11Display::NewPixelStore(int width, int height) {
  // Small layers cost more in server resources than their copy costs.
  constexpr long kMinSharedPixels = 128 * 128;
  if (!F->ShmAvailable || long(width) * height < kMinSharedPixels) return nullptr;
  auto store = std::make_unique<TX11PixelStore>(*F);
  if (!AllocateShared(*F, store->Image, width, height)) return nullptr;
  if (store->Image.Pixels.Stride != width * 4) return nullptr;
  return store;
}

unsigned long TX11Display::XWindowOf(HWND hwnd) const {
  const TXWindow* xw = F->Find(hwnd);
  return xw ? xw->Id : 0;
}

bool TX11Display::UsesSharedMemory() const { return F->ShmAvailable; }

TSize TX11Display::ScreenSize() const {
  return {DisplayWidth(F->Dpy, F->ScreenNo), DisplayHeight(F->Dpy, F->ScreenNo)};
}

int TX11Display::PixelsPerInch() const { return F->PixelsPerInch; }

TSurface* TX11Display::Screen() {
  Flush();
  return &ScreenSurface(*F);
}

bool TX11Display::BeginMoveResize(HWND hwnd, int hitTest) {
  // The window manager's directions: 0..7 clockwise from the top-left corner, 8 moves.
  static constexpr int kDirection[] = {8, -1, -1, -1, -1, -1, -1, -1, 7, 3, 1, 0, 2, 5, 6, 4};
  TXWindow* xw = F->Find(hwnd);
  if (!xw || hitTest < 2 || hitTest > 17 || kDirection[hitTest - 2] < 0) return false;
  POINT at;
  GetCursorPos(&at);
  XUngrabPointer(F->Dpy, CurrentTime);  // the implicit grab of the press would keep the drag
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = xw->Id;
  e.xclient.message_type = F->Atoms.NetWmMoveResize;
  e.xclient.format = 32;
  e.xclient.data.l[0] = at.X;
  e.xclient.data.l[1] = at.Y;
  e.xclient.data.l[2] = kDirection[hitTest - 2];
  e.xclient.data.l[3] = Button1;
  e.xclient.data.l[4] = 1;  // asked by a normal application
  XSendEvent(F->Dpy, F->Root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XSync(F->Dpy, False);
  return true;
}

void TX11Display::Pump() {
  // The queue pumps at every look: no round trip to the server here.
  while (XPending(F->Dpy)) {
    XEvent e;
    XNextEvent(F->Dpy, &e);
    if (XFilterEvent(&e, None)) continue;
    HandleEvent(*F, e);
  }
}

int TX11Display::Descriptor() const { return ConnectionNumber(F->Dpy); }

bool TX11Display::Wait(std::int64_t timeoutNs) {
  if (XPending(F->Dpy)) return true;
  pollfd pfd{ConnectionNumber(F->Dpy), POLLIN, 0};
  int ms = timeoutNs < 0 ? -1 : int(std::min<std::int64_t>((timeoutNs + 999999) / 1000000, 1 << 30));
  poll(&pfd, 1, ms);
  return true;
}
