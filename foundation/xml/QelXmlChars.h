// The character rules of XML 1.0 that the tree, the reader and the writer share: which code
// points a document may hold, which may form names, and checks that raise EQelXmlError.
#pragma once

#include <string_view>

#include "platform/base/Types.h"

bool QelXmlIsChar(char32_t C);
bool QelXmlIsNameStartChar(char32_t C);
bool QelXmlIsNameChar(char32_t C);
bool QelXmlIsSpace(char32_t C);
// True for a well-formed UTF-8 XML name (prefixes with colons included).
bool QelXmlIsName(std::string_view Name);

// "U+0001": how errors name a code point.
String QelXmlCodePointText(char32_t C);

// Raise EQelXmlError naming What (e.g. "a comment") when Value is not well-formed UTF-8 or
// holds a character XML cannot carry / when Name is not an XML name.
void QelXmlCheckChars(std::string_view Value, const char* What);
void QelXmlCheckName(std::string_view Name, const char* What);
