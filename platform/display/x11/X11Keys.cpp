// Key symbols to virtual keys (letters and digits to their upper-case characters, the other
// common keys through a table, layouts without Latin letters through the key's place) and to
// the characters they type.
#include "platform/display/x11/X11Keys.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <array>
#include <string_view>
#include <utility>

namespace {

// Evdev key codes of the letter and digit rows of a standard keyboard.
struct TKeyRow {
  unsigned First;
  std::string_view Keys;
};
constexpr TKeyRow kRows[] = {{10, "1234567890"}, {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

UINT VirtualKeyAtPlace(unsigned keycode) {
  for (const TKeyRow& row : kRows)
    if (keycode >= row.First && keycode < row.First + row.Keys.size())
      return UINT(static_cast<unsigned char>(row.Keys[keycode - row.First]));
  return 0;
}

bool IsLetterOrDigitKey(UINT vk) { return (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'); }

// The Cyrillic key symbols: 0x6A1..0x6BF (the Ukrainian, Belarusian, Serbian and Macedonian
// letters and the numero sign) and 0x6C0..0x6FF (lower then upper case, in KOI8 order).
constexpr std::u32string_view kCyrillicExtra = U"ђѓёєѕіїјљњћќґўџ№ЂЃЁЄЅІЇЈЉЊЋЌҐЎЏ";
constexpr std::u32string_view kCyrillicKoi8 =
    U"юабцдефгхийклмнопярстужвьызшэщчъЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ";

}  // namespace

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

UINT VirtualKeyOfKey(_XDisplay* dpy, unsigned keycode, unsigned state) {
  KeyCode code = KeyCode(keycode);
  int active = XkbGroupForCoreState(state);
  if (UINT vk = VirtualKeyOfKeysym(XkbKeycodeToKeysym(dpy, code, active, 0))) return vk;
  for (int group = 0; group < XkbNumKbdGroups; ++group) {
    UINT vk = group == active ? 0 : VirtualKeyOfKeysym(XkbKeycodeToKeysym(dpy, code, group, 0));
    if (IsLetterOrDigitKey(vk)) return vk;
  }
  return VirtualKeyAtPlace(keycode);
}

char32_t KeysymToUtf32(unsigned long keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) return char32_t(keysym);
  if (keysym >= 0x1000100 && keysym <= 0x110FFFF) return char32_t(keysym - 0x1000000);
  if (keysym >= 0x6A1 && keysym <= 0x6BF) return kCyrillicExtra[keysym - 0x6A1];
  if (keysym >= 0x6C0 && keysym <= 0x6FF) return kCyrillicKoi8[keysym - 0x6C0];
  if (keysym >= XK_KP_Multiply && keysym <= XK_KP_9) return char32_t(keysym - XK_KP_Multiply + '*');
  if (keysym == XK_KP_Space) return U' ';
  if (keysym == XK_EuroSign) return U'€';
  return 0;
}
