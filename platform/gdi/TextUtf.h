// UTF-8 to code points and back for the text calls, whose counts and positions are in code points.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/Types.h"

// The first count code points of text (all of them when count < 0). A malformed sequence
// becomes U+FFFD and counts as one code point.
std::u32string Utf8ToCodePoints(const String& text, int count = -1);

// Code points (all valid) back to UTF-8.
String CodePointsToUtf8(std::u32string_view text);
