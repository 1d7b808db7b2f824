// A strict UTF-8 decoder: overlong forms, surrogates and values above U+10FFFF are malformed.
#include "platform/gdi/TextUtf.h"

// Decodes one sequence per pass, checking the whole of it before output, so the count limit is
// tested against code points already written, not bytes read.
std::u32string Utf8ToCodePoints(const String& text, int count) {
  std::u32string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && (count < 0 || out.size() < static_cast<std::size_t>(count))) {
    const unsigned char b = p[i];
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    // Checked before the loop, so a sequence cut off by the end of text is never read past it.
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      ok = (p[i + k] & 0xC0) == 0x80;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(U'\uFFFD');
      // E2 82 41 gives one U+FFFD and then 'A', since the 82 is skipped with its lead byte.
      ++i;  // resynchronise on the next byte
      while (i < n && (p[i] & 0xC0) == 0x80) ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}
