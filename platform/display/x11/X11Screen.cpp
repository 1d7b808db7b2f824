// Reading the screen for GetDC(0): the root window's pixels, or our own windows composed over
// black where the server will not give the root's.
#include <cstring>

#include "platform/display/Compose.h"
#include "platform/display/x11/X11State.h"

namespace sk_x11 {

TSurface& ReadScreen(TX11State& s) {
  int width = DisplayWidth(s.Dpy, s.ScreenNo), height = DisplayHeight(s.Dpy, s.ScreenNo);
  std::size_t stride = std::size_t(width) * 4;
  if (s.Screen.Width != width || s.Screen.Height != height) {
    s.ScreenBits.assign(stride * std::size_t(height), 0);
    s.Screen.Bits = s.ScreenBits.data();
    s.Screen.Width = width;
    s.Screen.Height = height;
    s.Screen.Stride = int(stride);
  }
  TakeLastError();
  XImage* image = XGetImage(s.Dpy, s.Root, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  if (image && TakeLastError() == 0 && image->bits_per_pixel == 32) {
    for (int y = 0; y < height; ++y) {
      BYTE* row = s.Screen.Row(y);
      std::memcpy(row, image->data + std::ptrdiff_t(y) * image->bytes_per_line, stride);
      for (int x = 0; x < width; ++x) row[x * 4 + 3] = 0xFF;  // a 24-bit server leaves it undefined
    }
  } else {
    std::fill(s.ScreenBits.begin(), s.ScreenBits.end(), BYTE(0));
    ComposeScreen(s.Screen);
  }
  if (image) XDestroyImage(image);
  return s.Screen;
}

}  // namespace sk_x11
