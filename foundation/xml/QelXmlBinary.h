// The binary form of an XML tree: "SKXB", a version byte, then the document's nodes in
// order, each a kind byte and its names, values and counts (strings as a 32-bit little-endian
// length and the bytes). Every length and count is checked against what remains of the input
// before anything is allocated.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/xml/QelXmlLimits.h"
#include "platform/base/Types.h"

class TQelXmlDocument;

String QelXmlWriteBinary(const TQelXmlDocument& Document);
// Raises EQelXmlError naming the byte offset of the fault; the tree it returns is checked as
// an edited one is, so it can also be written as text.
std::unique_ptr<TQelXmlDocument> QelXmlReadBinary(std::string_view Data, const TQelXmlLimits& Limits = {});
