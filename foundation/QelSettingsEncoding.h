// The optional encoding of stored values: a reversible scrambling with a key the program
// gives, so that the text does not show at a glance. It hides text from casual reading and is
// no protection: anyone with the program, or patience, gets the text back.
#pragma once

#include "platform/base/Types.h"

// "~" followed by base64 of a check byte and the scrambled bytes. Equal texts give equal
// results with one key.
String EncodeSettingText(const String& Plain, const String& Key);
// False when Stored is not such a text, or was made with another key (the check byte tells,
// but only 255 times out of 256).
bool TryDecodeSettingText(const String& Stored, const String& Key, String& Plain);
