// UTF-8 decoding and encoding of code points.
#include "platform/base/Utf8.h"

// Converts between UTF-8 bytes and code points. DecodeUtf8 checks one sequence in full and sets
// CodePoint only on success; Utf8ToCodePoints steps through a text with it and replaces what it
// refuses. AppendUtf8 goes the other way and checks nothing, so its caller must pass a valid
// value.
int DecodeUtf8(std::string_view S, std::size_t Pos, char32_t& CodePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(S[i]); };
  const unsigned lead = byte(Pos);
  if (lead < 0x80) {
    CodePoint = lead;
    return 1;
  }
  int length;
  char32_t value;
  char32_t minimum;
  // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (S.size() - Pos < static_cast<std::size_t>(length)) return 0;
  for (int i = 1; i < length; ++i) {
    const unsigned next = byte(Pos + i);
    if ((next & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (next & 0x3F);
  }
  // The lead byte alone does not rule out every bad value: E0 80 80 decodes to 0, below the
  // three-byte minimum of 0x800.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  CodePoint = value;
  return length;
}

void AppendUtf8(String& Out, char32_t CodePoint) {
  if (CodePoint < 0x80) {
    Out += static_cast<char>(CodePoint);
  } else if (CodePoint < 0x800) {
    Out += static_cast<char>(0xC0 | (CodePoint >> 6));
    Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
  } else if (CodePoint < 0x10000) {
    Out += static_cast<char>(0xE0 | (CodePoint >> 12));
    Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (CodePoint >> 18));
    Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
  }
}

std::u32string Utf8ToCodePoints(std::string_view Text, int Count) {
  std::u32string out;
  out.reserve(Text.size());
  std::size_t pos = 0;
  while (pos < Text.size() && (Count < 0 || out.size() < static_cast<std::size_t>(Count))) {
    char32_t c = 0;
    const int length = DecodeUtf8(Text, pos, c);
    if (length > 0) {
      out.push_back(c);
      pos += static_cast<std::size_t>(length);
      continue;
    }
    // A broken lead and the continuation bytes behind it give one mark: E2 82 41 becomes U+FFFD
    // and then A.
    out.push_back(U'\uFFFD');
    ++pos;  // resynchronise after the continuation bytes of the broken sequence
    while (pos < Text.size() && (static_cast<unsigned char>(Text[pos]) & 0xC0) == 0x80) ++pos;
  }
  return out;
}
