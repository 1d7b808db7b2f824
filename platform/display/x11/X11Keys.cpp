// Key symbols to virtual keys: letters and digits map to their upper-case characters, the
// other common keys through a table.
#include "platform/display/x11/X11Keys.h"

#include <X11/keysym.h>

#include <array>
#include <utility>

UINT VirtualKeyOfKeysym(unsigned long keysym) {
  if (keysym >= XK_a && keysym <= XK_z) return UINT(keysym - XK_a + 'A');
  if (keysym >= XK_A && keysym <= XK_Z) return UINT(keysym);
  if (keysym >= XK_0 && keysym <= XK_9) return UINT(keysym);
  if (keysym >= XK_F1 && keysym <= XK_F12) return UINT(0x70 + keysym - XK_F1);
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return UINT(0x60 + keysym - XK_KP_0);
  static constexpr std::array<std::pair<unsigned long, UINT>, 30> kTable{{
      {XK_BackSpace, 0x08}, {XK_Tab, 0x09}, {XK_ISO_Left_Tab, 0x09}, {XK_Return, 0x0D},
      {XK_KP_Enter, 0x0D}, {XK_Shift_L, 0x10}, {XK_Shift_R, 0x10}, {XK_Control_L, 0x11},
      {XK_Control_R, 0x11}, {XK_Alt_L, 0x12}, {XK_Alt_R, 0x12}, {XK_Pause, 0x13},
      {XK_Caps_Lock, 0x14}, {XK_Escape, 0x1B}, {XK_space, 0x20}, {XK_Prior, 0x21},
      {XK_Next, 0x22}, {XK_End, 0x23}, {XK_Home, 0x24}, {XK_Left, 0x25}, {XK_Up, 0x26},
      {XK_Right, 0x27}, {XK_Down, 0x28}, {XK_Insert, 0x2D}, {XK_Delete, 0x2E},
      {XK_Menu, 0x5D}, {XK_KP_Multiply, 0x6A}, {XK_KP_Add, 0x6B}, {XK_KP_Subtract, 0x6D},
      {XK_KP_Divide, 0x6F},
  }};
  for (const auto& [sym, vk] : kTable)
    if (sym == keysym) return vk;
  return 0;
}
