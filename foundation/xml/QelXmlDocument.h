// TQelXmlDocument: the root of an XML tree, with its loading from and saving to text and to
// the binary form. A load that fails leaves the document as it was.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/xml/QelXmlBinary.h"
#include "foundation/xml/QelXmlLimits.h"
#include "foundation/xml/QelXmlNode.h"
#include "foundation/xml/QelXmlReader.h"
#include "foundation/xml/QelXmlWriter.h"

class TQelXmlDocument : public TQelXmlNode {
 public:
  TQelXmlDocument() : TQelXmlNode(xnDocument) {}

  // The root element, or nullptr while there is none.
  TQelXmlNode* DocumentElement() const;
  std::unique_ptr<TQelXmlDocument> CloneDocument() const;

  void LoadFromText(std::string_view Text, const TQelXmlReadOptions& Options = {});
  String SaveToText(const TQelXmlWriteOptions& Options = {}) const;
  void LoadFromBinary(std::string_view Data, const TQelXmlLimits& Limits = {});
  String SaveToBinary() const;
};
