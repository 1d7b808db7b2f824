// Quoting and unquoting of texts in settings files.
#include "foundation/QelSettingsText.h"

namespace {

// Puts a text into double quotes with backslash escapes and reads it back, byte by byte, so bytes
// from 0x80 up pass through unchanged. QuoteText and ReadQuotedText must know the same escapes:
// one added to the writer alone makes its output unreadable. ReadQuotedText can stop inside a
// longer line, and TryUnquoteText builds on it for a text that must end at the closing quote.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool NeedsQuoting(const String& Text) {
  // front() and back() are undefined on an empty text, so this test has to come first.
  if (Text.empty()) return false;
  if (Text.front() == ' ' || Text.back() == ' ' || Text.front() == '"') return true;
  for (char c : Text) {
    if (IsControl(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

String QuoteText(const String& Text) {
  static const char kHex[] = "0123456789abcdef";
  String out = "\"";
  for (char c : Text) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (IsControl(u)) {
          // The high four bits come first: 0x1F becomes \x1f.
          out += "\\x";
          out += kHex[u >> 4];
          out += kHex[u & 15];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// The text grows in a local, so Pos and Text keep their values on failure.
bool ReadQuotedText(const String& Line, std::size_t& Pos, String& Text) {
  if (Pos >= Line.size() || Line[Pos] != '"') return false;
  String out;
  for (std::size_t i = Pos + 1; i < Line.size(); ++i) {
    const char c = Line[i];
    if (c == '"') {
      Pos = i + 1;
      Text = std::move(out);
      return true;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= Line.size()) return false;
    switch (Line[i]) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'x': {
        if (i + 2 >= Line.size()) return false;
        const int hi = HexDigit(Line[i + 1]), lo = HexDigit(Line[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        // Moves to the second digit; the loop's own step then goes past it.
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return false;
}

bool TryUnquoteText(const String& Stored, String& Text) {
  std::size_t pos = 0;
  String text;
  if (!ReadQuotedText(Stored, pos, text) || pos != Stored.size()) return false;
  Text = std::move(text);
  return true;
}
