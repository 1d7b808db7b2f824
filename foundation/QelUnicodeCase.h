// Unicode case conversion of UTF-8 text by the case-folding table: the number of characters
// stays, bytes that are not well-formed UTF-8 pass through unchanged.
#pragma once

#include "platform/base/Types.h"

// Simple case folding plus the Turkic mapping of U+0130 to i; U+0131 (dotless i) stays.
String LowerCaseUnicode(const String& S);
// The inverse: each folded character becomes the first capital letter, in table order, that
// folds to it (k becomes K, not the Kelvin sign; mu becomes capital mu, not the micro sign);
// U+0131 stays.
String UpperCaseUnicode(const String& S);
// The same mappings on single code points.
char32_t LowerCaseChar(char32_t C);
char32_t UpperCaseChar(char32_t C);
