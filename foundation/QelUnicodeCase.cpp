// Unicode case conversion of UTF-8 text by the generated case-folding table.
#include "foundation/QelUnicodeCase.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/base/Utf8.h"

namespace {

struct TCaseEntry {
  char32_t Single;
  char32_t Folded;
  std::uint8_t Flags;  // 1 common, 2 simple, 8 Turkic
};

struct TUpperEntry {
  char32_t Folded;
  char32_t Capital;
};

// kCaseTable in code point order of Single, entries of one character in the data's order;
// kUpperTable in order of Folded, made from the common and simple entries only (the Turkic
// ones map capitals to small letters one way: the dotless i keeps its form).
#include "foundation/QelUnicodeCaseTable.inc"

template <typename TConvert>
String ConvertText(const String& S, TConvert convert) {
  String out;
  out.reserve(S.size());
  for (std::size_t pos = 0; pos < S.size();) {
    char32_t c;
    const int length = DecodeUtf8(S, pos, c);
    if (length == 0) {
      out += S[pos++];
      continue;
    }
    AppendUtf8(out, convert(c));
    pos += static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace

char32_t LowerCaseChar(char32_t C) {
  const auto it = std::lower_bound(std::begin(kCaseTable), std::end(kCaseTable), C,
                                   [](const TCaseEntry& e, char32_t c) { return e.Single < c; });
  return it != std::end(kCaseTable) && it->Single == C ? it->Folded : C;
}

char32_t UpperCaseChar(char32_t C) {
  const auto it = std::lower_bound(std::begin(kUpperTable), std::end(kUpperTable), C,
                                   [](const TUpperEntry& e, char32_t c) { return e.Folded < c; });
  return it != std::end(kUpperTable) && it->Folded == C ? it->Capital : C;
}

String LowerCaseUnicode(const String& S) { return ConvertText(S, LowerCaseChar); }
String UpperCaseUnicode(const String& S) { return ConvertText(S, UpperCaseChar); }
