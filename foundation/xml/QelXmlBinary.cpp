// The binary XML form, version 1: a writer, and a reader that trusts no length it is given.
#include "foundation/xml/QelXmlBinary.h"

#include <cstdint>

#include "foundation/xml/QelXmlDocument.h"
#include "foundation/xml/QelXmlError.h"

namespace {

// Written without a terminating zero: exactly these four bytes, followed at offset 4 by the
// version byte.
constexpr std::string_view Magic = "SKXB";
constexpr std::uint8_t Version = 1;
// The fewest bytes an attribute (two empty strings) and a child (a kind and one count or
// string length) take, to refuse a count that the rest of the input cannot hold.
constexpr std::size_t MinAttributeSize = 8;
// For a child this is one kind byte plus a 4-byte count or length, as in an empty text node. A new
// node kind with a shorter form would have to lower it, or ReadCount would refuse valid input.
constexpr std::size_t MinChildSize = 5;

// Writes four bytes, lowest first, whatever the machine's byte order: 300 (0x12C) becomes 2C 01 00
// 00. A value over 32 bits throws instead of being cut, as a cut length would put the reader out
// of step.
void AppendU32(String& Out, std::size_t Value) {
  if (Value > UINT32_MAX) throw EQelXmlError("a node is too large for the binary form");
  for (int shift = 0; shift < 32; shift += 8) Out += static_cast<char>((Value >> shift) & 0xFF);
}

void AppendString(String& Out, const String& S) {
  AppendU32(Out, S.size());
  Out += S;
}

// Writes the node and its subtree depth first. The field order here must match ReadNode exactly,
// since no field carries a tag or an end mark. The kind byte is the enumerator's number, so
// renumbering TQelXmlNodeKind changes the format.
void WriteNode(String& Out, const TQelXmlNode& Node) {
  Out += static_cast<char>(Node.Kind());
  switch (Node.Kind()) {
    case xnElement:
      AppendString(Out, Node.Name());
      AppendU32(Out, Node.Attributes().size());
      for (const TQelXmlAttribute& attribute : Node.Attributes()) {
        AppendString(Out, attribute.Name);
        AppendString(Out, attribute.Value);
      }
      // An element goes on with its children in the same layout as a document, which has neither
      // name nor attributes.
      [[fallthrough]];
    case xnDocument:
      AppendU32(Out, static_cast<std::size_t>(Node.ChildCount()));
      for (int i = 0; i < Node.ChildCount(); ++i) WriteNode(Out, *Node.Child(i));
      break;
    case xnProcessingInstruction:
      AppendString(Out, Node.Name());
      AppendString(Out, Node.Value());
      break;
    case xnText:
    case xnCData:
    case xnComment: AppendString(Out, Node.Value()); break;
  }
}

// Reads front to back through one cursor, FPos, which each read moves past what it took. Reads
// check Remaining() first, so FPos never passes the end of the data and the subtraction in
// Remaining() cannot wrap. The data and the limits are referred to, not copied, and must outlive
// the reader.
class TXmlBinaryReader {
 public:
  TXmlBinaryReader(std::string_view Data, const TQelXmlLimits& Limits) : FData(Data), FLimits(Limits) {}

  std::unique_ptr<TQelXmlDocument> Read() {
    if (FData.size() > FLimits.MaxSize)
      throw EQelXmlError("the binary XML is larger than the limit of " + std::to_string(FLimits.MaxSize) + " bytes");
    // On input shorter than the mark, substr gives what there is, so the comparison fails and
    // nothing is read out of bounds.
    if (FData.substr(0, Magic.size()) != Magic) Fail("this is not binary XML (no SKXB mark)");
    FPos = Magic.size();
    std::uint8_t version = ReadByte();
    if (version != Version) Fail("binary XML version " + std::to_string(version) + " is not supported");
    if (ReadByte() != xnDocument) Fail("binary XML must start with a document node");
    auto document = std::make_unique<TQelXmlDocument>();
    // The document itself is depth 0, which makes the root element depth 1, as MaxDepth counts it.
    ReadChildren(*document, 0);
    // Leftover bytes are an error, so a valid document cannot have unrelated data after it.
    if (FPos != FData.size()) Fail(std::to_string(FData.size() - FPos) + " bytes follow the document");
    if (!document->DocumentElement()) Fail("the document has no root element");
    return document;
  }

 private:
  [[noreturn]] void Fail(const String& Message) const {
    throw EQelXmlError(Message + " (at byte " + std::to_string(FPos) + ")");
  }

  std::size_t Remaining() const { return FData.size() - FPos; }

  std::uint8_t ReadByte() {
    if (Remaining() < 1) Fail("the binary XML ends early");
    return static_cast<std::uint8_t>(FData[FPos++]);
  }

  std::size_t ReadU32() {
    if (Remaining() < 4) Fail("the binary XML ends early");
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
      value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(FData[FPos++])) << (8 * i);
    return value;
  }

  // A count of entries of at least EntrySize bytes each, refused when the rest cannot hold them.
  std::size_t ReadCount(std::size_t EntrySize, const char* What) {
    std::size_t count = ReadU32();
    // Dividing what is left avoids the overflow that multiplying the count could cause. With 20
    // bytes left and entries of 8, 20 / 8 = 2, so a count of 3 is refused before the loop starts.
    if (count > Remaining() / EntrySize)
      Fail(std::to_string(count) + " " + What + " cannot fit in the " + std::to_string(Remaining()) + " bytes left");
    return count;
  }

  String ReadString() {
    std::size_t length = ReadU32();
    // Checked before the copy, because substr would silently shorten a length that is too large
    // and the string would allocate for it.
    if (length > Remaining())
      Fail("a string of " + std::to_string(length) + " bytes cannot fit in the " + std::to_string(Remaining()) +
           " bytes left");
    String s(FData.substr(FPos, length));
    FPos += length;
    return s;
  }

  // Edits go through the node's checks; their errors get the offset of the node they concern.
  template <class Edit>
  void Checked(std::size_t NodeStart, Edit&& DoEdit) {
    try {
      DoEdit();
    } catch (const EQelXmlError& error) {
      // Moves back to the node's first byte, as Fail reports FPos and the cursor is already past
      // the node by then.
      FPos = NodeStart;
      Fail(error.Reason());
    }
  }

  // Reads a count and then that many nodes, calling ReadNode, which calls back here for elements.
  // AppendChild applies the tree's own rules, so text directly under the document or a second root
  // element is refused here.
  void ReadChildren(TQelXmlNode& Parent, int Depth) {
    std::size_t count = ReadCount(MinChildSize, "children");
    for (std::size_t i = 0; i < count; ++i) {
      std::size_t start = FPos;
      std::unique_ptr<TQelXmlNode> child = ReadNode(Depth);
      Checked(start, [&] { Parent.AppendChild(std::move(child)); });
    }
  }

  std::unique_ptr<TQelXmlNode> ReadNode(int ParentDepth) {
    std::size_t start = FPos;
    std::uint8_t kind = ReadByte();
    std::unique_ptr<TQelXmlNode> node;
    switch (kind) {
      case xnElement: {
        // Tested before the element's content is read, so the limit also bounds the recursion.
        // With MaxDepth 256, an element at depth 257 is refused.
        if (ParentDepth + 1 > FLimits.MaxDepth)
          Fail("elements nest deeper than the limit of " + std::to_string(FLimits.MaxDepth));
        String name = ReadString();
        Checked(start, [&] { node = TQelXmlNode::CreateElement(name); });
        std::size_t attributes = ReadCount(MinAttributeSize, "attributes");
        if (attributes > static_cast<std::size_t>(FLimits.MaxAttributes))
          Fail("an element has more than the limit of " + std::to_string(FLimits.MaxAttributes) + " attributes");
        for (std::size_t i = 0; i < attributes; ++i) {
          String attributeName = ReadString();
          String value = ReadString();
          // SetAttribute would overwrite the earlier value without an error, so a repeated name
          // has to be caught first.
          if (node->HasAttribute(attributeName)) Fail("attribute '" + attributeName + "' appears twice");
          Checked(start, [&] { node->SetAttribute(attributeName, value); });
        }
        ReadChildren(*node, ParentDepth + 1);
        break;
      }
      case xnText:
      case xnCData:
      case xnComment: {
        // These three kinds share one layout, a single string, and differ only in the factory that
        // checks and builds the node.
        auto create = kind == xnText    ? &TQelXmlNode::CreateText
                      : kind == xnCData ? &TQelXmlNode::CreateCData
                                        : &TQelXmlNode::CreateComment;
        String text = ReadString();
        Checked(start, [&] { node = create(text); });
        break;
      }
      case xnProcessingInstruction: {
        String target = ReadString();
        String data = ReadString();
        Checked(start, [&] { node = TQelXmlNode::CreateProcessingInstruction(target, data); });
        break;
      }
      // A document kind also ends here, since a document may only be the outermost node. The
      // cursor goes back so that the error names the kind byte.
      default: FPos = start; Fail("unknown node kind " + std::to_string(kind));
    }
    return node;
  }

  std::string_view FData;
  const TQelXmlLimits& FLimits;
  std::size_t FPos = 0;
};

}  // namespace

String QelXmlWriteBinary(const TQelXmlDocument& Document) {
  String out(Magic);
  out += static_cast<char>(Version);
  WriteNode(out, Document);
  return out;
}

std::unique_ptr<TQelXmlDocument> QelXmlReadBinary(std::string_view Data, const TQelXmlLimits& Limits) {
  return TXmlBinaryReader(Data, Limits).Read();
}
