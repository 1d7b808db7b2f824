// How the settings files write a text that their plain form cannot hold: in double quotes,
// with backslash escapes for the quote, the backslash and every control character.
#pragma once

#include <cstddef>

#include "platform/base/Types.h"

// True when Text must be quoted to survive a line of a settings file unchanged: blanks at
// either end, a control character, or a double quote at the front.
bool NeedsQuoting(const String& Text);
// "..." with \" \\ \n \r \t and \xHH for the other control characters.
String QuoteText(const String& Text);
// Reads a quoted text that starts at Pos; on success Pos is just past the closing quote.
// False for anything else (no quote at Pos, an unknown escape, no closing quote).
bool ReadQuotedText(const String& Line, std::size_t& Pos, String& Text);
// The whole of Stored is one quoted text.
bool TryUnquoteText(const String& Stored, String& Text);
