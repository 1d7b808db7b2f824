// Fuzz target: text read into string lists (lines, comma text, strict delimited text,
// name=value pairs) and integer conversion. Writing a parsed list back and parsing it again
// must give the same list.
#include <cstdint>
#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/base/StringList.h"
#include "platform/base/Streams.h"
#include "platform/base/StrUtils.h"

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const String text(reinterpret_cast<const char*>(data), size);

  TStringStream stream(text);
  TStringList lines;
  lines.LoadFromStream(&stream);
  TStringList again;
  again.SetText(lines.Text());
  Check(again.Equals(&lines));

  TStringList comma;
  comma.SetCommaText(text);
  again.SetCommaText(comma.CommaText());
  Check(again.Equals(&comma));

  TStringList strict;
  strict.SetDelimiter(';');
  strict.SetQuoteChar('\'');
  strict.SetStrictDelimiter(true);
  strict.SetDelimitedText(text);
  again.SetDelimiter(';');
  again.SetQuoteChar('\'');
  again.SetStrictDelimiter(true);
  again.SetDelimitedText(strict.DelimitedText());
  Check(again.Equals(&strict));

  for (int i = 0; i < lines.Count(); ++i) {
    String name = lines.Names(i);
    if (!name.empty()) Check(lines.IndexOfName(name) <= i);
    std::int64_t value = 0;
    bool parsed = TryStrToInt64(lines.Strings(i), value);
    try {
      Check(StrToInt64(lines.Strings(i)) == value && parsed);
    } catch (const EConvertError&) {
      Check(!parsed);
    }
  }
  lines.SetSorted(true);
  for (int i = 1; i < lines.Count(); ++i) Check(CompareText(lines.Strings(i - 1), lines.Strings(i)) <= 0);
  return 0;
}
