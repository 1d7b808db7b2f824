// TStrings as one text: lines, delimited text and streaming.
#include "platform/base/StringList.h"
#include "platform/base/Streams.h"
#include "platform/base/StrUtils.h"

namespace {
// Turns a string list into one text and back in two formats: lines that each end in FLineBreak,
// and items parted by a delimiter and quoted where needed. The stream and file methods go through
// Text and SetText, while DelimitedText and CommaText share one writer and one parser and differ
// only in delimiter, quote and strictness. Both parsers clear the list before adding to it. A
// blank here is any byte up to the space, control characters included.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

String TStrings::Text() const {
  String out;
  for (int i = 0; i < Count(); ++i) out += Get(i) + FLineBreak;
  return out;
}

void TStrings::SetText(const String& Value) {
  TStringsUpdate update(this);
  Clear();
  size_t start = 0;
  while (start < Value.size()) {
    // CR LF, a lone CR and a lone LF each end one line, so "a\r\n\nb" gives a, an empty line and
    // b. A final line break adds no empty entry.
    size_t end = Value.find_first_of("\r\n", start);
    if (end == String::npos) end = Value.size();
    Add(Value.substr(start, end - start));
    start = end;
    if (start < Value.size() && Value[start] == '\r') ++start;
    if (start < Value.size() && Value[start] == '\n') ++start;
  }
}

String TStrings::DelimitedWith(char delimiter, char quote, bool strict) const {
  // An empty text would read back as a list with no items, so a single empty item is written as
  // two quotes.
  if (Count() == 1 && Get(0).empty()) return String(2, quote);
  String out;
  for (int i = 0; i < Count(); ++i) {
    String s = Get(i);
    bool needsQuotes = false;
    for (char c : s) {
      if (c == delimiter || c == quote || c == '\0' || (!strict && IsBlank(c))) needsQuotes = true;
    }
    if (i > 0) out += delimiter;
    out += needsQuotes ? AnsiQuotedStr(s, quote) : s;
  }
  return out;
}

void TStrings::SetDelimitedWith(const String& value, char delimiter, char quote, bool strict) {
  TStringsUpdate update(this);
  Clear();
  // The delimiter may itself be a blank, such as a tab; skipping it here would lose empty items.
  auto skipBlanks = [&](size_t& p) {
    while (!strict && p < value.size() && IsBlank(value[p]) && value[p] != delimiter) ++p;
  };
  size_t p = 0;
  skipBlanks(p);
  while (p < value.size()) {
    String item;
    if (value[p] == quote) {
      item = AnsiExtractQuotedStr(value, p, quote);
    } else {
      size_t start = p;
      while (p < value.size() && value[p] != delimiter && (strict || !IsBlank(value[p]))) ++p;
      item = value.substr(start, p - start);
    }
    Add(item);
    skipBlanks(p);
    // Outside strict mode a blank alone also parts items: "a b,c" gives a, b and c.
    if (p < value.size() && value[p] == delimiter) {
      ++p;
      skipBlanks(p);
      // A delimiter at the very end still separates an empty last entry.
      if (p == value.size()) Add(String());
    }
  }
}

String TStrings::DelimitedText() const { return DelimitedWith(FDelimiter, FQuoteChar, FStrictDelimiter); }

void TStrings::SetDelimitedText(const String& Value) {
  SetDelimitedWith(Value, FDelimiter, FQuoteChar, FStrictDelimiter);
}

String TStrings::CommaText() const { return DelimitedWith(',', '"', false); }

void TStrings::SetCommaText(const String& Value) { SetDelimitedWith(Value, ',', '"', false); }

void TStrings::SaveToStream(TStream* Stream) const {
  String text = Text();
  Stream->WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}

void TStrings::LoadFromStream(TStream* Stream) {
  // Reads from the current position, not from the start of the stream.
  std::int64_t count = Stream->Size() - Stream->Position();
  String text(static_cast<size_t>(count > 0 ? count : 0), '\0');
  Stream->ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
  // A UTF-8 byte order mark would otherwise become part of the first line.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  SetText(text);
}

void TStrings::SaveToFile(const String& FileName) const {
  TFileStream file(FileName, fmCreate);
  SaveToStream(&file);
}

void TStrings::LoadFromFile(const String& FileName) {
  TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&file);
}
