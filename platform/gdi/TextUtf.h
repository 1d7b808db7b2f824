// UTF-8 to code points for the text calls, whose counts and positions are in code points.
#pragma once

#include <string>

#include "platform/base/Types.h"

// The first count code points of text (all of them when count < 0). A malformed sequence
// becomes U+FFFD and counts as one code point.
std::u32string Utf8ToCodePoints(const String& text, int count = -1);
