// Fuzz target: arbitrary bytes read as binary XML. Errors must come as EQelXmlError; a tree
// that reads must write in binary to the same bytes, and as text that reads back equal.
#include <cstdint>
#include <cstdlib>

#include "foundation/xml/QelXmlDocument.h"
#include "foundation/xml/QelXmlError.h"

namespace {

// The tree as its text gives it back: neighbouring texts joined, empty ones left out.
void JoinTexts(TQelXmlNode& Node) {
  for (int i = 0; i < Node.ChildCount();) {
    TQelXmlNode* child = Node.Child(i);
    TQelXmlNode* before = i > 0 ? Node.Child(i - 1) : nullptr;
    if (child->Kind() == xnText && (child->Value().empty() || (before && before->Kind() == xnText))) {
      if (before && before->Kind() == xnText) before->SetValue(before->Value() + child->Value());
      Node.RemoveChild(child);
      continue;
    }
    JoinTexts(*child);
    ++i;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<TQelXmlDocument> doc;
  try {
    doc = QelXmlReadBinary(bytes);
  } catch (const EQelXmlError&) {
    return 0;
  }
  if (doc->SaveToBinary() != bytes) std::abort();
  // Text keeps everything else a binary tree holds, white space alone included.
  TQelXmlReadOptions keepSpace;
  keepSpace.PreserveWhitespace = true;
  std::unique_ptr<TQelXmlDocument> fromText = QelXmlParse(doc->SaveToText({.Indent = false}), keepSpace);
  JoinTexts(*doc);
  if (!fromText->Equals(*doc)) std::abort();
  return 0;
}
