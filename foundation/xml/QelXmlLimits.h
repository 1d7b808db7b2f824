// TQelXmlLimits: how much a reader of XML text or binary accepts before it refuses the input,
// so that hostile input cannot exhaust memory or the stack.
#pragma once

#include <cstddef>

struct TQelXmlLimits {
  std::size_t MaxSize = 16u << 20;  // bytes of input
  int MaxDepth = 256;               // nested elements, the root element counting 1
  int MaxAttributes = 256;          // attributes of one element
};
