// Keys of the X server as the window system sees them: the virtual key of a key (the same in
// every layout for letters and digits, as shortcuts expect) and the character of a key symbol.
#pragma once

#include "platform/base/Types.h"

struct _XDisplay;

// The virtual-key code of an X key symbol (the unshifted one), 0 for keys without one.
UINT VirtualKeyOfKeysym(unsigned long keysym);
// The virtual key of a pressed key: its unshifted symbol in the active group (from the event's
// state); where that names no virtual key (a Cyrillic letter), a Latin symbol of the key in
// another group, else the letter or digit at that place on a standard keyboard. 0 for none.
UINT VirtualKeyOfKey(_XDisplay* dpy, unsigned keycode, unsigned state);
// The Unicode character of a key symbol that types one (Latin-1, Cyrillic, the Euro sign,
// the keypad, and the symbols that carry their code point), else 0.
char32_t KeysymToUtf32(unsigned long keysym);
