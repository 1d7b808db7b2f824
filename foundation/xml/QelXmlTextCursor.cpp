// The XML reader's lexical layer: characters, names, references and literals, each checked
// against the rules of XML 1.0 as it is read.
#include "foundation/xml/QelXmlTextCursor.h"

#include "foundation/xml/QelXmlChars.h"
#include "foundation/xml/QelXmlError.h"
#include "platform/base/Utf8.h"

namespace {

// Walks a view of the text by byte offset and hands out checked pieces of it. Consume and
// SkipSpace only report whether they moved, while Expect, RequireSpace and the reading methods
// throw through FailAt when the text does not fit. AppendChar does the per-character checks for
// ReadUntil and ReadAttributeValue, so both get the same UTF-8 and line-end handling. The text is
// not copied and must outlive the cursor.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

struct TPredefinedEntity {
  std::string_view Name;
  char Value;
};

// Each entity stands for one character, appended without being read again: "&amp;lt;" yields the
// text "&lt;".
constexpr TPredefinedEntity PredefinedEntities[] = {
    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''},
};

int DigitValue(char C, int Base) {
  if (C >= '0' && C <= '9') return C - '0';
  if (Base == 16 && C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (Base == 16 && C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

}  // namespace

TQelXmlTextCursor::TQelXmlTextCursor(std::string_view Text) : FText(Text) {
  if (LookingAt("\xFF\xFE") || LookingAt("\xFE\xFF"))
    Fail("only UTF-8 text is read, and this starts with a UTF-16 mark");
  // Moving FStart as well keeps the mark out of LineColumn, so the first character after it is
  // column 1.
  if (LookingAt(Utf8Bom)) FStart = FPos = Utf8Bom.size();
}

bool TQelXmlTextCursor::Consume(std::string_view S) {
  if (!LookingAt(S)) return false;
  FPos += S.size();
  return true;
}

void TQelXmlTextCursor::Expect(std::string_view S, const String& Message) {
  if (!Consume(S)) Fail(Message);
}

bool TQelXmlTextCursor::SkipSpace() {
  std::size_t start = FPos;
  while (!AtEnd() && QelXmlIsSpace(static_cast<unsigned char>(FText[FPos]))) ++FPos;
  return FPos > start;
}

void TQelXmlTextCursor::RequireSpace(const String& Message) {
  if (!SkipSpace()) Fail(Message);
}

// The caller must have ruled out the end of the text, as the first byte is read unchecked.
void TQelXmlTextCursor::AppendChar(String& Out) {
  auto byte = static_cast<unsigned char>(FText[FPos]);
  if (byte == '\r') {
    Out += '\n';
    FPos += LookingAt("\r\n") ? 2 : 1;
    return;
  }
  // Plain ASCII skips the decoder; other control bytes fall through to the checks below.
  if ((byte >= 0x20 && byte < 0x80) || byte == '\n' || byte == '\t') {
    Out += static_cast<char>(byte);
    ++FPos;
    return;
  }
  char32_t c = 0;
  int length = DecodeUtf8(FText, FPos, c);
  if (length == 0) Fail("malformed UTF-8");
  if (!QelXmlIsChar(c)) Fail("character " + QelXmlCodePointText(c) + " is not allowed in XML");
  Out.append(FText.substr(FPos, static_cast<std::size_t>(length)));
  FPos += static_cast<std::size_t>(length);
}

String TQelXmlTextCursor::ReadName(const char* What) {
  std::size_t start = FPos;
  while (!AtEnd()) {
    char32_t c = 0;
    int length = DecodeUtf8(FText, FPos, c);
    // Malformed UTF-8 ends the name like any other foreign character; it is an error here only if
    // nothing was read before it.
    if (length == 0 || !(FPos == start ? QelXmlIsNameStartChar(c) : QelXmlIsNameChar(c))) break;
    FPos += static_cast<std::size_t>(length);
  }
  if (FPos == start) Fail(String("expected the name of ") + What);
  return String(FText.substr(start, FPos - start));
}

void TQelXmlTextCursor::AppendReference(String& Out) {
  std::size_t start = FPos++;
  if (Consume("#")) {
    // Only a lower-case x selects hexadecimal. "&#x41;" gives 4, then 4 * 16 + 1 = 65, the letter
    // A; "&#X41;" finds no decimal digit and is malformed.
    int base = Consume("x") ? 16 : 10;
    char32_t value = 0;
    std::size_t digits = 0;
    for (int digit; !AtEnd() && (digit = DigitValue(FText[FPos], base)) >= 0; ++FPos, ++digits) {
      // Past the largest code point the value stays too large, without overflowing.
      if (value <= 0x10FFFF) value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
    }
    // Counting digits tells "&#;", which is malformed, from "&#0;", whose value of 0 is refused by
    // the next check.
    if (digits == 0 || !Consume(";")) FailAt(start, "malformed character reference");
    if (!QelXmlIsChar(value)) FailAt(start, "a character reference to a character XML cannot hold");
    AppendUtf8(Out, value);
    return;
  }
  String name = ReadName("an entity");
  if (!Consume(";")) FailAt(start, "entity reference '&" + name + "' has no ';'");
  for (const TPredefinedEntity& entity : PredefinedEntities) {
    if (entity.Name == name) {
      Out += entity.Value;
      return;
    }
  }
  FailAt(start, "unknown entity '&" + name + ";' (only lt, gt, amp, quot and apos are known)");
}

String TQelXmlTextCursor::ReadUntil(std::string_view Terminator, const char* Unclosed, std::size_t OpenedAt) {
  String out;
  // Tried before the end test, so a terminator that closes the text exactly is accepted.
  while (!Consume(Terminator)) {
    if (AtEnd()) FailAt(OpenedAt, String(Unclosed) + " is not closed");
    AppendChar(out);
  }
  return out;
}

String TQelXmlTextCursor::ReadLiteral(const char* What) {
  char quote = Peek();
  if (quote != '"' && quote != '\'') Fail(String("expected a quoted ") + What);
  std::size_t start = FPos++;
  // The view points at the local quote, which outlives the call. The other kind of quote may
  // appear inside the literal.
  return ReadUntil(std::string_view(&quote, 1), What, start);
}

String TQelXmlTextCursor::ReadAttributeValue() {
  char quote = Peek();
  if (quote != '"' && quote != '\'') Fail("expected a quoted attribute value");
  std::size_t start = FPos++;
  String value;
  while (!Consume(std::string_view(&quote, 1))) {
    if (AtEnd()) FailAt(start, "an attribute value is not closed");
    char c = FText[FPos];
    if (c == '<') Fail("'<' is not allowed in an attribute value");
    if (c == '&') {
      AppendReference(value);
    } else if (QelXmlIsSpace(static_cast<unsigned char>(c))) {
      // Only literal white space becomes a space, and "\r\n" becomes a single one; a line end
      // written as "&#10;" goes through AppendReference and stays a line end.
      value += ' ';
      FPos += LookingAt("\r\n") ? 2 : 1;
    } else {
      AppendChar(value);
    }
  }
  return value;
}

std::pair<int, int> TQelXmlTextCursor::LineColumn(std::size_t Pos) const {
  int line = 1;
  int column = 1;
  for (std::size_t i = FStart; i < Pos && i < FText.size(); ++i) {
    char c = FText[i];
    if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < Pos && FText[i + 1] == '\n') ++i;
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      // UTF-8 continuation bytes are not counted, so a two-byte character advances the column
      // once.
      ++column;
    }
  }
  return {line, column};
}

void TQelXmlTextCursor::FailAt(std::size_t Pos, const String& Message) const {
  auto [line, column] = LineColumn(Pos);
  throw EQelXmlError(Message, line, column);
}
