// String and number helpers.
#include "platform/base/StrUtils.h"

#include <limits>

#include "platform/base/Exceptions.h"

// Converts between numbers and text, and trims, compares, quotes and searches strings. The integer
// parsers share ParseInt, which checks the range while reading digits; their callers differ only
// in limits and in how they report failure. Case-insensitive work goes through LowerAscii, so
// bytes outside A to Z are compared unchanged.
String IntToHexBits(std::uint64_t Bits, int Digits) {
  static const char kHex[] = "0123456789ABCDEF";
  String out;
  // Runs at least once, so zero gives "0" rather than an empty string.
  do {
    out.insert(out.begin(), kHex[Bits & 15]);
    Bits >>= 4;
  } while (Bits != 0);
  // Digits is a minimum width: 42 with 4 gives "002A", and longer numbers are not cut.
  if (Digits > static_cast<int>(out.size())) out.insert(0, static_cast<size_t>(Digits) - out.size(), '0');
  return out;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses into [min, max]; false on any malformed text or overflow.
bool ParseInt(const String& s, std::int64_t min, std::int64_t max, std::int64_t& value) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A sign or hex prefix with no digits after it is malformed, as is empty text.
  if (i == s.size()) return false;
  // Accumulated as a magnitude so that the most negative value fits.
  std::uint64_t limit = negative ? static_cast<std::uint64_t>(-(min + 1)) + 1 : static_cast<std::uint64_t>(max);
  std::uint64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    int d = base == 16 ? HexDigit(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
    // Trailing blanks fail here too; only leading spaces are skipped.
    if (d < 0) return false;
    // Tests before multiplying, so magnitude cannot wrap. With limit 2147483647 and magnitude
    // 214748364, a next digit 7 gives 2147483640 / 10 = 214748364 and passes; 8 gives 214748363
    // and fails.
    if (magnitude > (limit - static_cast<std::uint64_t>(d)) / static_cast<std::uint64_t>(base)) return false;
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
  }
  // Negating while unsigned avoids signed overflow for the most negative value.
  value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  return true;
}

[[noreturn]] void ConvertError(const String& s) {
  throw EConvertError(Format("'%s' is not a valid integer value", s));
}

// Control characters count as blank; the unsigned cast keeps bytes above 127 from doing so.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

}  // namespace

bool TryStrToInt64(const String& S, std::int64_t& Value) {
  return ParseInt(S, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), Value);
}

bool TryStrToInt(const String& S, int& Value) {
  std::int64_t v = 0;
  // ParseInt has already applied the int limits, so the cast below loses nothing; on failure Value
  // is left untouched.
  if (!ParseInt(S, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v)) return false;
  Value = static_cast<int>(v);
  return true;
}

int StrToInt(const String& S) {
  int value = 0;
  if (!TryStrToInt(S, value)) ConvertError(S);
  return value;
}

std::int64_t StrToInt64(const String& S) {
  std::int64_t value = 0;
  if (!TryStrToInt64(S, value)) ConvertError(S);
  return value;
}

int StrToIntDef(const String& S, int Default) {
  int value = 0;
  return TryStrToInt(S, value) ? value : Default;
}

String TrimLeft(const String& S) {
  size_t first = 0;
  while (first < S.size() && IsBlank(S[first])) ++first;
  return S.substr(first);
}

String TrimRight(const String& S) {
  size_t end = S.size();
  while (end > 0 && IsBlank(S[end - 1])) --end;
  return S.substr(0, end);
}

String Trim(const String& S) { return TrimLeft(TrimRight(S)); }

String UpperCase(const String& S) {
  String out = S;
  for (char& c : out) c = UpperAscii(c);
  return out;
}

String LowerCase(const String& S) {
  String out = S;
  for (char& c : out) c = LowerAscii(c);
  return out;
}

int CompareText(const String& S1, const String& S2) {
  size_t n = std::min(S1.size(), S2.size());
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned bytes, so those above 127 sort after ASCII whether or not char is
    // signed.
    int a = static_cast<unsigned char>(LowerAscii(S1[i]));
    int b = static_cast<unsigned char>(LowerAscii(S2[i]));
    if (a != b) return a - b;
  }
  // When one string is a prefix of the other, the shorter sorts first.
  return S1.size() < S2.size() ? -1 : S1.size() > S2.size() ? 1 : 0;
}

bool SameText(const String& S1, const String& S2) {
  return S1.size() == S2.size() && CompareText(S1, S2) == 0;
}

int CompareStr(const String& S1, const String& S2) {
  int c = S1.compare(S2);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

String AnsiQuotedStr(const String& S, char Quote) {
  String out(1, Quote);
  for (char c : S) {
    out += c;
    // An embedded quote is doubled: it's becomes 'it''s'.
    if (c == Quote) out += c;
  }
  return out + Quote;
}

String QuotedStr(const String& S) { return AnsiQuotedStr(S, '\''); }

String AnsiExtractQuotedStr(const String& S, size_t& Pos, char Quote) {
  // Without an opening quote, Pos stays where it was, which tells this case from an empty quoted
  // string.
  if (Pos >= S.size() || S[Pos] != Quote) return String();
  String out;
  size_t i = Pos + 1;
  while (i < S.size()) {
    if (S[i] == Quote) {
      if (i + 1 < S.size() && S[i + 1] == Quote) {
        out += Quote;
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    out += S[i++];
  }
  // Pos ends just past the closing quote, or at the end of S when the quote is never closed.
  Pos = i;
  return out;
}

String StringReplace(const String& S, const String& OldPattern, const String& NewPattern,
                     TReplaceFlags Flags) {
  // An empty pattern would match without advancing, and replacing all would never end.
  if (OldPattern.empty()) return S;
  // Lowercasing keeps every byte's position, so offsets found here also index S, whose original
  // case is copied out.
  const String haystack = (Flags & rfIgnoreCase) ? LowerCase(S) : S;
  const String needle = (Flags & rfIgnoreCase) ? LowerCase(OldPattern) : OldPattern;
  String out;
  size_t from = 0;
  for (;;) {
    size_t at = haystack.find(needle, from);
    if (at == String::npos) break;
    out.append(S, from, at - from);
    out += NewPattern;
    // Resumes after the match in the source, so inserted text is not searched again.
    from = at + needle.size();
    if (!(Flags & rfReplaceAll)) break;
  }
  out.append(S, from, String::npos);
  return out;
}

int Pos(const String& Substr, const String& S) {
  if (Substr.empty()) return 0;
  size_t at = S.find(Substr);
  // Positions count from 1, leaving 0 to mean not found.
  return at == String::npos ? 0 : static_cast<int>(at) + 1;
}
