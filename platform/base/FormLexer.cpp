// The text form tokenizer.
#include "platform/base/FormLexer.h"

#include <charconv>

#include "platform/base/Exceptions.h"
#include "platform/base/StrUtils.h"
#include "platform/base/Utf8.h"

namespace {

// Splits form text into tokens, one at a time, with the current token held until the caller asks
// for the next. Next skips blanks, looks at one character and either finishes the token itself or
// hands over to ReadNumber or ReadString, which start at FPos and leave it just past the token.
// ReadBinary is different: it is called while '{' is current and reads raw digits instead of
// tokens. Malformed input raises through Error, which adds the current line.
bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void TFormLexer::Error(const String& What) const { throw EParserError(Format("Line %d: %s", FLine, What)); }

bool TFormLexer::IsIdent(const char* keyword) const { return FToken == ftIdent && SameText(FTokenText, keyword); }

// The one place that counts lines. A quoted string cannot contain a line break, so after Next
// returns FLine is still the line of the current token.
void TFormLexer::SkipBlanks() {
  while (!AtEnd()) {
    char c = Peek();
    if (c == '\n') {
      ++FLine;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      return;
    }
    ++FPos;
  }
}

void TFormLexer::Next() {
  SkipBlanks();
  // FInteger, FFloat and FChar keep their old values, so each is meaningful only while FToken has
  // the matching kind.
  FTokenText.clear();
  if (AtEnd()) {
    FToken = ftEnd;
    return;
  }
  char c = Peek();
  if (IsIdentStart(c)) {
    size_t start = FPos;
    while (IsIdentStart(Peek()) || IsDigit(Peek())) ++FPos;
    FTokenText = FText.substr(start, FPos - start);
    FToken = ftIdent;
  } else if (IsDigit(c) || c == '$') {
    ReadNumber();
  } else if (c == '\'' || c == '#') {
    ReadString();
  } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
    Error(Format("Invalid character #%d", static_cast<unsigned char>(c)));
  } else {
    FToken = ftChar;
    FChar = c;
    ++FPos;
  }
}

void TFormLexer::ReadNumber() {
  size_t start = FPos;
  FInteger = 0;
  if (Peek() == '$') {
    ++FPos;
    if (HexValue(Peek()) < 0) Error("Hexadecimal digit expected");
    while (HexValue(Peek()) >= 0) {
      // Multiplying by 16 would push out the top four bits, so they must be zero.
      // $FFFFFFFFFFFFFFFF still fits; one more digit fails.
      if (FInteger >> 60) Error("Integer out of range");
      FInteger = FInteger * 16 + static_cast<std::uint64_t>(HexValue(Peek()));
      ++FPos;
    }
    FToken = ftInteger;
  } else {
    bool isFloat = false;
    while (IsDigit(Peek())) ++FPos;
    if (Peek() == '.' && IsDigit(Peek(1))) {
      isFloat = true;
      ++FPos;
      while (IsDigit(Peek())) ++FPos;
    }
    // An exponent counts only with a digit behind it. For 1e+5 the step of 2 passes 'e+' and the
    // loop takes the 5; a bare 1e stays an integer, and the check at the end rejects the letter.
    if ((Peek() == 'e' || Peek() == 'E') &&
        (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
      isFloat = true;
      FPos += 2;
      while (IsDigit(Peek())) ++FPos;
    }
    const char* first = FText.data() + start;
    const char* last = FText.data() + FPos;
    if (isFloat) {
      auto [ptr, ec] = std::from_chars(first, last, FFloat);
      if (ec != std::errc() || ptr != last) Error("Invalid floating point number");
      FToken = ftFloat;
    } else {
      auto [ptr, ec] = std::from_chars(first, last, FInteger);
      if (ec != std::errc() || ptr != last) Error("Integer out of range");
      FToken = ftInteger;
    }
  }
  if (IsIdentStart(Peek()) || IsDigit(Peek())) Error("Invalid number");
}

void TFormLexer::ReadString() {
  for (;;) {
    if (Peek() == '\'') {
      ++FPos;
      for (;;) {
        if (AtEnd() || Peek() == '\n' || Peek() == '\r') Error("Unterminated string");
        char c = FText[FPos++];
        if (c == '\'') {
          // 'It''s' yields It's: a second quote directly after the first is text, not the end.
          if (Peek() != '\'') break;
          ++FPos;
        }
        FTokenText += c;
      }
    } else if (Peek() == '#') {
      ++FPos;
      std::uint64_t code = 0;
      bool hex = Peek() == '$';
      if (hex) ++FPos;
      int digits = 0;
      for (; hex ? HexValue(Peek()) >= 0 : IsDigit(Peek()); ++FPos, ++digits) {
        code = code * (hex ? 16 : 10) + static_cast<std::uint64_t>(HexValue(Peek()));
        if (code > 0x10FFFF) Error("Invalid character code");
      }
      if (digits == 0) Error("Character code expected after #");
      // Surrogates have no UTF-8 form, so U+1F600 is written #128512, not as the pair
      // #55357#56832.
      if (code >= 0xD800 && code <= 0xDFFF) Error("Invalid character code");
      AppendUtf8(FTokenText, static_cast<char32_t>(code));
    } else {
      break;
    }
  }
  FToken = ftString;
}

std::vector<std::uint8_t> TFormLexer::ReadBinary() {
  std::vector<std::uint8_t> bytes;
  for (;;) {
    SkipBlanks();
    if (AtEnd()) Error("'}' expected");
    if (Peek() == '}') {
      ++FPos;
      break;
    }
    // A line of digit pairs, the bulk of a picture's data, in one tight loop.
    const char* at = FText.data() + FPos;
    const char* end = FText.data() + FText.size();
    const char* start = at;
    while (end - at >= 2) {
      int hi = HexValue(at[0]), lo = HexValue(at[1]);
      if (hi < 0 || lo < 0) break;
      bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
      at += 2;
    }
    // Blanks may stand between pairs but not inside one: ABC gives the byte AB, then the lone C
    // ends up here.
    if (at == start) Error("Invalid binary value");
    FPos = std::size_t(at - FText.data());
  }
  // The caller finds the token after '}' current and must not call Next for it.
  Next();
  return bytes;
}
