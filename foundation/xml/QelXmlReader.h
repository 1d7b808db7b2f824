// Reading XML text into a document: UTF-8 only (a byte-order mark is skipped), the five
// predefined entities and character references, no document type definitions.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/xml/QelXmlLimits.h"

class TQelXmlDocument;

struct TQelXmlReadOptions {
  TQelXmlLimits Limits;
  // Off: text nodes of white space only (indentation) are left out of the tree.
  bool PreserveWhitespace = false;
};

// Raises EQelXmlError with the line and column of the first fault. A document type
// declaration is read past when it has no internal subset (its external files are never
// fetched) and refused when it has one, so no entity can expand beyond its own text.
std::unique_ptr<TQelXmlDocument> QelXmlParse(std::string_view Text, const TQelXmlReadOptions& Options = {});
