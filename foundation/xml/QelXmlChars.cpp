// The character classes of XML 1.0 (fifth edition) and the checks built on them.
#include "foundation/xml/QelXmlChars.h"

#include <cstdio>

#include "foundation/xml/QelXmlError.h"
#include "platform/base/Utf8.h"

namespace {

struct TRange {
  char32_t First, Last;
};

// Both ends of a range are included. The gaps matter: 0xD7 and 0xF7, the multiplication and
// division signs, fall between ranges and cannot be in a name.
constexpr TRange NameStartRanges[] = {
    {':', ':'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},         {0xC0, 0xD6},     {0xD8, 0xF6},
    {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D},   {0x2070, 0x218F}, {0x2C00, 0x2FEF},
    {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF},
};

// Allowed after the first character only; '-' to '.' is just those two neighbouring characters.
constexpr TRange NameExtraRanges[] = {
    {'-', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
};

template <std::size_t N>
bool InRanges(const TRange (&Ranges)[N], char32_t C) {
  for (const TRange& r : Ranges) {
    if (C >= r.First && C <= r.Last) return true;
  }
  return false;
}

}  // namespace

// Pads to at least four digits: 0x1 gives U+0001 and 0x1F600 gives U+1F600. Even a full 32-bit
// value takes 11 bytes with its terminator, so the buffer suffices.
String QelXmlCodePointText(char32_t C) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(C));
  return buffer;
}

// Leaves out the control characters other than tab, line feed and carriage return, the surrogates
// 0xD800 to 0xDFFF, and 0xFFFE and 0xFFFF.
bool QelXmlIsChar(char32_t C) {
  return C == 0x9 || C == 0xA || C == 0xD || (C >= 0x20 && C <= 0xD7FF) || (C >= 0xE000 && C <= 0xFFFD) ||
         (C >= 0x10000 && C <= 0x10FFFF);
}

bool QelXmlIsNameStartChar(char32_t C) { return InRanges(NameStartRanges, C); }

bool QelXmlIsNameChar(char32_t C) { return InRanges(NameStartRanges, C) || InRanges(NameExtraRanges, C); }

bool QelXmlIsSpace(char32_t C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r'; }

bool QelXmlIsName(std::string_view Name) {
  if (Name.empty()) return false;
  for (std::size_t pos = 0; pos < Name.size();) {
    char32_t c = 0;
    int length = DecodeUtf8(Name, pos, c);
    // The first character has the stricter rule: "a-1" is a name, "-a" is not. Malformed UTF-8
    // decodes to length 0 and fails too.
    if (length == 0 || !(pos == 0 ? QelXmlIsNameStartChar(c) : QelXmlIsNameChar(c))) return false;
    pos += static_cast<std::size_t>(length);
  }
  return true;
}

void QelXmlCheckChars(std::string_view Value, const char* What) {
  for (std::size_t pos = 0; pos < Value.size();) {
    auto byte = static_cast<unsigned char>(Value[pos]);
    // Printable ASCII and 0x7F are allowed in XML, so they skip decoding. Control bytes take the
    // slow path, where QelXmlIsChar sorts them out.
    if (byte >= 0x20 && byte < 0x80) {
      ++pos;
      continue;
    }
    char32_t c = 0;
    int length = DecodeUtf8(Value, pos, c);
    if (length == 0) throw EQelXmlError(String(What) + " holds malformed UTF-8");
    if (!QelXmlIsChar(c))
      throw EQelXmlError(String(What) + " holds " + QelXmlCodePointText(c) + ", which XML cannot hold");
    pos += static_cast<std::size_t>(length);
  }
}

void QelXmlCheckName(std::string_view Name, const char* What) {
  if (!QelXmlIsName(Name)) throw EQelXmlError("'" + String(Name) + "' is not a valid name for " + What);
}
