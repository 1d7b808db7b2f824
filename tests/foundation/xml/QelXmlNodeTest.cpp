// The XML tree's edits: navigation, children and attributes, text content, copies, and the
// checks that refuse what could not be written as XML.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/xml/QelXmlDocument.h"
#include "foundation/xml/QelXmlError.h"

namespace {

// Trees are built and edited through TQelXmlNode and TQelXmlDocument, and the results are checked
// by position, by pointer and with Equals. Nodes move between caller and tree as unique_ptr, while
// the raw pointers returned by AddElement, InsertChild and FindChild refer to nodes the tree owns.
// The later tests run edits that must be refused and compare the document with a clone taken
// beforehand. A refusal therefore has two parts: an EQelXmlError and an unchanged tree.
TEST(QelXmlNode, FindsChildrenByNameAndEditsThem) {
  TQelXmlDocument doc;
  TQelXmlNode* root = doc.AddElement("cfg:settings");
  TQelXmlNode* first = root->AddElement("item");
  root->AppendChild(TQelXmlNode::CreateComment(" between "));
  TQelXmlNode* second = root->AddElement("item");
  root->AddElement("other");
  EXPECT_EQ(doc.DocumentElement(), root);
  EXPECT_EQ(root->Prefix(), "cfg");
  EXPECT_EQ(root->LocalName(), "settings");
  EXPECT_EQ(first->Prefix(), "");
  EXPECT_EQ(root->FindChild("item"), first);
  EXPECT_EQ(root->FindChild("missing"), nullptr);
  EXPECT_EQ(root->FindChildren("item"), (std::vector<TQelXmlNode*>{first, second}));
  EXPECT_EQ(first->Parent(), root);

  // The children are now head, first, the comment, second and other, so first has moved from index
  // 0 to 1.
  TQelXmlNode* inserted = root->InsertChild(0, TQelXmlNode::CreateElement("head"));
  EXPECT_EQ(root->IndexOf(inserted), 0);
  EXPECT_EQ(root->IndexOf(first), 1);

  // Ownership passes to the caller without a copy, so second still points to a live node for as
  // long as removed, or the tree it is put back into, holds it.
  std::unique_ptr<TQelXmlNode> removed = root->RemoveChild(second);
  EXPECT_EQ(removed->Parent(), nullptr);
  EXPECT_EQ(root->FindChildren("item").size(), 1u);

  // The new node takes the exact place of the old one: head, second, the comment, other. The
  // returned pointer keeps first alive, which makes the comparisons below valid.
  std::unique_ptr<TQelXmlNode> old = root->ReplaceChild(first, std::move(removed));
  EXPECT_EQ(old.get(), first);
  EXPECT_EQ(old->Parent(), nullptr);
  EXPECT_EQ(root->Child(1), second);
  EXPECT_EQ(second->Parent(), root);
  EXPECT_EQ(root->ChildCount(), 4);
}

TEST(QelXmlNode, AttributesKeepTheirOrderAndReplaceInPlace) {
  auto element = TQelXmlNode::CreateElement("window");
  element->SetAttribute("left", "10");
  element->SetAttribute("xmlns:cfg", "urn:example");
  element->SetAttribute("top", "20");
  // Setting a name that exists changes the value where it stands, so left stays ahead of xmlns:cfg
  // and top instead of moving to the end.
  element->SetAttribute("left", "15");
  EXPECT_EQ(element->Attributes(),
            (std::vector<TQelXmlAttribute>{{"left", "15"}, {"xmlns:cfg", "urn:example"}, {"top", "20"}}));
  EXPECT_EQ(element->GetAttribute("top"), "20");
  // The second argument is returned when the attribute is missing.
  EXPECT_EQ(element->GetAttribute("width", "640"), "640");
  EXPECT_TRUE(element->RemoveAttribute("xmlns:cfg"));
  EXPECT_FALSE(element->RemoveAttribute("xmlns:cfg"));
  EXPECT_FALSE(element->HasAttribute("xmlns:cfg"));
  EXPECT_EQ(element->Attributes().size(), 2u);
}

TEST(QelXmlNode, TextJoinsTextAndCDataBelowAndSetTextReplacesTheChildren) {
  auto element = TQelXmlNode::CreateElement("a");
  element->AppendChild(TQelXmlNode::CreateText("one "));
  element->AddElement("b")->AppendChild(TQelXmlNode::CreateCData("<two>"));
  element->AppendChild(TQelXmlNode::CreateComment("not text"));
  element->AppendChild(TQelXmlNode::CreateText(" three"));
  // The text is gathered in document order through the child b: "one ", then the CDATA "<two>",
  // then " three". The comment between them adds nothing.
  EXPECT_EQ(element->Text(), "one <two> three");

  element->SetText("only\nthis");
  ASSERT_EQ(element->ChildCount(), 1);
  EXPECT_EQ(element->Child(0)->Kind(), xnText);
  EXPECT_EQ(element->Text(), "only\nthis");
  // An empty string clears the children and adds no text node. An element set this way equals one
  // read from an empty tag, whereas appending CreateText("") would leave a child behind.
  element->SetText("");
  EXPECT_EQ(element->ChildCount(), 0);
}

TEST(QelXmlNode, CloneIsDeepAndEqualAndEqualsSeesEveryDifference) {
  TQelXmlDocument doc;
  doc.AppendChild(TQelXmlNode::CreateProcessingInstruction("style", "type=\"x\""));
  TQelXmlNode* root = doc.AddElement("root");
  root->SetAttribute("a", "1");
  root->AddElement("child")->SetText("text");
  std::unique_ptr<TQelXmlDocument> copy = doc.CloneDocument();
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->Equals(doc));
  EXPECT_NE(copy->DocumentElement(), root);
  EXPECT_EQ(copy->DocumentElement()->Parent(), copy.get());

  // Each change touches one aspect: an attribute's value, the number of attributes, a name, a
  // nested text, the number of children, or the data of a processing instruction. The last keeps
  // the value "text" and changes the node from text to CDATA, so Equals has to compare kinds too.
  // "Root" and "Text" differ from the original in case alone.
  const std::function<void(TQelXmlDocument&)> changes[] = {
      [](TQelXmlDocument& d) { d.DocumentElement()->SetAttribute("a", "2"); },
      [](TQelXmlDocument& d) { d.DocumentElement()->SetAttribute("b", "1"); },
      [](TQelXmlDocument& d) { d.DocumentElement()->SetName("Root"); },
      [](TQelXmlDocument& d) { d.DocumentElement()->Child(0)->SetText("Text"); },
      [](TQelXmlDocument& d) { d.DocumentElement()->AddElement("more"); },
      [](TQelXmlDocument& d) { d.Child(0)->SetValue("type=\"y\""); },
      [](TQelXmlDocument& d) {
        d.DocumentElement()->Child(0)->ReplaceChild(d.DocumentElement()->Child(0)->Child(0),
                                                    TQelXmlNode::CreateCData("text"));
      },
  };
  for (const auto& change : changes) {
    // A fresh clone for each change keeps an earlier difference from hiding one that Equals
    // misses.
    std::unique_ptr<TQelXmlDocument> changed = doc.CloneDocument();
    change(*changed);
    EXPECT_FALSE(changed->Equals(doc));
  }
}

struct TRefusedEdit {
  const char* What;
  std::function<void(TQelXmlDocument&)> Edit;
};

// Each refused edit raises EQelXmlError and leaves the document as it was.
TEST(QelXmlNode, RefusesWhatXmlCannotHoldAndChangesNothing) {
  // The bytes C3 28 are a two-byte lead without its continuation, ED A0 80 would encode the
  // surrogate U+D800, and EF BF BE is U+FFFE. A carriage return is refused in comments, CDATA and
  // processing instructions because a reader turns it into a line feed and no character reference
  // works there; text and attributes can write it as a reference. A leading space in instruction
  // data would be lost as part of the gap after the target.
  const TRefusedEdit edits[] = {
      {"element name with a space", [](TQelXmlDocument& d) { d.DocumentElement()->AddElement("a b"); }},
      {"element name starting with a digit", [](TQelXmlDocument& d) { d.DocumentElement()->SetName("1a"); }},
      {"empty element name", [](TQelXmlDocument& d) { d.DocumentElement()->SetName(""); }},
      {"attribute name", [](TQelXmlDocument& d) { d.DocumentElement()->SetAttribute("a=b", "x"); }},
      {"control character in a value", [](TQelXmlDocument& d) { d.DocumentElement()->SetAttribute("a", "x\x01y"); }},
      {"malformed UTF-8 in text", [](TQelXmlDocument& d) { d.DocumentElement()->SetText("\xC3("); }},
      {"surrogate in text", [](TQelXmlDocument& d) { d.DocumentElement()->SetText("\xED\xA0\x80"); }},
      {"U+FFFE in text", [](TQelXmlDocument& d) { d.DocumentElement()->SetText("\xEF\xBF\xBE"); }},
      {"-- in a comment", [](TQelXmlDocument& d) { d.Child(0)->SetValue("a--b"); }},
      {"comment ending in -", [](TQelXmlDocument& d) { d.Child(0)->SetValue("a-"); }},
      {"carriage return in a comment", [](TQelXmlDocument& d) { d.Child(0)->SetValue("a\rb"); }},
      {"carriage return in CDATA",
       [](TQelXmlDocument& d) { d.DocumentElement()->AppendChild(TQelXmlNode::CreateCData("\r")); }},
      {"carriage return in PI data",
       [](TQelXmlDocument& d) { d.AppendChild(TQelXmlNode::CreateProcessingInstruction("p", "a\r\n")); }},
      {"]]> in CDATA", [](TQelXmlDocument& d) { d.DocumentElement()->AppendChild(TQelXmlNode::CreateCData("]]>")); }},
      {"?> in PI data",
       [](TQelXmlDocument& d) { d.AppendChild(TQelXmlNode::CreateProcessingInstruction("p", "a?>")); }},
      {"PI data starting with a space",
       [](TQelXmlDocument& d) { d.AppendChild(TQelXmlNode::CreateProcessingInstruction("p", " a")); }},
      {"PI target xml", [](TQelXmlDocument& d) { d.AppendChild(TQelXmlNode::CreateProcessingInstruction("XmL", "")); }},
      {"second root", [](TQelXmlDocument& d) { d.AddElement("second"); }},
      {"text in the document", [](TQelXmlDocument& d) { d.AppendChild(TQelXmlNode::CreateText("x")); }},
      {"document as a child",
       [](TQelXmlDocument& d) { d.DocumentElement()->AppendChild(std::make_unique<TQelXmlDocument>()); }},
      {"child of a comment", [](TQelXmlDocument& d) { d.Child(0)->AddElement("x"); }},
      {"attribute on a comment", [](TQelXmlDocument& d) { d.Child(0)->SetAttribute("a", "1"); }},
      {"value of an element", [](TQelXmlDocument& d) { d.DocumentElement()->SetValue("x"); }},
      {"name of a comment", [](TQelXmlDocument& d) { d.Child(0)->SetName("x"); }},
      {"insert out of range",
       [](TQelXmlDocument& d) { d.DocumentElement()->InsertChild(5, TQelXmlNode::CreateText("x")); }},
      {"remove a stranger",
       [](TQelXmlDocument& d) {
         // This node never had a parent, so removing it must fail even though the pointer is
         // valid. It stays owned by the local variable.
         auto stranger = TQelXmlNode::CreateElement("s");
         d.DocumentElement()->RemoveChild(stranger.get());
       }},
      {"replace with a second root",
       [](TQelXmlDocument& d) { d.ReplaceChild(d.Child(0), TQelXmlNode::CreateElement("x")); }},
      {"child index", [](TQelXmlDocument& d) { d.Child(7); }},
  };
  for (const TRefusedEdit& edit : edits) {
    // The edits rely on this shape: Child(0) is the comment, the root follows it and has no
    // children. That is why index 7 and an insert at 5 are out of range, and why replacing
    // Child(0) with an element would give a second root.
    TQelXmlDocument doc;
    doc.AppendChild(TQelXmlNode::CreateComment("note"));
    doc.AddElement("root")->SetAttribute("keep", "me");
    std::unique_ptr<TQelXmlDocument> before = doc.CloneDocument();
    EXPECT_THROW(edit.Edit(doc), EQelXmlError) << edit.What;
    EXPECT_TRUE(doc.Equals(*before)) << edit.What;
  }
}

TEST(QelXmlNode, ReplacingTheRootOfADocumentIsAllowed) {
  TQelXmlDocument doc;
  doc.AddElement("old");
  // The rule of one root applies to the result of the exchange. Old and new are both elements, but
  // the document ends up with one.
  doc.ReplaceChild(doc.DocumentElement(), TQelXmlNode::CreateElement("new"));
  EXPECT_EQ(doc.DocumentElement()->Name(), "new");
}

TEST(QelXmlNode, ANodeCannotBecomeItsOwnDescendant) {
  auto outer = TQelXmlNode::CreateElement("outer");
  TQelXmlNode* inner = outer->AddElement("inner");
  // The node outer owns inner, so this append would close a ring that nothing outside owns.
  // std::move by itself moves nothing; AppendChild has to check before it takes the pointer, or
  // outer would be empty afterwards.
  EXPECT_THROW(inner->AppendChild(std::move(outer)), EQelXmlError);
  // Stops the test here if outer was taken, since the lines below follow outer and the inner node
  // it owns.
  ASSERT_TRUE(outer);  // a refused node stays with the caller
  EXPECT_EQ(outer->FindChild("inner"), inner);
  EXPECT_EQ(inner->ChildCount(), 0);
}

}  // namespace
