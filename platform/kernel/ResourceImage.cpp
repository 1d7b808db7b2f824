// Resource ids, the entry table and the choice between the PE and the .res reader.
#include "platform/kernel/ResourceImage.h"

#include <cctype>
#include <cstring>

#include "platform/kernel/ResourceBytes.h"

namespace {

// Turns the bytes of a module file into a table of resource entries and finds entries by type and
// name. The TResourceImage constructor takes over the bytes, picks a reader by how they begin and
// fills the table once; lookups then scan that table. Ids are compared field by field, so both
// ways of making a string id, from plain text and from UTF-16, upper-case ASCII letters first. An
// id spelled in lower case would otherwise miss its entry.
String UpperAscii(String s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// Writes one code point as one to four bytes; 0xE9, for example, becomes C3 A9. It does not check
// for surrogates or values above 0x10FFFF, so the caller must have dealt with them.
void AppendUtf8(String& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// The first bytes of every .res file: an empty record of type 0 and name 0.
constexpr BYTE ResFileSignature[16] = {0, 0, 0, 0, 0x20, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0};

}  // namespace

String ResourceNameFromUtf16(const std::u16string& units) {
  String out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::uint32_t u = units[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
      // extra step of i then skips the second half.
      u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (u >= 0xD800 && u < 0xE000) {
      // A half without its partner has no valid UTF-8 form, so the replacement character stands in
      // for it.
      u = 0xFFFD;
    }
    AppendUtf8(out, u);
  }
  return UpperAscii(out);
}

TResourceId TResourceId::FromOrdinal(WORD ordinal) {
  TResourceId id;
  id.Ordinal = ordinal;
  return id;
}

TResourceId TResourceId::FromText(const String& text) {
  // Six characters are '#' and five digits, enough for 65535 and too few to overflow value. "#0"
  // and "#70000" pass this test but fail the range check below and stay string ids.
  if (text.size() > 1 && text.size() <= 6 && text[0] == '#') {
    std::uint32_t value = 0;
    bool digits = true;
    for (std::size_t i = 1; i < text.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) digits = false;
      else value = value * 10 + std::uint32_t(text[i] - '0');
    }
    if (digits && value >= 1 && value <= 0xFFFF) return FromOrdinal(WORD(value));
  }
  TResourceId id;
  id.Name = UpperAscii(text);
  return id;
}

String TResourceId::Text() const { return Ordinal ? Format("#%d", int(Ordinal)) : Name; }

bool IsPeImage(const std::vector<BYTE>& bytes) {
  return bytes.size() >= 2 && bytes[0] == 'M' && bytes[1] == 'Z';
}

TResourceImage::TResourceImage(std::vector<BYTE> bytes) : FBytes(std::move(bytes)) {
  if (IsPeImage(FBytes)) {
    FEntries = ReadPeResources(FBytes);
  } else if (FBytes.size() >= sizeof ResFileSignature &&
             std::memcmp(FBytes.data(), ResFileSignature, sizeof ResFileSignature) == 0) {
    FEntries = ReadResFileResources(FBytes);
  } else {
    InvalidImage("neither a module image nor a compiled resource file");
  }
}

const TResourceEntry* TResourceImage::Find(const TResourceId& type, const TResourceId& name) const {
  // The result points into FEntries, so it must not outlive the image.
  for (const TResourceEntry& e : FEntries)
    if (e.Type == type && e.Name == name) return &e;
  return nullptr;
}
