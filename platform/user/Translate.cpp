// TranslateMessage: the characters of key presses in a US keyboard layout.
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/QueueInternal.h"

namespace {

constexpr int VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
              VK_CAPITAL = 0x14, VK_NUMPAD0 = 0x60, VK_DIVIDE = 0x6F;

bool Down(int vk) { return GetKeyState(vk) < 0; }

// The US layout's punctuation keys (VK_OEM_*) with their plain and shifted characters.
struct TPunct {
  int Vk;
  char Plain, Shifted;
};
constexpr TPunct kPunct[] = {{0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'},
                             {0xBE, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'},
                             {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'}};
constexpr char kShiftedDigits[] = ")!@#$%^&*(";
constexpr char kNumpadOps[] = "*+ -./";  // VK_MULTIPLY .. VK_DIVIDE (0x6A..0x6F; 0x6C has none)

// The character of a key, or 0 for a key without one.
int CharOf(int vk, bool shift, bool caps, bool ctrl) {
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl) return vk - 'A' + 1;
    return (shift != caps) ? vk : vk - 'A' + 'a';
  }
  if (ctrl) return vk == VK_ESCAPE ? VK_ESCAPE : 0;
  if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : vk;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return '0' + vk - VK_NUMPAD0;
  if (vk >= 0x6A && vk <= VK_DIVIDE) return kNumpadOps[vk - 0x6A] == ' ' ? 0 : kNumpadOps[vk - 0x6A];
  switch (vk) {
    case VK_SPACE: case VK_RETURN: case VK_TAB: case VK_BACK: case VK_ESCAPE: return vk;
    default: break;
  }
  for (const TPunct& p : kPunct)
    if (p.Vk == vk) return shift ? p.Shifted : p.Plain;
  return 0;
}

}  // namespace

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  if (sk_user::NextInputIsChar()) return FALSE;
  bool caps = GetKeyState(VK_CAPITAL) & 1;
  int ch = CharOf(int(msg->wParam), Down(VK_SHIFT), caps, Down(VK_CONTROL));
  if (!ch) return FALSE;
  UINT kind = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  PostMessage(msg->hwnd, kind, WPARAM(ch), msg->lParam);
  return TRUE;
}
