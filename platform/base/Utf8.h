// UTF-8 decoding and encoding, for routines that work on characters (code points) rather
// than bytes: case mapping, stream strings, text drawing, form text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/Types.h"

// The code point that starts at byte Pos of S: returns the sequence length (1 to 4), or 0 when
// the bytes there are not well-formed UTF-8 (stray continuation, overlong form, surrogate,
// beyond U+10FFFF, cut off). Pos must be below S.size().
int DecodeUtf8(std::string_view S, std::size_t Pos, char32_t& CodePoint);
// Appends CodePoint (a Unicode scalar value) to Out as UTF-8.
void AppendUtf8(String& Out, char32_t CodePoint);
// The first Count code points of Text (all of them when Count < 0). A malformed sequence
// becomes U+FFFD and counts as one code point.
std::u32string Utf8ToCodePoints(std::string_view Text, int Count = -1);
