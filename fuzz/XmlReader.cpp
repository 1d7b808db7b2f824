// Fuzz target: arbitrary bytes read as XML text, once leaving indentation out and once keeping
// it. Errors must come as EQelXmlError; a tree that reads must write (indented and compact,
// and in binary) and read back as an equal tree.
#include <cstdint>
#include <cstdlib>

#include "foundation/xml/QelXmlDocument.h"
#include "foundation/xml/QelXmlError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (bool preserve : {false, true}) {
    TQelXmlReadOptions options;
    options.PreserveWhitespace = preserve;
    std::unique_ptr<TQelXmlDocument> doc;
    try {
      doc = QelXmlParse(text, options);
    } catch (const EQelXmlError&) {
      return 0;
    }
    // Indentation is white space that a preserving read would keep.
    for (bool indent : {false, true}) {
      if (preserve && indent) continue;
      if (!QelXmlParse(doc->SaveToText({.Indent = indent}), options)->Equals(*doc)) std::abort();
    }
    if (!QelXmlReadBinary(doc->SaveToBinary())->Equals(*doc)) std::abort();
  }
  return 0;
}
