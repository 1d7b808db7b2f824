// The watching connection. Xlib stays inside this file (its macros clash with the platform's
// names), behind the plain interface of ScreenWatch.h.
#include "tools/screen-watch/ScreenWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>

// Reads pixels and window events from the root window over one X connection, held here so that the
// header needs no Xlib types. Both reading methods end in AppendImage, which adds masked pixels to
// the caller's vector. Window watching needs WatchMaps before NextMapped, as the server sends map
// events only once they are selected.
struct TScreenWatch::TState {
  Display* Dpy = nullptr;
  Window Root = 0;
};

namespace {

// A window may be gone by the time it is asked about: such errors are expected here.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

void AppendImage(XImage* image, int width, int height, std::vector<std::uint32_t>& pixels) {
  const std::size_t start = pixels.size();
  pixels.resize(start + std::size_t(width) * std::size_t(height));
  std::uint32_t* out = pixels.data() + start;
  // In this layout the bytes already are the wanted 32-bit values, so whole rows can be copied;
  // other layouts go pixel by pixel through XGetPixel.
  const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
  for (int y = 0; y < height; ++y, out += width) {
    if (direct)
      std::memcpy(out, image->data + std::ptrdiff_t(y) * image->bytes_per_line, std::size_t(width) * 4);
    else
      for (int x = 0; x < width; ++x) out[x] = std::uint32_t(XGetPixel(image, x, y));
    for (int x = 0; x < width; ++x) out[x] &= 0xFFFFFFu;  // a depth-24 screen leaves the top byte undefined
  }
}

}  // namespace

TScreenWatch::TScreenWatch() : F(std::make_unique<TState>()) {
  F->Dpy = XOpenDisplay(nullptr);
  if (!F->Dpy) throw std::runtime_error(std::string("cannot open the X display ") + XDisplayName(nullptr));
  F->Root = DefaultRootWindow(F->Dpy);
}

TScreenWatch::~TScreenWatch() { XCloseDisplay(F->Dpy); }

// Xlib requires this before its other calls, so it must precede the first TScreenWatch.
void TScreenWatch::AllowThreads() { XInitThreads(); }

TSize TScreenWatch::ScreenSize() const {
  const int screen = DefaultScreen(F->Dpy);
  return {DisplayWidth(F->Dpy, screen), DisplayHeight(F->Dpy, screen)};
}

void TScreenWatch::Read(const TRect& wanted, std::vector<std::uint32_t>& pixels) {
  const TSize size = ScreenSize();
  TRect rect;
  // XGetImage fails for an area reaching off the screen, hence the cut. On a 1920-wide screen a
  // rectangle from 1900 to 2000 yields 20 columns, and one wholly outside appends nothing, so
  // callers can't assume the size they asked for.
  if (!IntersectRect(rect, wanted, {0, 0, size.cx, size.cy})) return;
  XImage* image = XGetImage(F->Dpy, F->Root, rect.Left, rect.Top, unsigned(rect.Width()),
                            unsigned(rect.Height()), AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("the X server refused to give the screen's pixels");
  AppendImage(image, rect.Width(), rect.Height(), pixels);
  XDestroyImage(image);
}

void TScreenWatch::ReadTogether(const std::vector<TRect>& rects, std::vector<std::uint32_t>& pixels) {
  XGrabServer(F->Dpy);
  try {
    for (const TRect& rect : rects) Read(rect, pixels);
  } catch (...) {
    XUngrabServer(F->Dpy);
    // The ungrab is only queued until flushed; other clients would stay frozen meanwhile.
    XFlush(F->Dpy);
    throw;
  }
  XUngrabServer(F->Dpy);
  XFlush(F->Dpy);
}

void TScreenWatch::PaintDesktop(std::uint32_t rgb) {
  XSetWindowBackground(F->Dpy, F->Root, rgb);
  // Setting the background changes no pixels by itself; clearing the window paints it.
  XClearWindow(F->Dpy, F->Root);
  XSync(F->Dpy, False);
}

void TScreenWatch::WatchMaps() {
  // The handler is process-wide and replaces Xlib's default, which would exit the program when a
  // window vanishes before NextMapped queries it.
  XSetErrorHandler(&IgnoreError);
  XSelectInput(F->Dpy, F->Root, SubstructureNotifyMask);
  XSync(F->Dpy, False);
}

std::optional<TRect> TScreenWatch::NextMapped(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Drains the queue before polling, since events Xlib has already read no longer make the
    // socket readable.
    while (XPending(F->Dpy)) {
      XEvent e;
      XNextEvent(F->Dpy, &e);
      if (e.type != MapNotify || e.xmap.event != F->Root) continue;
      XWindowAttributes a;
      if (XGetWindowAttributes(F->Dpy, e.xmap.window, &a) && a.map_state == IsViewable)
        return Bounds(a.x, a.y, a.width, a.height);
    }
    // Waits only for what remains until the fixed deadline, so unrelated events don't extend the
    // timeout.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd pfd{ConnectionNumber(F->Dpy), POLLIN, 0};
    poll(&pfd, 1, int(left));
  }
}
