// EQelXmlError: malformed XML text, a passed limit, a damaged binary or an edit the tree cannot
// hold. Text errors carry the 1-based line and column (in characters) where they were found.
#pragma once

#include "platform/base/Exceptions.h"

class EQelXmlError : public Exception {
 public:
  explicit EQelXmlError(const String& Message, int Line = 0, int Column = 0)
      : Exception(Line > 0 ? "XML error at line " + std::to_string(Line) + ", column " + std::to_string(Column) + ": " +
                                 Message
                           : "XML error: " + Message),
        FReason(Message),
        FLine(Line),
        FColumn(Column) {}

  // The message without its place.
  const String& Reason() const { return FReason; }
  // 0 where the failure has no place in a text (a binary, an edit).
  int Line() const { return FLine; }
  int Column() const { return FColumn; }

 private:
  String FReason;
  int FLine;
  int FColumn;
};
