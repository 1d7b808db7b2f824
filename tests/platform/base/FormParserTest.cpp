// The text form parser: the value notations it accepts and the tree it builds.
#include "platform/base/FormParser.h"

#include <gtest/gtest.h>

// One property for each notation, read back by index in the order of the text. Keywords are
// written in mixed case on purpose: OBJECT, End and end are all accepted.
TEST(FormParser, ValueNotations) {
  TFormObject root = ParseFormText(
      "OBJECT Form1: TForm1\n"
      "  A = $FF\n"
      "  B = -$10\n"
      "  C = -9223372036854775808\n"
      "  D = 'a'#13#10'b' +\n"
      "    'c'#$41#8364\n"
      "  E = 1.5e3\n"
      "  F = -0.25\n"
      "  G = Owner.Child\n"
      "  H = [ ]\n"
      "  I = ( 1 'two' three ( 4 ) )\n"
      "  J = {}\n"
      "  K = <>\n"
      "  object TUnnamed [2]\n"
      "  End\n"
      "end");
  EXPECT_EQ(root.Name, "Form1");
  EXPECT_EQ(root.ClassName, "TForm1");
  // Stops the test on a wrong count, since the lines below index the vector directly.
  ASSERT_EQ(root.Properties.size(), 11u);
  const auto& p = root.Properties;
  EXPECT_EQ(p[0].Value.Integer, 255);
  EXPECT_EQ(p[1].Value.Integer, -16);
  // The lowest 64-bit value has no positive counterpart, so its digits do not fit a signed integer
  // before the minus is applied.
  EXPECT_EQ(p[2].Value.Integer, INT64_MIN);
  EXPECT_EQ(p[3].Value.Kind, TFormValue::vkString);
  // #13#10 is a line break, #$41 is A in hexadecimal, and #8364 is the euro sign, stored as three
  // UTF-8 bytes. The plus joins the part on the next line.
  EXPECT_EQ(p[3].Value.Text, "a\r\nbcA\xE2\x82\xAC");
  EXPECT_EQ(p[3].Line, 5);
  EXPECT_EQ(p[4].Value.Kind, TFormValue::vkFloat);
  EXPECT_EQ(p[4].Value.Float, 1500.0);
  EXPECT_EQ(p[5].Value.Float, -0.25);
  EXPECT_EQ(p[6].Value.Kind, TFormValue::vkIdent);
  EXPECT_EQ(p[6].Value.Text, "Owner.Child");
  EXPECT_EQ(p[7].Value.Kind, TFormValue::vkSet);
  EXPECT_TRUE(p[7].Value.Names.empty());
  ASSERT_EQ(p[8].Value.Items.size(), 4u);
  EXPECT_EQ(p[8].Value.Items[3].Items.at(0).Integer, 4);
  EXPECT_EQ(p[8].Value.Items[1].Text, "two");
  EXPECT_EQ(p[8].Value.Items[2].Kind, TFormValue::vkIdent);
  EXPECT_EQ(p[9].Value.Kind, TFormValue::vkBinary);
  EXPECT_TRUE(p[9].Value.Bytes.empty());
  EXPECT_EQ(p[10].Value.Kind, TFormValue::vkCollection);
  ASSERT_EQ(root.Children.size(), 1u);
  // Without a colon the single word is the class and the name stays empty; the index in brackets
  // is accepted.
  EXPECT_EQ(root.Children[0].Name, "");
  EXPECT_EQ(root.Children[0].ClassName, "TUnnamed");
  EXPECT_EQ(root.Children[0].Line, 14);
}
