// The text of key presses in the user's keyboard layout: the input method of the connection
// (compose and dead keys, other scripts), an input context per top-level X window, and the
// plain key-symbol translation where no input method runs.
#pragma once

#include <string>

#include "platform/display/x11/X11State.h"

namespace sk_x11 {

// Sets the character type from the user's locale (where the program left it at "C"), so that
// Xlib reads the locale's compose sequences, and opens the input method; s.Im stays null when
// none opens.
void OpenInputMethod(TX11State& s);
// The input context of a top-level X window, null without an input method.
XIC CreateInputContext(TX11State& s, Window id);
// The characters a key press types (control characters included, as Ctrl+C's 3).
std::u32string TypedText(XIC ic, XKeyEvent& e);

}  // namespace sk_x11
