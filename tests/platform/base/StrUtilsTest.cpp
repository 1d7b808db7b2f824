/*
 * Checks the string helpers for number conversion, trimming, case mapping, comparison, quoting and
 * replacement, mostly through tables of edge cases. Two position conventions meet here:
 * AnsiExtractQuotedStr works with a zero-based position that it advances, while Pos is one-based
 * and returns 0 for no match.
 */
#include "platform/base/Exceptions.h"
#include "platform/base/StrUtils.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(StrUtils, StrToIntAcceptsDecimalAndHexWithLeadingBlanksOnly) {
  struct Good {
    const char* text;
    int value;
  };
  // A sign may stand before a hex prefix, so -$10 is -16, and leading zeros do not mean octal. The
  // smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
  const Good good[] = {{"0", 0},         {"  42", 42},         {"-17", -17},
                       {"+5", 5},        {"$FF", 255},         {"0x1f", 31},
                       {"-$10", -16},    {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
                       {"007", 7},       {"$7FFFFFFF", 2147483647}};
  for (const auto& tc : good) {
    EXPECT_EQ(tc.value, StrToInt(tc.text)) << tc.text;
  }
  // A tab does not count as a leading blank, and a sign or prefix without digits is no number. The
  // decimal values lie one past either end of the int range.
  const char* bad[] = {"", " ", "12 ", "1a", "$", "0x", "--1", "+", "2147483648", "-2147483649",
                       "$100000000", "1.5", "\t5", "1 2"};
  for (const char* text : bad) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(String("'") + text + "' is not a valid integer value", e.Message());
    }
    // The three forms must agree on what is invalid: StrToInt raises, TryStrToInt returns false
    // and StrToIntDef returns its fallback.
    int value = 99;
    EXPECT_FALSE(TryStrToInt(text, value)) << text;
    EXPECT_EQ(99, value) << "a failed conversion leaves the value";
    EXPECT_EQ(-1, StrToIntDef(text, -1)) << text;
  }
  EXPECT_EQ(INT64_MIN, StrToInt64("-9223372036854775808"));
  EXPECT_EQ(INT64_MAX, StrToInt64("$7FFFFFFFFFFFFFFF"));
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
}

TEST(StrUtils, IntToTextInDecimalAndHex) {
  EXPECT_EQ("-12", IntToStr(-12));
  EXPECT_EQ("18446744073709551615", IntToStr(UINT64_MAX));
  EXPECT_EQ("00FF", IntToHex(255, 4));
  // The digit count is a minimum, so ABC is not cut to one digit.
  EXPECT_EQ("ABC", IntToHex(0xABC, 1));
  EXPECT_EQ("0", IntToHex(0, 0));
  EXPECT_EQ("FFFFFFFF", IntToHex(-1, 2));
  // A negative number shows the full width of its own type: 16 digits for 64 bits, 8 for an int
  // and 2 for an int8_t.
  EXPECT_EQ("FFFFFFFFFFFFFFFE", IntToHex(std::int64_t{-2}, 0));
  EXPECT_EQ("FF", IntToHex(static_cast<std::int8_t>(-1), 0));
}

TEST(StrUtils, TrimAndCaseTouchOnlyAsciiBytes) {
  const String e = "\xC3\xA9";  // a two-byte character
  // Trim removes control bytes as well as blanks, here the 0x01 before the last space.
  EXPECT_EQ("a b", Trim(" \t\r\na b\x01 "));
  EXPECT_EQ("x  ", TrimLeft("  x  "));
  EXPECT_EQ("  x", TrimRight("  x  "));
  EXPECT_EQ(e, Trim(" " + e + " "));
  EXPECT_EQ("", Trim("   "));
  EXPECT_EQ("ABC" + e + "1", UpperCase("aBc" + e + "1"));
  EXPECT_EQ("abc" + e, LowerCase("AbC" + e));
}

TEST(StrUtils, ComparisonsWithAndWithoutCase) {
  struct Case {
    const char* a;
    const char* b;
    int text;  // sign of CompareText
    int str;   // sign of CompareStr
  };
  // B follows a when case is ignored but precedes it by byte value, 0x42 against 0x61. The
  // bracket, 0x5B, sorts before a in CompareText, which holds if letters are folded to lower case;
  // folded to upper case, A is 0x41 and would come first.
  const Case cases[] = {
      {"abc", "ABC", 0, 1}, {"abc", "abd", -1, -1}, {"ab", "abc", -1, -1},
      {"B", "a", 1, -1},    {"", "", 0, 0},         {"[", "a", -1, -1},  // '[' sits between cases
  };
  // The size of a comparison result is not part of the contract, so it is reduced to -1, 0 or 1.
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& tc : cases) {
    EXPECT_EQ(tc.text, sign(CompareText(tc.a, tc.b))) << tc.a << " / " << tc.b;
    EXPECT_EQ(-tc.text, sign(CompareText(tc.b, tc.a))) << tc.b << " / " << tc.a;
    EXPECT_EQ(tc.str, sign(CompareStr(tc.a, tc.b))) << tc.a << " / " << tc.b;
    EXPECT_EQ(tc.text == 0, SameText(tc.a, tc.b));
  }
}

TEST(StrUtils, QuotingRoundTrips) {
  EXPECT_EQ("'it''s'", QuotedStr("it's"));
  EXPECT_EQ("''", QuotedStr(""));
  EXPECT_EQ("\"a\"\"b\"", AnsiQuotedStr("a\"b", '"'));
  String text = "x'it''s' rest";
  // The opening quote is at 1, the doubled quote at 4 and 5 counts as content, and the closing
  // quote at 7 leaves the position at 8.
  size_t pos = 1;
  EXPECT_EQ("it's", AnsiExtractQuotedStr(text, pos, '\''));
  EXPECT_EQ(8u, pos);  // just past the closing quote
  pos = 0;
  // The unmoved position tells the caller that nothing was quoted here.
  EXPECT_EQ("", AnsiExtractQuotedStr(text, pos, '\''));  // no quote here
  EXPECT_EQ(0u, pos);
  String open = "'unterminated";
  pos = 0;
  // Without a closing quote the rest of the text is taken and the position ends at its length.
  EXPECT_EQ("unterminated", AnsiExtractQuotedStr(open, pos, '\''));
  EXPECT_EQ(open.size(), pos);
}

TEST(StrUtils, StringReplaceAndPos) {
  struct Case {
    const char* s;
    const char* from;
    const char* to;
    TReplaceFlags flags;
    const char* result;
  };
  // Matches are taken from left to right in the source and the inserted text is not searched
  // again: aaa becomes ba, and replacing a by aa comes to an end. An empty search text changes
  // nothing.
  const Case cases[] = {
      {"a-b-c", "-", "+", 0, "a+b-c"},
      {"a-b-c", "-", "+", rfReplaceAll, "a+b+c"},
      {"Foo foo FOO", "foo", "x", rfReplaceAll | rfIgnoreCase, "x x x"},
      {"Foo foo FOO", "foo", "x", rfReplaceAll, "Foo x FOO"},
      {"aaa", "aa", "b", rfReplaceAll, "ba"},
      {"abc", "", "x", rfReplaceAll, "abc"},
      {"abc", "abc", "", 0, ""},
      {"aa", "a", "aa", rfReplaceAll, "aaaa"},
  };
  for (const auto& tc : cases) {
    EXPECT_EQ(tc.result, StringReplace(tc.s, tc.from, tc.to, tc.flags)) << tc.s << " " << tc.from;
  }
  EXPECT_EQ(1, Pos("ab", "abab"));
  EXPECT_EQ(3, Pos("c", "abc"));
  EXPECT_EQ(0, Pos("x", "abc"));
  EXPECT_EQ(0, Pos("", "abc"));
}
