// Reading a rectangle written as text: four integers, each followed by one separator.
#pragma once

#include "platform/base/Types.h"

// Left, Top, Right and Bottom in turn, each ended by one of space ( ) , : ; = or by the end of
// the text, blanks trimmed around each number. (0, 0, 0, 0) when any of the four is empty,
// not a decimal integer or out of the 32-bit range; never throws.
TRect TextToRect(const String& Text);
