// The XML text writer: escaping, and indentation only where it cannot change the content.
#include "foundation/xml/QelXmlWriter.h"

#include <algorithm>
#include <string_view>

#include "foundation/xml/QelXmlDocument.h"
#include "foundation/xml/QelXmlError.h"

namespace {

// Everywhere '&', '<' and '\r' (a reader turns a written '\r' into '\n'); in text '>' too, so
// that "]]>" never appears; in attribute values in double quotes the quote and the white
// space that a reader would turn into spaces.
void AppendEscaped(String& Out, std::string_view Text, bool InAttribute) {
  for (char c : Text) {
    const char* reference = nullptr;
    switch (c) {
      case '&': reference = "&amp;"; break;
      case '<': reference = "&lt;"; break;
      case '\r': reference = "&#13;"; break;
      case '>': reference = InAttribute ? nullptr : "&gt;"; break;
      case '"': reference = InAttribute ? "&quot;" : nullptr; break;
      case '\t': reference = InAttribute ? "&#9;" : nullptr; break;
      case '\n': reference = InAttribute ? "&#10;" : nullptr; break;
      default: break;
    }
    if (reference) {
      Out += reference;
    } else {
      Out += c;
    }
  }
}

// Text of white space alone starts with a reference, so that a reader does not take it for
// indentation and leave it out.
void AppendText(String& Out, const String& Text) {
  if (!Text.empty() && Text.find_first_not_of(" \t\n\r") == String::npos) {
    Out += "&#" + std::to_string(static_cast<int>(Text[0])) + ";";
    AppendEscaped(Out, std::string_view(Text).substr(1), false);
  } else {
    AppendEscaped(Out, Text, false);
  }
}

bool HoldsText(const TQelXmlNode& Node) {
  for (int i = 0; i < Node.ChildCount(); ++i) {
    TQelXmlNodeKind kind = Node.Child(i)->Kind();
    if (kind == xnText || kind == xnCData) return true;
  }
  return false;
}

class TXmlTextWriter {
 public:
  explicit TXmlTextWriter(const TQelXmlWriteOptions& Options) : FOptions(Options) {}

  String Write(const TQelXmlNode& Node) {
    if (Node.Kind() == xnDocument) {
      WriteDocument(static_cast<const TQelXmlDocument&>(Node));
    } else {
      WriteNode(Node, 0, FOptions.Indent);
    }
    return std::move(FOut);
  }

 private:
  void NewLine(int Depth) {
    FOut += '\n';
    FOut.append(static_cast<std::size_t>(std::max(0, Depth * FOptions.IndentSize)), ' ');
  }

  void WriteDocument(const TQelXmlDocument& Document) {
    if (!Document.DocumentElement()) throw EQelXmlError("the document has no root element");
    if (FOptions.Declaration) FOut += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    for (int i = 0; i < Document.ChildCount(); ++i) {
      if (FOptions.Indent && !FOut.empty()) NewLine(0);
      WriteNode(*Document.Child(i), 0, FOptions.Indent);
    }
    if (FOptions.Indent) FOut += '\n';
  }

  void WriteNode(const TQelXmlNode& Node, int Depth, bool Indent) {
    switch (Node.Kind()) {
      case xnElement: WriteElement(Node, Depth, Indent); break;
      case xnText: AppendText(FOut, Node.Value()); break;
      case xnCData: FOut += "<![CDATA[" + Node.Value() + "]]>"; break;
      case xnComment: FOut += "<!--" + Node.Value() + "-->"; break;
      case xnProcessingInstruction:
        FOut += "<?" + Node.Name();
        if (!Node.Value().empty()) FOut += " " + Node.Value();
        FOut += "?>";
        break;
      case xnDocument: break;  // a document is never a child
    }
  }

  void WriteElement(const TQelXmlNode& Element, int Depth, bool Indent) {
    FOut += '<';
    FOut += Element.Name();
    for (const TQelXmlAttribute& attribute : Element.Attributes()) {
      FOut += ' ';
      FOut += attribute.Name;
      FOut += "=\"";
      AppendEscaped(FOut, attribute.Value, true);
      FOut += '"';
    }
    if (Element.ChildCount() == 0) {
      FOut += "/>";
      return;
    }
    FOut += '>';
    bool indentChildren = Indent && !HoldsText(Element);
    for (int i = 0; i < Element.ChildCount(); ++i) {
      if (indentChildren) NewLine(Depth + 1);
      WriteNode(*Element.Child(i), Depth + 1, indentChildren);
    }
    if (indentChildren) NewLine(Depth);
    FOut += "</" + Element.Name() + ">";
  }

  const TQelXmlWriteOptions& FOptions;
  String FOut;
};

}  // namespace

String QelXmlWrite(const TQelXmlNode& Node, const TQelXmlWriteOptions& Options) {
  return TXmlTextWriter(Options).Write(Node);
}
