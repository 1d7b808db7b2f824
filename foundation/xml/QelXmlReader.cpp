// The XML reader: the document's prolog, its one root element and the content below it, read
// without recursion, with the limits of TQelXmlLimits.
#include "foundation/xml/QelXmlReader.h"

#include <vector>

#include "foundation/xml/QelXmlChars.h"
#include "foundation/xml/QelXmlDocument.h"
#include "foundation/xml/QelXmlError.h"
#include "foundation/xml/QelXmlTextCursor.h"

namespace {

// Turns XML text into a TQelXmlDocument tree in one forward pass. QelXmlParse checks the size and
// runs TXmlTextReader, whose Read handles the declaration and the top-level markup and hands the
// root to ReadRootElement, which keeps a stack of open elements until the last end tag. The
// methods share one cursor: each expects it at the start of its construct and leaves it just past
// the end. Faults are thrown, so a half-built tree is freed with its document and never returned.
bool EqualsIgnoringAsciiCase(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i) {
    char a = A[i] >= 'A' && A[i] <= 'Z' ? static_cast<char>(A[i] + 32) : A[i];
    char b = B[i] >= 'A' && B[i] <= 'Z' ? static_cast<char>(B[i] + 32) : B[i];
    if (a != b) return false;
  }
  return true;
}

// Needs at least one digit after "1.": "1.0" and "1.10" pass, "1." fails the size test and "2.0"
// the prefix test.
bool IsVersionNumber(const String& Version) {
  return Version.size() > 2 && Version.compare(0, 2, "1.") == 0 &&
         Version.find_first_not_of("0123456789", 2) == String::npos;
}

class TXmlTextReader {
 public:
  TXmlTextReader(std::string_view Text, const TQelXmlReadOptions& Options) : FCursor(Text), FOptions(Options) {}

  std::unique_ptr<TQelXmlDocument> Read() {
    auto document = std::make_unique<TQelXmlDocument>();
    // Tested before any white space is skipped, so a declaration counts only at the very start of
    // the text (after a byte-order mark). The test at offset 5 keeps out "<?xml-stylesheet", which
    // is read as an ordinary processing instruction.
    if (FCursor.LookingAt("<?xml") && QelXmlIsSpace(static_cast<unsigned char>(FCursor.Peek(5)))) ReadDeclaration();
    bool seenDoctype = false;
    bool seenRoot = false;
    // White space between top-level constructs is dropped here even with PreserveWhitespace, since
    // a document holds no text.
    for (FCursor.SkipSpace(); !FCursor.AtEnd(); FCursor.SkipSpace()) {
      // Longer openings must be tried before shorter ones: "<!--" and "<!DOCTYPE" also match "<!",
      // and all of them match "<".
      if (FCursor.LookingAt("<!--")) {
        ReadComment(*document);
      } else if (FCursor.LookingAt("<?")) {
        ReadProcessingInstruction(*document);
      } else if (FCursor.LookingAt("<!DOCTYPE")) {
        if (seenDoctype || seenRoot) FCursor.Fail("a document type declaration comes once, before the root element");
        SkipDoctype();
        seenDoctype = true;
      } else if (FCursor.LookingAt("</") || FCursor.LookingAt("<!")) {
        FCursor.Fail("unexpected markup outside the root element");
      } else if (FCursor.LookingAt("<")) {
        if (seenRoot) FCursor.Fail("a document has one root element only");
        ReadRootElement(*document);
        seenRoot = true;
      } else {
        FCursor.Fail("text is not allowed outside the root element");
      }
    }
    if (!seenRoot) FCursor.Fail("the document has no root element");
    return document;
  }

 private:
  struct TOpenElement {
    // Stays valid while the tree grows: parents hold their children through unique_ptr, and
    // nothing is removed during reading.
    TQelXmlNode* Element;
    // Byte offset of the start tag's '<'. It becomes a line and column only when an error needs
    // them, because LineColumn scans from the start of the text.
    std::size_t Start;
  };

  String ReadPseudoAttribute(const char* Name) {
    FCursor.Expect(Name, String("expected '") + Name + "' in the XML declaration");
    FCursor.SkipSpace();
    FCursor.Expect("=", String("expected '=' after '") + Name + "'");
    FCursor.SkipSpace();
    return FCursor.ReadLiteral("value in the XML declaration");
  }

  void ReadDeclaration() {
    FCursor.Consume("<?xml");
    FCursor.SkipSpace();
    // Kept so that a bad value is reported where its pseudo-attribute begins, not after the value,
    // where the cursor stands by then.
    std::size_t at = FCursor.Pos();
    if (!IsVersionNumber(ReadPseudoAttribute("version"))) FCursor.FailAt(at, "the XML version must be 1.x");
    // Without white space here both optional parts are passed over and the last Expect fails, so
    // version="1.0"encoding="UTF-8" is refused. An encoding placed after standalone fails at the
    // same Expect.
    bool space = FCursor.SkipSpace();
    if (space && FCursor.LookingAt("encoding")) {
      at = FCursor.Pos();
      String encoding = ReadPseudoAttribute("encoding");
      if (!EqualsIgnoringAsciiCase(encoding, "UTF-8")) FCursor.FailAt(at, "only UTF-8 text is read, not " + encoding);
      // Updated only when an encoding was read; otherwise standalone relies on the white space
      // found after the version.
      space = FCursor.SkipSpace();
    }
    if (space && FCursor.LookingAt("standalone")) {
      at = FCursor.Pos();
      String standalone = ReadPseudoAttribute("standalone");
      if (standalone != "yes" && standalone != "no") FCursor.FailAt(at, "standalone must be yes or no");
      FCursor.SkipSpace();
    }
    FCursor.Expect("?>", "expected '?>' to end the XML declaration");
  }

  // The name and external identifier are read past: nothing is ever fetched. An internal
  // subset could declare entities that expand without bound, so it is refused.
  void SkipDoctype() {
    FCursor.Consume("<!DOCTYPE");
    FCursor.RequireSpace("expected white space after <!DOCTYPE");
    FCursor.ReadName("the document type");
    bool space = FCursor.SkipSpace();
    // The external identifier is optional, so "<!DOCTYPE a>" passes; PUBLIC needs two literals,
    // SYSTEM one.
    if (space && FCursor.Consume("SYSTEM")) {
      FCursor.RequireSpace("expected white space after SYSTEM");
      FCursor.ReadLiteral("system identifier");
    } else if (space && FCursor.Consume("PUBLIC")) {
      FCursor.RequireSpace("expected white space after PUBLIC");
      FCursor.ReadLiteral("public identifier");
      FCursor.RequireSpace("expected white space before the system identifier");
      FCursor.ReadLiteral("system identifier");
    }
    FCursor.SkipSpace();
    if (FCursor.LookingAt("["))
      FCursor.Fail("document type declarations with an internal subset (entity declarations) are not read");
    FCursor.Expect(">", "expected '>' to end the document type declaration");
  }

  void ReadComment(TQelXmlNode& Parent) {
    std::size_t start = FCursor.Pos();
    FCursor.Consume("<!--");
    // Stopping at "--" instead of "-->" catches a double hyphen inside the comment: in
    // "<!--a--b-->" the cursor stands at offset 7 after it, no '>' follows, and the error is
    // placed at 7 - 2 = 5.
    String text = FCursor.ReadUntil("--", "a comment", start);
    if (!FCursor.Consume(">")) FCursor.FailAt(FCursor.Pos() - 2, "\"--\" is not allowed inside a comment");
    Parent.AppendChild(TQelXmlNode::CreateComment(text));
  }

  void ReadProcessingInstruction(TQelXmlNode& Parent) {
    std::size_t start = FCursor.Pos();
    FCursor.Consume("<?");
    String target = FCursor.ReadName("a processing instruction");
    // Reached by "<?xml" anywhere but at the start, and by "<?xml?>", which has no white space
    // after the target. Only the whole name is refused, in any letter case.
    if (EqualsIgnoringAsciiCase(target, "xml"))
      FCursor.FailAt(start, "an XML declaration may only open the document, and needs a version");
    String data;
    if (!FCursor.Consume("?>")) {
      // Takes all the white space, so the data starts at the first other character and "<?a ?>"
      // gets empty data.
      FCursor.RequireSpace("expected white space after the target of a processing instruction");
      data = FCursor.ReadUntil("?>", "a processing instruction", start);
    }
    Parent.AppendChild(TQelXmlNode::CreateProcessingInstruction(target, data));
  }

  void ReadCData(TQelXmlNode& Parent) {
    std::size_t start = FCursor.Pos();
    FCursor.Consume("<![CDATA[");
    // ReadUntil gives '&' and '<' no special meaning, so both stay literal characters here.
    Parent.AppendChild(TQelXmlNode::CreateCData(FCursor.ReadUntil("]]>", "a CDATA section", start)));
  }

  // Text up to the next markup. Literal white space alone is indentation and left out unless
  // asked for; a reference (even "&#32;") makes it content.
  void ReadText(TQelXmlNode& Parent) {
    String text;
    bool content = FOptions.PreserveWhitespace;
    while (!FCursor.AtEnd() && FCursor.Peek() != '<') {
      if (FCursor.Peek() == '&') {
        FCursor.AppendReference(text);
        content = true;
        continue;
      }
      // Looked for before each literal character is taken. A reference is consumed whole above, so
      // "]]&gt;" passes.
      if (FCursor.LookingAt("]]>")) FCursor.Fail("\"]]>\" is not allowed in text");
      if (!QelXmlIsSpace(static_cast<unsigned char>(FCursor.Peek()))) content = true;
      FCursor.AppendChar(text);
    }
    // The run is kept or dropped as a whole: "\n  a" keeps its leading line end and spaces.
    if (content) Parent.AppendChild(TQelXmlNode::CreateText(text));
  }

  // Attaches the element to Parent only once its whole tag is read; Empty tells ReadRootElement
  // whether an end tag must follow. Depth counts the root as 1, so a MaxDepth of 1 allows a root
  // without child elements.
  TQelXmlNode* ReadStartTag(TQelXmlNode& Parent, int Depth, bool& Empty) {
    std::size_t start = FCursor.Pos();
    if (Depth > FOptions.Limits.MaxDepth)
      FCursor.Fail("elements nest deeper than the limit of " + std::to_string(FOptions.Limits.MaxDepth));
    FCursor.Consume("<");
    std::unique_ptr<TQelXmlNode> element = TQelXmlNode::CreateElement(FCursor.ReadName("an element"));
    for (;;) {
      bool space = FCursor.SkipSpace();
      if (FCursor.Consume("/>")) {
        Empty = true;
        break;
      }
      if (FCursor.Consume(">")) {
        Empty = false;
        break;
      }
      if (FCursor.AtEnd()) FCursor.FailAt(start, "the start tag of <" + element->Name() + "> is not closed");
      // Only a further attribute needs white space before it, so this comes after both closings
      // were tried: <a b="1"c="2"> fails at the c.
      if (!space) FCursor.Fail("expected white space, '>' or '/>' in the start tag of <" + element->Name() + ">");
      std::size_t at = FCursor.Pos();
      String name = FCursor.ReadName("an attribute");
      FCursor.SkipSpace();
      FCursor.Expect("=", "expected '=' after attribute '" + name + "'");
      FCursor.SkipSpace();
      String value = FCursor.ReadAttributeValue();
      // Must come before SetAttribute, which would replace the first value instead of reporting
      // the duplicate.
      if (element->HasAttribute(name)) FCursor.FailAt(at, "attribute '" + name + "' appears twice");
      // Counts the attributes already stored: with a limit of 2, the third one finds 2 and fails.
      if (static_cast<int>(element->Attributes().size()) >= FOptions.Limits.MaxAttributes)
        FCursor.FailAt(at, "<" + element->Name() + "> has more than the limit of " +
                               std::to_string(FOptions.Limits.MaxAttributes) + " attributes");
      element->SetAttribute(name, value);
    }
    return Parent.AppendChild(std::move(element));
  }

  void ReadEndTag(const TOpenElement& Open) {
    FCursor.Consume("</");
    std::size_t at = FCursor.Pos();
    String name = FCursor.ReadName("an end tag");
    // Names must match exactly, prefix and letter case included: </b> does not close <a:b>.
    if (name != Open.Element->Name()) {
      auto [line, column] = FCursor.LineColumn(Open.Start);
      FCursor.FailAt(at, "end tag </" + name + "> does not match <" + Open.Element->Name() + "> of line " +
                             std::to_string(line) + ", column " + std::to_string(column));
    }
    FCursor.SkipSpace();
    FCursor.Expect(">", "expected '>' to end </" + name + ">");
  }

  void ReadRootElement(TQelXmlDocument& Document) {
    std::vector<TOpenElement> open;
    bool empty = false;
    std::size_t start = FCursor.Pos();
    TQelXmlNode* root = ReadStartTag(Document, 1, empty);
    // An empty root leaves the stack empty, so the loop is skipped and Read goes on with what
    // follows.
    if (!empty) open.push_back({root, start});
    while (!open.empty()) {
      TQelXmlNode& parent = *open.back().Element;
      // Must come before Peek, which gives '\0' at the end: ReadText would then be called, consume
      // nothing, and the loop would never finish.
      if (FCursor.AtEnd()) {
        auto [line, column] = FCursor.LineColumn(open.back().Start);
        FCursor.Fail("<" + parent.Name() + "> of line " + std::to_string(line) + ", column " + std::to_string(column) +
                     " is not closed");
      }
      if (FCursor.Peek() != '<') {
        ReadText(parent);
      } else if (FCursor.LookingAt("</")) {
        ReadEndTag(open.back());
        open.pop_back();
      } else if (FCursor.LookingAt("<!--")) {
        ReadComment(parent);
      } else if (FCursor.LookingAt("<![CDATA[")) {
        ReadCData(parent);
      } else if (FCursor.LookingAt("<?")) {
        ReadProcessingInstruction(parent);
      } else if (FCursor.LookingAt("<!")) {
        FCursor.Fail("unexpected markup: only comments and CDATA sections begin with <! inside an element");
      } else {
        start = FCursor.Pos();
        // The stack size is the parent's depth: with only the root open it is 1, so the child gets
        // depth 2.
        TQelXmlNode* child = ReadStartTag(parent, static_cast<int>(open.size()) + 1, empty);
        if (!empty) open.push_back({child, start});
      }
    }
  }

  TQelXmlTextCursor FCursor;
  // A reference only, so the options must outlive the reader; QelXmlParse uses the reader within a
  // single expression.
  const TQelXmlReadOptions& FOptions;
};

}  // namespace

std::unique_ptr<TQelXmlDocument> QelXmlParse(std::string_view Text, const TQelXmlReadOptions& Options) {
  // Checked in bytes before the reader exists, so no oversized text is scanned; exactly MaxSize
  // bytes still pass.
  if (Text.size() > Options.Limits.MaxSize)
    throw EQelXmlError("the text is larger than the limit of " + std::to_string(Options.Limits.MaxSize) + " bytes");
  return TXmlTextReader(Text, Options).Read();
}
