// Reading a rectangle written as text: four integers, each followed by one separator.
#include "foundation/QelTextToRect.h"

#include <charconv>
#include <string_view>

namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == '(' || c == ')' || c == ',' || c == ':' || c == ';' || c == '=';
}

// Blanks are spaces and control characters, as the platform's Trim removes them.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// A decimal integer with an optional sign, nothing else.
bool ParseInt(std::string_view s, int& value) {
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return false;
  }
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc() && end == s.data() + s.size();
}

}  // namespace

TRect TextToRect(const String& Text) {
  std::string_view rest = Text;
  int values[4];
  for (int& value : values) {
    std::size_t end = 0;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const std::string_view number = Trim(rest.substr(0, end));
    rest = Trim(rest.substr(end < rest.size() ? end + 1 : end));
    if (!ParseInt(number, value)) return TRect{};
  }
  return Rect(values[0], values[1], values[2], values[3]);
}
