// The binary form of a tree: an exact round trip, its layout, and hostile or damaged input
// refused with the offset of the fault before anything large is allocated.
#include <gtest/gtest.h>

#include "foundation/xml/QelXmlDocument.h"
#include "foundation/xml/QelXmlError.h"

namespace {

// Trees written with SaveToBinary must load back equal, and byte strings built by hand with U32
// pin down the layout and serve as damaged input. The sample parsed here feeds the round trip, the
// truncation test and the failed load. Its last node is the text inside w, and the failed-load
// test depends on that when it overwrites the final byte. Refusals must arrive as EQelXmlError,
// and the offsets in their messages count from the start of the input.
std::unique_ptr<TQelXmlDocument> SampleDocument() {
  return QelXmlParse(
      "<?app x?><!--c--><p:root xmlns:p='urn:x' a='1' b=''><t>text&#13;</t><e/><![CDATA[cd]]><?pi?>"
      "<w>&#32;</w></p:root>");
}

// Lowest byte first and four bytes for any value: 0xFFFFFFF0 becomes F0 FF FF FF. The braces build
// the String from single characters, so zero bytes stay in it.
String U32(std::uint32_t V) {
  return {static_cast<char>(V & 0xFF), static_cast<char>((V >> 8) & 0xFF), static_cast<char>((V >> 16) & 0xFF),
          static_cast<char>(V >> 24)};
}

TEST(QelXmlBinary, ReadsBackEveryTreeExactly) {
  std::unique_ptr<TQelXmlDocument> doc = SampleDocument();
  // Empty texts and neighbouring texts do not survive XML text, but do survive the binary form.
  doc->DocumentElement()->AppendChild(TQelXmlNode::CreateText(""));
  doc->DocumentElement()->AppendChild(TQelXmlNode::CreateText("next"));
  TQelXmlDocument back;
  back.LoadFromBinary(doc->SaveToBinary());
  EXPECT_TRUE(back.Equals(*doc));
  // Saving the loaded copy must also repeat the same bytes, so the form of a given tree is stable.
  EXPECT_EQ(back.SaveToBinary(), doc->SaveToBinary());
}

TEST(QelXmlBinary, LayoutIsMagicVersionAndLengthPrefixedNodes) {
  TQelXmlDocument doc;
  doc.AddElement("a")->SetAttribute("k", "v");
  doc.DocumentElement()->SetText("hi");
  // The document's kind byte 0 is added as a character because a C string would end at it. An
  // element holds its name, an attribute count with name and value pairs, then a child count; a
  // text ends with its bytes and has no child count.
  const String expected = String("SKXB\x01", 5) + '\0' + U32(1) + '\x01' + U32(1) + "a" + U32(1) + U32(1) + "k" +
                          U32(1) + "v" + U32(1) + '\x02' + U32(2) + "hi";
  EXPECT_EQ(doc.SaveToBinary(), expected);
}

TEST(QelXmlBinary, EveryTruncationIsRefused) {
  const String data = SampleDocument()->SaveToBinary();
  // The full size is left out because it must load; size 0 is the empty input.
  for (std::size_t size = 0; size < data.size(); ++size) {
    EXPECT_THROW(QelXmlReadBinary(std::string_view(data).substr(0, size)), EQelXmlError) << size;
  }
}

struct THostileCase {
  String Data;
  const char* Says;
};

TEST(QelXmlBinary, HostileInputIsRefusedWithItsOffset) {
  const String head = String("SKXB\x01", 5) + '\0';
  const String element = '\x01' + U32(1) + "a" + U32(0) + U32(0);
  // The head takes 6 bytes and the child count 4, so the first child starts at byte 10. An element
  // named a, without attributes, takes 1 + 4 + 1 + 4 + 4 = 14 bytes up to the end of its child
  // count, so what follows it starts at byte 24.
  const THostileCase cases[] = {
      {"SKXA" + String(1, '\x01'), "not binary XML"},
      {String("SKXB\x02", 5), "version 2 is not supported"},
      {String("SKXB\x01\x01", 6), "must start with a document node"},
      {head + U32(0xFFFFFFFF), "4294967295 children cannot fit in the 0 bytes left (at byte 10)"},
      {head + U32(1) + '\x01' + U32(0xFFFFFFF0) + "a", "a string of 4294967280 bytes cannot fit in the 1 bytes left"},
      {head + U32(1) + '\x01' + U32(1) + "a" + U32(0x10000000) + String(16, '\0'), "268435456 attributes cannot fit"},
      {head + U32(1) + '\x09' + U32(0), "unknown node kind 9 (at byte 10)"},
      {head + U32(1) + element + "x", "1 bytes follow the document"},
      {head + U32(0), "no root element"},
      {head + U32(2) + element + element, "one root element only (at byte 24)"},
      {head + U32(1) + '\x02' + U32(1) + "t", "cannot hold text outside its root element (at byte 10)"},
      {head + U32(1) + '\x01' + U32(3) + "a b" + U32(0) + U32(0), "not a valid name for an element (at byte 10)"},
      {head + U32(1) + '\x01' + U32(1) + "a" + U32(2) + U32(1) + "k" + U32(0) + U32(1) + "k" + U32(0) + U32(0),
       "attribute 'k' appears twice"},
      {head + U32(1) + '\x01' + U32(1) + "a" + U32(0) + U32(1) + '\x04' + U32(2) + "--",
       "cannot hold \"--\" or end with \"-\" (at byte 24)"},
      {head + U32(1) + '\x01' + U32(1) + "a" + U32(0) + U32(1) + '\x02' + U32(1) + "\x01", "U+0001"},
      {head + U32(1) + '\x01' + U32(1) + "a" + U32(0) + U32(1) + '\x00' + U32(0), "unknown node kind 0 (at byte 24)"},
  };
  for (const THostileCase& c : cases) {
    try {
      QelXmlReadBinary(c.Data);
      ADD_FAILURE() << "read without error: " << c.Says;
    } catch (const EQelXmlError& error) {
      EXPECT_NE(error.Message().find(c.Says), String::npos) << error.Message();
      // Binary input has no lines, so Line() stays 0 and the position is given in the message.
      EXPECT_EQ(error.Line(), 0);
    }
  }
}

TEST(QelXmlBinary, LimitsOnSizeDepthAndAttributesHold) {
  TQelXmlDocument doc;
  TQelXmlNode* node = doc.AddElement("d");
  // With the root this makes five nested elements, and MaxDepth 5 accepts them, so the document
  // itself does not count as a level.
  for (int i = 1; i < 5; ++i) node = node->AddElement("d");
  node->SetAttribute("a", "1");
  node->SetAttribute("b", "2");
  const String data = doc.SaveToBinary();
  EXPECT_NO_THROW(QelXmlReadBinary(data, {.MaxSize = data.size(), .MaxDepth = 5, .MaxAttributes = 2}));
  EXPECT_THROW(QelXmlReadBinary(data, {.MaxSize = data.size() - 1}), EQelXmlError);
  EXPECT_THROW(QelXmlReadBinary(data, {.MaxDepth = 4}), EQelXmlError);
  EXPECT_THROW(QelXmlReadBinary(data, {.MaxAttributes = 1}), EQelXmlError);
}

TEST(QelXmlBinary, AFailedLoadLeavesTheDocumentAsItWas) {
  std::unique_ptr<TQelXmlDocument> doc = SampleDocument();
  std::unique_ptr<TQelXmlDocument> before = doc->CloneDocument();
  String data = doc->SaveToBinary();
  data.back() = '\x01';  // the last text becomes U+0001
  EXPECT_THROW(doc->LoadFromBinary(data), EQelXmlError);
  EXPECT_TRUE(doc->Equals(*before));
}

}  // namespace
