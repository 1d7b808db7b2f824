// String and number helpers: integer conversions, trimming, ASCII case, comparisons,
// quoting, replacing and searching.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/base/Types.h"

// Decimal text of any integer.
template <class T>
  requires std::is_integral_v<T>
String IntToStr(T Value) {
  return std::to_string(Value);
}

String IntToHexBits(std::uint64_t Bits, int Digits);

// Upper-case hexadecimal with at least Digits digits; a negative value shows its two's
// complement in the width of its type (IntToHex(-1, 2) with an int is "FFFFFFFF").
template <class T>
  requires std::is_integral_v<T>
String IntToHex(T Value, int Digits) {
  return IntToHexBits(static_cast<std::make_unsigned_t<T>>(Value), Digits);
}

// Leading blanks, an optional sign, then decimal digits or "$"/"0x" and hex digits; nothing
// may follow. Out of the 32-bit (64-bit) range or malformed: EConvertError
// "'%s' is not a valid integer value".
int StrToInt(const String& S);
std::int64_t StrToInt64(const String& S);
int StrToIntDef(const String& S, int Default);
bool TryStrToInt(const String& S, int& Value);
bool TryStrToInt64(const String& S, std::int64_t& Value);

// Trimming removes the bytes up to ' ' (control characters and blanks).
String Trim(const String& S);
String TrimLeft(const String& S);
String TrimRight(const String& S);

// ASCII letters only; other bytes (UTF-8 sequences included) are kept.
String UpperCase(const String& S);
String LowerCase(const String& S);

// The one place where strings are compared without regard to case (ASCII letters for now;
// full case folding can replace it here). Results: negative, 0 or positive.
int CompareText(const String& S1, const String& S2);
bool SameText(const String& S1, const String& S2);
// Exact byte comparison.
int CompareStr(const String& S1, const String& S2);

// S in single quotes, inner quotes doubled: it's -> 'it''s'.
String QuotedStr(const String& S);
// Quote + S + Quote with inner Quote characters doubled.
String AnsiQuotedStr(const String& S, char Quote);
// Reads a quoted string at S[Pos] (which must be Quote), undoubling inner quotes, and moves
// Pos past it; an unterminated string takes the rest. Returns "" when S[Pos] is no quote.
String AnsiExtractQuotedStr(const String& S, size_t& Pos, char Quote);

enum TReplaceFlag : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
using TReplaceFlags = unsigned;
// Replaces the first (or every) occurrence of OldPattern; an empty pattern changes nothing.
String StringReplace(const String& S, const String& OldPattern, const String& NewPattern,
                     TReplaceFlags Flags);

// 1-based position of the first occurrence of Substr in S, 0 when absent or Substr is "".
int Pos(const String& Substr, const String& S);
