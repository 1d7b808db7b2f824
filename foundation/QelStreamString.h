// Strings in the pack's binary streams: a 32-bit little-endian count N of characters, then N
// bytes, one per character (Latin-1; characters above U+00FF are written as '?').
#pragma once

#include "platform/base/Types.h"

class TStream;

// A byte that is not well-formed UTF-8 counts as one character and is written as it is.
void WriteStreamString(TStream* Stream, const String& Value);
// Reads the count, then up to that many bytes as Latin-1 characters; a stream that ends early
// gives the characters it still held (a count cut short reads its missing bytes as 0), and a
// negative count an empty string. Never raises for a short stream.
String ReadStreamString(TStream* Stream);
