// The classic system palette and its mutable copy.
#include "platform/gdi/SysColors.h"

#include <array>

#include "platform/gdi/SysColorBrushes.h"

namespace {

constexpr COLORREF Rgb(int r, int g, int b) {
  return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}

constexpr std::array<COLORREF, COLOR_MAX_INDEX + 1> kClassic = {
    Rgb(212, 208, 200),  // scroll bar
    Rgb(58, 110, 165),   // desktop
    Rgb(10, 36, 106),    // active caption
    Rgb(128, 128, 128),  // inactive caption
    Rgb(212, 208, 200),  // menu
    Rgb(255, 255, 255),  // window
    Rgb(0, 0, 0),        // window frame
    Rgb(0, 0, 0),        // menu text
    Rgb(0, 0, 0),        // window text
    Rgb(255, 255, 255),  // caption text
    Rgb(212, 208, 200),  // active border
    Rgb(212, 208, 200),  // inactive border
    Rgb(128, 128, 128),  // application workspace
    Rgb(10, 36, 106),    // highlight
    Rgb(255, 255, 255),  // highlight text
    Rgb(212, 208, 200),  // button face
    Rgb(128, 128, 128),  // button shadow
    Rgb(128, 128, 128),  // grey text
    Rgb(0, 0, 0),        // button text
    Rgb(212, 208, 200),  // inactive caption text
    Rgb(255, 255, 255),  // button highlight
    Rgb(64, 64, 64),     // 3D dark shadow
    Rgb(212, 208, 200),  // 3D light
    Rgb(0, 0, 0),        // info text
    Rgb(255, 255, 225),  // info background
    Rgb(181, 181, 181),  // (unused slot 25, kept for the index arithmetic)
    Rgb(0, 0, 128),      // hot-tracked item
    Rgb(166, 202, 240),  // gradient of the active caption
    Rgb(192, 192, 192),  // gradient of the inactive caption
    Rgb(10, 36, 106),    // menu highlight
    Rgb(212, 208, 200),  // menu bar
};

std::array<COLORREF, COLOR_MAX_INDEX + 1>& Colors() {
  static std::array<COLORREF, COLOR_MAX_INDEX + 1> colors = kClassic;
  return colors;
}

}  // namespace

DWORD GetSysColor(int index) {
  if (index < 0 || index > COLOR_MAX_INDEX) return 0;
  return Colors()[index];
}

BOOL SetSysColors(int count, const int* indices, const COLORREF* colors) {
  if (count < 0 || (count > 0 && (!indices || !colors))) return FALSE;
  for (int i = 0; i < count; ++i)
    if (indices[i] >= 0 && indices[i] <= COLOR_MAX_INDEX) Colors()[indices[i]] = colors[i] & 0xFFFFFF;
  SyncSysColorBrushes();
  return TRUE;
}

void ResetSysColors() {
  Colors() = kClassic;
  SyncSysColorBrushes();
}
