/*
 * Runs Format over a table of directives with their expected strings, then checks that a wrong
 * argument type, a missing argument, an incomplete directive and an unknown letter raise
 * EConvertError.
 */
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

TEST(Format, DirectivesUsedByTheToolkit) {
  struct Case {
    String expected;
    String actual;
  };
  // Precision pads the digits with zeros and the sign comes on top, so %.5d of -42 takes six
  // characters: -00042.
  const Case cases[] = {
      {"%d seconds: 8 seconds", Format("%%d seconds: %d seconds", 8)},
      {"00042: x", Format("%.5d: %s", 42, "x")},
      {"-00042", Format("%.5d", -42)},
      {"FF 00FF", Format("%x %.4x", 255, 255)},
      {"FFFFFFFF", Format("%x", -1)},
      {"   ab|ab   |", Format("%5s|%-5s|", "ab", "ab")},
      {"b a", Format("%1:s %0:s", "a", "b")},
      {"3.14 1,234.50", Format("%.2f %n", 3.14159, 1234.5)},
      {"4294967295", Format("%u", -1)},
      {"  7", Format("%*d", 3, 7)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual);
  // Even a null pointer fills 16 characters; the test fixes the width and not the digits.
  EXPECT_EQ(16u, Format("%p", static_cast<const void*>(nullptr)).size());
}

TEST(Format, MismatchedArgumentsRaiseConvertError) {
  EXPECT_THROW(Format("%d", "text"), EConvertError);
  EXPECT_THROW(Format("%s", 3), EConvertError);
  EXPECT_THROW(Format("%d %d", 1), EConvertError);
  EXPECT_THROW(Format("%", 1), EConvertError);
  try {
    Format("%q", 1);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ("Format '%q' invalid or incompatible with argument", e.Message());
  }
}
