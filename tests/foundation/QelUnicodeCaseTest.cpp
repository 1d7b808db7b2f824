// Unicode case conversion: effect names, letters with several capitals, the Turkic i and
// bytes that are not UTF-8.
#include <gtest/gtest.h>

#include "foundation/QelUnicodeCase.h"

namespace {

TEST(QelUnicodeCase, EffectNamesRoundTrip) {
  EXPECT_EQ(LowerCaseUnicode("[ FADE ] - Pixel"), "[ fade ] - pixel");
  EXPECT_EQ(UpperCaseUnicode(LowerCaseUnicode("[ FADE ] - Pixel")), "[ FADE ] - PIXEL");
  EXPECT_EQ(LowerCaseUnicode(""), "");
  EXPECT_EQ(UpperCaseUnicode(""), "");
}

TEST(QelUnicodeCase, MapsCharacters) {
  const struct {
    const char* text;
    const char* lower;
    const char* upper;
  } cases[] = {
      {"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC", "\u00E4\u00F6\u00FC\u00E4\u00F6\u00FC",
       "\u00C4\u00D6\u00DC\u00C4\u00D6\u00DC"},
      {"\u212A", "k", "\u212A"},              // Kelvin sign folds to k; k goes back to K
      {"k\u017F", "ks", "K\u017F"},           // long s folds to s, is no folded form itself
      {"I\u0130\u0131", "ii\u0131", "I\u0130\u0131"},  // Turkic dotted capital; dotless i stays
      {"\u00B5\u03BC\u03B9", "\u03BC\u03BC\u03B9", "\u00B5\u039C\u0399"},  // mu goes up to capital mu, not the micro sign
      {"\u1E9E\u00DF", "\u00DF\u00DF", "\u1E9E\u1E9E"},
      {"\u0416\u0436 \U00010400\U00010428", "\u0436\u0436 \U00010428\U00010428",
       "\u0416\u0416 \U00010400\U00010400"},  // Cyrillic and four-byte Deseret
      {"123 !?", "123 !?", "123 !?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LowerCaseUnicode(c.text), c.lower) << c.text;
    EXPECT_EQ(UpperCaseUnicode(c.text), c.upper) << c.text;
  }
}

TEST(QelUnicodeCase, InvalidBytesPassThroughUnchanged) {
  // stray continuation, overlong '/', cut-off sequence, surrogate, beyond U+10FFFF
  const std::string bad = std::string("A\x80") + "\xC0\xAF" + "B\xE2\x82" + "\xED\xA0\x80" + "\xF4\x90\x80\x80" + "c";
  const std::string lower = std::string("a\x80") + "\xC0\xAF" + "b\xE2\x82" + "\xED\xA0\x80" + "\xF4\x90\x80\x80" + "c";
  EXPECT_EQ(LowerCaseUnicode(bad), lower);
  EXPECT_EQ(UpperCaseUnicode(lower), std::string("A\x80") + "\xC0\xAF" + "B\xE2\x82" + "\xED\xA0\x80" + "\xF4\x90\x80\x80" + "C");
}

TEST(QelUnicodeCase, CharacterFunctionsAgreeWithTable) {
  EXPECT_EQ(LowerCaseChar(U'A'), U'a');
  EXPECT_EQ(LowerCaseChar(U'a'), U'a');
  EXPECT_EQ(UpperCaseChar(U'z'), U'Z');
  EXPECT_EQ(LowerCaseChar(0x10FFFF), char32_t(0x10FFFF));
  // every capital of Basic Latin and Latin-1 goes down and back up to itself
  for (char32_t c = 0; c < 0x100; ++c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
      EXPECT_EQ(UpperCaseChar(LowerCaseChar(c)), c) << static_cast<unsigned>(c);
    }
  }
}

}  // namespace
