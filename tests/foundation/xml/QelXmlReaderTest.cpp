// Reading XML text: every kind of node, references and line ends, each error with its line
// and column, and the limits that keep hostile documents small.
#include <gtest/gtest.h>

#include "foundation/xml/QelXmlDocument.h"
#include "foundation/xml/QelXmlError.h"

namespace {

// Text goes through QelXmlParse or LoadFromText, and the tests look at the resulting tree or at
// the EQelXmlError raised instead. Successful reads show what becomes a node, what is dropped, and
// how references and line ends turn into values. Failures are checked by line, column and a piece
// of the message, so a different error at the same place is noticed. Limits are tried at their
// value and one step past it, and a failed load must leave the document's earlier tree in place.
TEST(QelXmlReader, ReadsEveryKindOfNodeWithPrefixesAsWritten) {
  std::unique_ptr<TQelXmlDocument> doc = QelXmlParse(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone='yes'?>\n"
      "<!-- before -->\n"
      "<?app-hint mode=\"fast\"?>\n"
      "<cfg:settings xmlns:cfg='urn:shimmer' cfg:version=\"2\">\n"
      "  <cfg:item name=\"a&amp;b\">x &lt; y &#x41;&#66; &quot;&apos;&gt;</cfg:item>\n"
      "  <empty/>\n"
      "  <![CDATA[<raw> & ]]]>\n"
      "  <?inner?>\n"
      "</cfg:settings>\n"
      "<!--after-->");
  // The four are the comment, the processing instruction, the root and the last comment. The byte
  // order mark, the XML declaration and the line breaks between them leave no nodes.
  ASSERT_EQ(doc->ChildCount(), 4);
  EXPECT_EQ(doc->Child(0)->Kind(), xnComment);
  EXPECT_EQ(doc->Child(0)->Value(), " before ");
  EXPECT_EQ(doc->Child(1)->Kind(), xnProcessingInstruction);
  EXPECT_EQ(doc->Child(1)->Name(), "app-hint");
  EXPECT_EQ(doc->Child(1)->Value(), "mode=\"fast\"");
  EXPECT_EQ(doc->Child(3)->Value(), "after");

  TQelXmlNode* root = doc->DocumentElement();
  EXPECT_EQ(root->Name(), "cfg:settings");
  EXPECT_EQ(root->Attributes(), (std::vector<TQelXmlAttribute>{{"xmlns:cfg", "urn:shimmer"}, {"cfg:version", "2"}}));
  ASSERT_EQ(root->ChildCount(), 4);  // the indentation is left out
  TQelXmlNode* item = root->FindChild("cfg:item");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetAttribute("name"), "a&b");
  // The references 41 in hexadecimal and 66 in decimal are the letters A and B.
  EXPECT_EQ(item->Text(), "x < y AB \"'>");
  EXPECT_EQ(root->Child(1)->Name(), "empty");
  EXPECT_EQ(root->Child(1)->ChildCount(), 0);
  EXPECT_EQ(root->Child(2)->Kind(), xnCData);
  // The section ends at the first "]]>", so of the three closing brackets in the source the first
  // belongs to the value.
  EXPECT_EQ(root->Child(2)->Value(), "<raw> & ]");
  EXPECT_EQ(root->Child(3)->Name(), "inner");
  EXPECT_EQ(root->Child(3)->Value(), "");
}

TEST(QelXmlReader, LineEndsAndWhiteSpaceAreReadAsXmlReadsThem) {
  std::unique_ptr<TQelXmlDocument> doc = QelXmlParse(
      "<a v=\"1\r\n2\t3\n4&#10;5&#13;\">one\r\ntwo\rthree&#13;<!--c\r\n--><b> </b><c>&#32;</c> "
      "\xE2\x82\xAC\xF0\x9F\x98\x80</a>");
  TQelXmlNode* a = doc->DocumentElement();
  // Literal white space in an attribute becomes a space, with the pair \r\n counting as one, while
  // characters written as references are kept: &#10; stays a line feed and &#13; a carriage
  // return.
  EXPECT_EQ(a->GetAttribute("v"), "1 2 3 4\n5\r");
  // In text, \r\n and a lone \r both become one line feed. The last \r survives because it came
  // from a reference.
  EXPECT_EQ(a->Child(0)->Value(), "one\ntwo\nthree\r");
  EXPECT_EQ(a->Child(1)->Value(), "c\n");
  EXPECT_EQ(a->FindChild("b")->ChildCount(), 0);  // literal white space alone is indentation
  EXPECT_EQ(a->FindChild("c")->Text(), " ");      // a reference makes it content
  // The leading space is kept because other characters follow it in the same run; a run is dropped
  // when it is literal white space throughout.
  EXPECT_EQ(a->Child(4)->Value(), " \xE2\x82\xAC\xF0\x9F\x98\x80");

  TQelXmlReadOptions preserve;
  preserve.PreserveWhitespace = true;
  doc = QelXmlParse("<a>\n  <b> </b>\n</a>", preserve);
  // The three children are the white space before b, b itself and the line feed after it.
  ASSERT_EQ(doc->DocumentElement()->ChildCount(), 3);
  EXPECT_EQ(doc->DocumentElement()->Child(0)->Value(), "\n  ");
  EXPECT_EQ(doc->DocumentElement()->FindChild("b")->Text(), " ");
}

TEST(QelXmlReader, ADoctypeWithoutInternalSubsetIsReadPastAndNothingIsFetched) {
  std::unique_ptr<TQelXmlDocument> doc =
      QelXmlParse("<!DOCTYPE settings PUBLIC \"-//x//y\" 'http://127.0.0.1:1/none.dtd'>\n<settings/>");
  // The root is the one child, so the declaration is checked and then leaves no node behind.
  EXPECT_EQ(doc->ChildCount(), 1);
  EXPECT_EQ(QelXmlParse("<!DOCTYPE s SYSTEM \"s.dtd\"><s/>")->DocumentElement()->Name(), "s");
  EXPECT_EQ(QelXmlParse("<!DOCTYPE s><s/>")->DocumentElement()->Name(), "s");
}

struct TErrorCase {
  const char* Text;
  // Lines and columns count from 1, and columns count characters rather than bytes. In the case
  // with two euro signs before &bad; the error is at column 3, although six bytes come first.
  int Line;
  int Column;
  const char* Says;  // a piece of the message
};

TEST(QelXmlReader, EachErrorNamesItsLineAndColumn) {
  // The position is where the trouble starts. An unclosed comment, CDATA section or start tag is
  // reported at its opening, a mismatched end tag at its name, and a missing end tag or root at
  // the end of the input. The reference with twenty digits is too large for 64 bits, so it must be
  // refused and not wrap round to a valid character. The UTF-16 text is passed as a C string that
  // ends at its first zero byte, so the parser sees FF FE and "<".
  const TErrorCase cases[] = {
      {"", 1, 1, "no root element"},
      {"<?xml version=\"1.0\"?>\n<!-- only -->\n", 3, 1, "no root element"},
      {"<a>\n  <b>\n</a>", 3, 3, "</a> does not match <b> of line 2, column 3"},
      {"<a>\n <b>text", 2, 9, "<b> of line 2, column 2 is not closed"},
      {"<a></a>\n<b/>", 2, 1, "one root element"},
      {"<a/>\ntext", 2, 1, "text is not allowed outside"},
      {"</a>", 1, 1, "unexpected markup"},
      {"<a>\n  &nbsp;</a>", 2, 3, "unknown entity '&nbsp;'"},
      {"<a>&amp</a>", 1, 4, "has no ';'"},
      {"<a>&#xZZ;</a>", 1, 4, "malformed character reference"},
      {"<a>&#0;</a>", 1, 4, "XML cannot hold"},
      {"<a>&#xD800;</a>", 1, 4, "XML cannot hold"},
      {"<a>&#99999999999999999999;</a>", 1, 4, "XML cannot hold"},
      {"<a>\xC3\xA9\xC3(</a>", 1, 5, "malformed UTF-8"},
      {"<a>x\x01</a>", 1, 5, "U+0001 is not allowed"},
      {"<a b='1' b='2'/>", 1, 10, "attribute 'b' appears twice"},
      {"<a b=1/>", 1, 6, "expected a quoted attribute value"},
      {"<a b='<'/>", 1, 7, "'<' is not allowed in an attribute value"},
      {"<a b='1'c='2'/>", 1, 9, "expected white space"},
      {"<a b></a>", 1, 5, "expected '=' after attribute 'b'"},
      {"<a\n  b='x", 2, 5, "attribute value is not closed"},
      {"<a b='x'", 1, 1, "start tag of <a> is not closed"},
      {"<1a/>", 1, 2, "expected the name of an element"},
      {"<a>]]></a>", 1, 4, "\"]]>\" is not allowed in text"},
      {"<a><!-- a -- b --></a>", 1, 11, "\"--\" is not allowed inside a comment"},
      {"<a><!-- open", 1, 4, "a comment is not closed"},
      {"<a><![CDATA[open</a>", 1, 4, "a CDATA section is not closed"},
      {"<a><!ENTITY x 'y'></a>", 1, 4, "unexpected markup"},
      {"<a><?pi", 1, 8, "expected white space after the target"},
      {"<a><?pi data", 1, 4, "a processing instruction is not closed"},
      {"<?xml version='1.0", 1, 15, "value in the XML declaration is not closed"},
      {"<a/><?xml version='1.0'?>", 1, 5, "XML declaration may only open the document"},
      {" <?xml version='1.0'?><a/>", 1, 2, "XML declaration may only open the document"},
      {"<?xml version='2.0'?><a/>", 1, 7, "version must be 1.x"},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><a/>", 1, 21, "only UTF-8 text is read, not ISO-8859-1"},
      {"<?xml version='1.0' standalone='maybe'?><a/>", 1, 21, "standalone must be yes or no"},
      {"<?xml encoding='UTF-8'?><a/>", 1, 7, "expected 'version'"},
      {"\xFF\xFE<\0a\0/\0>\0", 1, 1, "UTF-16"},
      {"\xEF\xBB\xBF<a>\n\xE2\x82\xAC\xE2\x82\xAC&bad;</a>", 2, 3, "unknown entity"},
      {"<a>\r\n\r\n x&y;</a>", 3, 3, "unknown entity"},
      {"<a/><!DOCTYPE a>", 1, 5, "document type declaration comes once, before the root element"},
      {"<!DOCTYPE a SYSTEM>", 1, 19, "expected white space after SYSTEM"},
      {"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", 1, 13, "internal subset"},
  };
  for (const TErrorCase& c : cases) {
    try {
      QelXmlParse(c.Text);
      ADD_FAILURE() << "read without error: " << c.Text;
    } catch (const EQelXmlError& error) {
      EXPECT_EQ(error.Line(), c.Line) << c.Text << " -> " << error.Message();
      EXPECT_EQ(error.Column(), c.Column) << c.Text << " -> " << error.Message();
      EXPECT_NE(error.Message().find(c.Says), String::npos) << c.Text << " -> " << error.Message();
      // The position must be in the message text as well, for callers that show nothing else.
      EXPECT_NE(error.Message().find("line " + std::to_string(c.Line) + ", column " + std::to_string(c.Column)),
                String::npos)
          << error.Message();
    }
  }
}

// Each level costs 7 bytes, and all opening tags come first, so level n opens at column 3 * (n -
// 1) + 1.
String Nested(int Depth) {
  String text;
  for (int i = 0; i < Depth; ++i) text += "<d>";
  for (int i = 0; i < Depth; ++i) text += "</d>";
  return text;
}

// The names n0, n1 and so on differ, so the check for duplicate attributes cannot be what refuses
// the text.
String WithAttributes(int Count) {
  String text = "<a";
  for (int i = 0; i < Count; ++i) text += " n" + std::to_string(i) + "='v'";
  return text + "/>";
}

TEST(QelXmlReader, LimitsOnDepthAttributesAndSizeHoldExactlyAtTheirValue) {
  TQelXmlReadOptions options;
  options.Limits.MaxDepth = 10;
  options.Limits.MaxAttributes = 4;
  options.Limits.MaxSize = 64;
  // Ten levels take 70 bytes, more than the 64 allowed by options, so the depth cases set their
  // own size limit.
  EXPECT_NO_THROW(QelXmlParse(Nested(10), {.Limits = {.MaxSize = 1000, .MaxDepth = 10}}));
  try {
    QelXmlParse(Nested(11), {.Limits = {.MaxSize = 1000, .MaxDepth = 10}});
    ADD_FAILURE() << "nesting past the limit was read";
  } catch (const EQelXmlError& error) {
    // Ten opening tags fill columns 1 to 30, and the eleventh, the one too many, starts at column
    // 31.
    EXPECT_EQ(error.Column(), 31);
    EXPECT_NE(error.Message().find("deeper than the limit of 10"), String::npos) << error.Message();
  }
  EXPECT_NO_THROW(QelXmlParse(WithAttributes(4), options));
  // Five attributes make 2 + 5 * 7 + 2 = 39 bytes, under the size limit of 64, so the attribute
  // limit is what refuses them.
  EXPECT_THROW(QelXmlParse(WithAttributes(5), options), EQelXmlError);
  EXPECT_NO_THROW(QelXmlParse("<a>" + String(57, 'x') + "</a>", options));  // 64 bytes
  try {
    QelXmlParse("<a>" + String(58, 'x') + "</a>", options);
    ADD_FAILURE() << "text past the size limit was read";
  } catch (const EQelXmlError& error) {
    EXPECT_NE(error.Message().find("larger than the limit of 64 bytes"), String::npos) << error.Message();
  }
}

TEST(QelXmlReader, DefaultLimitsRefuseADeepNestAndTheStackStaysSmall) {
  // This is 700,000 bytes of tags. The refusal has to be an exception, since running out of stack
  // would end the whole test program.
  EXPECT_THROW(QelXmlParse(Nested(100000)), EQelXmlError);
  EXPECT_NO_THROW(QelXmlParse(Nested(256)));
}

TEST(QelXmlReader, EntityBombsAndExternalEntitiesAreRefused) {
  const char* laughs =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol \"lol\">\n"
      " <!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
      " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n]>\n<lolz>&lol3;</lolz>";
  const char* external = "<!DOCTYPE r [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><r>&xxe;</r>";
  for (const char* text : {laughs, external}) {
    try {
      QelXmlParse(text);
      ADD_FAILURE() << text;
    } catch (const EQelXmlError& error) {
      // Finding this message shows that the declaration itself was refused. An error about an
      // unknown entity would mean the subset had been read past and the content reached.
      EXPECT_NE(error.Message().find("internal subset"), String::npos) << error.Message();
    }
  }
  // Without a declaration an entity is simply unknown.
  EXPECT_THROW(QelXmlParse("<!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r>&xxe;</r>"), EQelXmlError);
}

TEST(QelXmlReader, AFailedLoadLeavesTheDocumentAsItWas) {
  TQelXmlDocument doc;
  doc.LoadFromText("<keep a='1'><me/></keep>");
  std::unique_ptr<TQelXmlDocument> before = doc.CloneDocument();
  // The mismatch appears after new and broken have already been read, so a half-built tree must
  // not replace the old one.
  EXPECT_THROW(doc.LoadFromText("<new><broken></new>"), EQelXmlError);
  EXPECT_TRUE(doc.Equals(*before));
  doc.LoadFromText("<new/>");
  EXPECT_EQ(doc.DocumentElement()->Name(), "new");
  // The root's parent must be this very document, even if the tree was put together elsewhere and
  // then moved in.
  EXPECT_EQ(doc.DocumentElement()->Parent(), &doc);
}

}  // namespace
