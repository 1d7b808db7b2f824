// The XML document: its root element, and loading that replaces the content only on success.
#include "foundation/xml/QelXmlDocument.h"

// Skips comments and processing instructions before the root; CheckCanHold allows one element at
// most, so the first is the only one.
TQelXmlNode* TQelXmlDocument::DocumentElement() const {
  for (int i = 0; i < ChildCount(); ++i) {
    if (Child(i)->Kind() == xnElement) return Child(i);
  }
  return nullptr;
}

std::unique_ptr<TQelXmlDocument> TQelXmlDocument::CloneDocument() const {
  // The downcast holds because Clone builds a TQelXmlDocument for a node of document kind.
  return std::unique_ptr<TQelXmlDocument>(static_cast<TQelXmlDocument*>(Clone().release()));
}

void TQelXmlDocument::LoadFromText(std::string_view Text, const TQelXmlReadOptions& Options) {
  // Parsing finishes in a temporary document first, so an exception leaves the present children
  // alone.
  TakeChildrenFrom(*QelXmlParse(Text, Options));
}

String TQelXmlDocument::SaveToText(const TQelXmlWriteOptions& Options) const { return QelXmlWrite(*this, Options); }

void TQelXmlDocument::LoadFromBinary(std::string_view Data, const TQelXmlLimits& Limits) {
  TakeChildrenFrom(*QelXmlReadBinary(Data, Limits));
}

String TQelXmlDocument::SaveToBinary() const { return QelXmlWriteBinary(*this); }
