/*
 * Checks that UTF-8 decodes to code points, with malformed sequences replaced and an optional
 * limit, and that encoded characters decode back unchanged.
 */
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, CodePointsWithMalformedSequencesAsReplacementCharacters) {
  struct Case {
    std::string text;
    // At most this many code points are decoded: 2 turns "abc" into "ab", and -1 takes the whole
    // text.
    int count;
    std::u32string expected;
  };
  const Case cases[] = {
      {"a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", -1, U"a\u00E4\u20AC\U0001F600"},
      {"abc", 2, U"ab"},
      {"\xC0\xAF" "x", -1, U"\uFFFDx"},             // overlong: one replacement for the sequence
      {"\xE2\x82" "x", -1, U"\uFFFDx"},             // cut off: continuation bytes skipped
      {"\xED\xA0\x80", -1, U"\uFFFD"},              // surrogate
      {"\xF4\x90\x80\x80", -1, U"\uFFFD"},          // beyond U+10FFFF
      {"\x80" "a", -1, U"\uFFFDa"},                 // stray continuation
      {"", -1, U""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, Utf8ToCodePoints(c.text, c.count)) << c.text;
}

TEST(Utf8, EncodingRoundTripsEveryLength) {
  String out;
  // One character each of one, two, three and four bytes.
  for (char32_t c : {U'A', U'\u00E4', U'\u20AC', U'\U0001F600'}) AppendUtf8(out, c);
  EXPECT_EQ(U"A\u00E4\u20AC\U0001F600", Utf8ToCodePoints(out));
}
