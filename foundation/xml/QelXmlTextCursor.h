// TQelXmlTextCursor: the XML reader's place in the text, the lexical pieces it reads there
// (checked characters, names, references, quoted values) and errors naming line and column.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/base/Types.h"

class TQelXmlTextCursor {
 public:
  // Skips a UTF-8 byte-order mark and refuses a UTF-16 one.
  explicit TQelXmlTextCursor(std::string_view Text);

  std::size_t Pos() const { return FPos; }
  bool AtStart() const { return FPos == FStart; }
  bool AtEnd() const { return FPos >= FText.size(); }
  char Peek(std::size_t Ahead = 0) const { return FPos + Ahead < FText.size() ? FText[FPos + Ahead] : '\0'; }
  bool LookingAt(std::string_view S) const { return FText.substr(FPos, S.size()) == S; }
  bool Consume(std::string_view S);
  void Expect(std::string_view S, const String& Message);
  bool SkipSpace();
  void RequireSpace(const String& Message);

  // The next character, checked, appended with line ends read as XML reads them ("\r\n" and
  // a lone "\r" become "\n").
  void AppendChar(String& Out);
  String ReadName(const char* What);
  // At '&': a character reference or one of the five predefined entities.
  void AppendReference(String& Out);
  // The characters up to Terminator, which is consumed; Unclosed names the construct opened
  // at OpenedAt that the end of the text left open.
  String ReadUntil(std::string_view Terminator, const char* Unclosed, std::size_t OpenedAt);
  // A literal in single or double quotes, without references (declaration values, identifiers).
  String ReadLiteral(const char* What);
  // A quoted attribute value with its references, white space read as spaces.
  String ReadAttributeValue();

  // Line and column (1-based, columns in characters) of a byte position.
  std::pair<int, int> LineColumn(std::size_t Pos) const;
  [[noreturn]] void FailAt(std::size_t Pos, const String& Message) const;
  [[noreturn]] void Fail(const String& Message) const { FailAt(FPos, Message); }

 private:
  std::string_view FText;
  std::size_t FStart = 0;
  std::size_t FPos = 0;
};
