// Writing XML text: the indented and compact layouts, escaping, and text -> tree -> text ->
// tree round trips that give equal trees.
#include <gtest/gtest.h>

#include "foundation/xml/QelXmlDocument.h"
#include "foundation/xml/QelXmlError.h"

namespace {

// Trees built in code are written by SaveToText or QelXmlWrite and compared with exact strings, or
// read back and compared with Equals. The sample mixes elements that hold just other elements,
// which may be indented, with one that also holds text, where added white space would change the
// content. The round trips run with and without indentation because both layouts must give back
// the same tree.
std::unique_ptr<TQelXmlDocument> SampleDocument() {
  auto doc = std::make_unique<TQelXmlDocument>();
  doc->AppendChild(TQelXmlNode::CreateComment(" saved "));
  TQelXmlNode* root = doc->AddElement("cfg:settings");
  root->SetAttribute("xmlns:cfg", "urn:shimmer");
  TQelXmlNode* window = root->AddElement("window");
  window->SetAttribute("left", "10");
  window->AddElement("caption")->SetText("Main & <more>");
  root->AddElement("empty");
  TQelXmlNode* mixed = root->AddElement("mixed");
  mixed->AppendChild(TQelXmlNode::CreateText("a "));
  mixed->AddElement("b")->AddElement("c");
  mixed->AppendChild(TQelXmlNode::CreateCData("x]]y"));
  root->AppendChild(TQelXmlNode::CreateProcessingInstruction("hint", "on"));
  return doc;
}

// The element mixed holds text directly, so everything inside it stays on one line, even b and c,
// which have no text of their own. Its CDATA may hold "]]" because the section ends only at "]]>".
TEST(QelXmlWriter, IndentsElementsWithoutTextAndKeepsMixedContentCompact) {
  EXPECT_EQ(SampleDocument()->SaveToText(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!-- saved -->\n"
            "<cfg:settings xmlns:cfg=\"urn:shimmer\">\n"
            "  <window left=\"10\">\n"
            "    <caption>Main &amp; &lt;more&gt;</caption>\n"
            "  </window>\n"
            "  <empty/>\n"
            "  <mixed>a <b><c/></b><![CDATA[x]]y]]></mixed>\n"
            "  <?hint on?>\n"
            "</cfg:settings>\n");
}

TEST(QelXmlWriter, CompactAndFragmentLayouts) {
  TQelXmlWriteOptions compact{.Indent = false, .Declaration = false};
  EXPECT_EQ(SampleDocument()->SaveToText(compact),
            "<!-- saved --><cfg:settings xmlns:cfg=\"urn:shimmer\"><window left=\"10\"><caption>Main &amp; "
            "&lt;more&gt;</caption></window><empty/><mixed>a <b><c/></b><![CDATA[x]]y]]></mixed><?hint "
            "on?></cfg:settings>");
  TQelXmlWriteOptions wide{.IndentSize = 4, .Declaration = false};
  // The fragment starts at the left margin although window lies one level down in its tree, and no
  // line break follows it. The temporary document lives until the end of this statement; a pointer
  // to window kept for a later one would dangle.
  EXPECT_EQ(QelXmlWrite(*SampleDocument()->DocumentElement()->FindChild("window"), wide),
            "<window left=\"10\">\n    <caption>Main &amp; &lt;more&gt;</caption>\n</window>");
}

TEST(QelXmlWriter, ADocumentWithoutRootIsRefused) {
  TQelXmlDocument doc;
  doc.AppendChild(TQelXmlNode::CreateComment("alone"));
  // A tree without a root may exist while it is being built; the check comes when it is written.
  EXPECT_THROW(doc.SaveToText(), EQelXmlError);
}

// Values that need escaping or that a reader would otherwise change (line ends, tabs, white
// space alone) come back as they were, in attributes and in text.
TEST(QelXmlWriter, EscapedValuesSurviveAWriteAndARead) {
  // A reader would fold "\r" into a line feed, turn a tab in an attribute into a space and drop a
  // text of white space alone, so these must be written as references. The ampersand of "&amp;
  // stays text" must be escaped again, or it would come back as a bare "&".
  const char* values[] = {
      "plain",
      "",
      "<&>\"'",
      "]]>",
      "a\r\nb\rc\nd",
      "\t tab and spaces \t",
      " ",
      "\n\n",
      "\r",
      "caf\xC3\xA9 \xF0\x9F\x98\x80",
      "&amp; stays text",
      "--",
  };
  for (bool indent : {true, false}) {
    for (const char* value : values) {
      TQelXmlDocument doc;
      TQelXmlNode* root = doc.AddElement("v");
      root->SetAttribute("value", value);
      // The value goes into a child because the root then holds no text and can be indented around
      // it; that added white space must vanish on reading.
      root->AddElement("text")->SetText(value);
      TQelXmlDocument back;
      back.LoadFromText(doc.SaveToText({.Indent = indent}));
      EXPECT_TRUE(back.Equals(doc)) << "value '" << value << "' written as " << doc.SaveToText({.Indent = indent});
    }
  }
}

TEST(QelXmlWriter, TextTreeTextTreeGivesEqualTreesAndTheSameText) {
  const char* text =
      "<?xml version='1.0'?>\n<!DOCTYPE r SYSTEM 'r.dtd'>\n<?top x?>\n"
      "<r xmlns:p='u' p:a='&#9;1&#10;'>\n  <p:e>t &amp; u<!--c--><![CDATA[&lt;]]>\r\n</p:e>\n  <s> <x/> </s>\n"
      "  <w>&#32;</w><?pi d?>\n</r>\n<!--end-->\n";
  for (bool indent : {true, false}) {
    std::unique_ptr<TQelXmlDocument> first = QelXmlParse(text);
    String written = first->SaveToText({.Indent = indent});
    std::unique_ptr<TQelXmlDocument> second = QelXmlParse(written);
    EXPECT_TRUE(second->Equals(*first)) << written;
    // The comparison is with the first output and not with the source, whose single quotes and
    // document type declaration are not kept in the tree.
    EXPECT_EQ(second->SaveToText({.Indent = indent}), written);
  }
}

}  // namespace
