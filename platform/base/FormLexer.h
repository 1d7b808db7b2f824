// Tokens of the text form format: identifiers, numbers, strings ('...' and #nnn joined),
// single characters, and the hex digits of a binary value.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Types.h"

enum TFormToken { ftEnd, ftIdent, ftInteger, ftFloat, ftString, ftChar };

class TFormLexer {
 public:
  explicit TFormLexer(const String& Text) : FText(Text) { Next(); }

  // Moves to the next token; raises EParserError on a malformed one.
  void Next();
  TFormToken Token() const { return FToken; }
  int Line() const { return FLine; }
  const String& Text() const { return FTokenText; }  // identifier or decoded string
  std::uint64_t Integer() const { return FInteger; }  // magnitude of an integer
  double Float() const { return FFloat; }
  char Char() const { return FChar; }
  bool IsChar(char c) const { return FToken == ftChar && FChar == c; }
  bool IsIdent(const char* keyword) const;
  // After the '{' token: reads hex digit pairs up to and including '}'.
  std::vector<std::uint8_t> ReadBinary();
  [[noreturn]] void Error(const String& What) const;

 private:
  char Peek(size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }
  bool AtEnd() const { return FPos >= FText.size(); }
  void SkipBlanks();
  void ReadNumber();
  void ReadString();

  const String& FText;
  size_t FPos = 0;
  int FLine = 1;
  TFormToken FToken = ftEnd;
  String FTokenText;
  std::uint64_t FInteger = 0;
  double FFloat = 0;
  char FChar = 0;
};
