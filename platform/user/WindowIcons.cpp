// A window's icon pictures, kept on the window object for the display backend.
#include "platform/user/WindowIcons.h"

#include <algorithm>

#include "platform/user/WindowTable.h"

bool SetWindowIcons(HWND hwnd, std::vector<TWindowIconImage> images) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  if (!w) return false;
  std::erase_if(images, [](const TWindowIconImage& i) {
    return i.Width <= 0 || i.Height <= 0 || i.Argb.size() != std::size_t(i.Width) * std::size_t(i.Height);
  });
  w->Icons.Images = std::move(images);
  ++w->Icons.Version;
  return true;
}

const TWindowIcons* WindowIconsOf(HWND hwnd) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  return w ? &w->Icons : nullptr;
}
