// Writing an XML tree as UTF-8 text, indented or compact, escaping what text and attribute
// values need so that reading the text gives the same tree back.
#pragma once

#include "platform/base/Types.h"

class TQelXmlNode;

struct TQelXmlWriteOptions {
  // Indents elements that hold no text; an element with text or CDATA among its children is
  // written compact, so that no white space is added to its content.
  bool Indent = true;
  int IndentSize = 2;
  bool Declaration = true;  // the <?xml ...?> line before a document
};

// Writes a document, or any node and what it holds. A document without a root element
// raises EQelXmlError, as it could not be read back.
String QelXmlWrite(const TQelXmlNode& Node, const TQelXmlWriteOptions& Options = {});
