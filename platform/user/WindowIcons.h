// The pictures a top-level window is known by outside the program (task bars, docks, window
// switchers): straight-alpha ARGB pixels, one picture per size, passed on by the display.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/user/UserTypes.h"

struct TWindowIconImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Argb;  // Width * Height pixels 0xAARRGGBB, rows top-down
};

struct TWindowIcons {
  std::vector<TWindowIconImage> Images;
  unsigned Version = 0;  // counts the changes, so that a backend sees when to pass them on
};

// Gives the window its pictures (none: an empty list); pictures whose pixel count does not
// match their size are left out. False for a bad handle.
bool SetWindowIcons(HWND hwnd, std::vector<TWindowIconImage> images);
// The window's pictures; null for a bad handle.
const TWindowIcons* WindowIconsOf(HWND hwnd);
