// Reading the screen for GetDC(0): a screen-sized surface whose pixels are fetched from the
// root window only where a transfer reads, or composed from our own windows where the server
// will not give the root's.
#include <cstdlib>
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/display/Compose.h"
#include "platform/display/x11/X11State.h"

using namespace sk_x11;

void TScreenFetch::Reading(const TRect& rect) {
  TSurface& screen = State->Screen;
  TRect r;
  if (!IntersectRect(r, rect, screen.Bounds())) return;
  TakeLastError();
  XImage* image = XGetImage(State->Dpy, State->Root, r.Left, r.Top, unsigned(r.Width()), unsigned(r.Height()),
                            AllPlanes, ZPixmap);
  if (image && TakeLastError() == 0 && image->bits_per_pixel == 32) {
    for (int y = 0; y < r.Height(); ++y) {
      BYTE* row = screen.Row(r.Top + y) + std::size_t(r.Left) * 4;
      std::memcpy(row, image->data + std::ptrdiff_t(y) * image->bytes_per_line, std::size_t(r.Width()) * 4);
      for (int x = 0; x < r.Width(); ++x) row[x * 4 + 3] = 0xFF;  // a 24-bit server leaves it undefined
    }
  } else {
    for (int y = r.Top; y < r.Bottom; ++y)
      std::memset(screen.Row(y) + std::size_t(r.Left) * 4, 0, std::size_t(r.Width()) * 4);
    ComposeScreen(screen, TGdiRegion(r));
  }
  if (image) XDestroyImage(image);
}

namespace sk_x11 {

TSurface& ScreenSurface(TX11State& s) {
  int width = DisplayWidth(s.Dpy, s.ScreenNo), height = DisplayHeight(s.Dpy, s.ScreenNo);
  std::size_t stride = std::size_t(width) * 4;
  if (s.Screen.Width != width || s.Screen.Height != height) {
    s.ScreenBits.reset(static_cast<BYTE*>(std::calloc(stride, std::size_t(height))));
    if (!s.ScreenBits) throw EOutOfResources("Cannot make the screen's surface");
    s.Screen.Bits = s.ScreenBits.get();
    s.Screen.Width = width;
    s.Screen.Height = height;
    s.Screen.Stride = int(stride);
  }
  s.ScreenFetch.State = &s;
  s.Screen.Watcher = &s.ScreenFetch;
  return s.Screen;
}

}  // namespace sk_x11
