// The registry stand-in's folders, the values files and their parsing.
#include "foundation/QelRegistryStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_set>

#include "foundation/QelSafeFile.h"
#include "foundation/QelSettingsText.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StrUtils.h"

namespace fs = std::filesystem;

namespace {

const char kValuesFile[] = "values";
const char kHeader[] = "; Shimmerkit settings key: kind \"name\" = \"text\"\n";

// An empty result is not an error yet; KeyFolder raises it when a path is first needed.
String DefaultRoot() {
  if (const char* v = std::getenv("XDG_CONFIG_HOME"); v && *v == '/') return String(v) + "/shimmerkit-registry";
  if (const char* home = std::getenv("HOME"); home && *home == '/') return String(home) + "/.config/shimmerkit-registry";
  return String();
}

// symlink_status looks at the entry itself, so a link to a folder gives false, as does a missing
// or unreadable entry.
bool IsRealFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(fs::symlink_status(p, ec));
}

[[noreturn]] void ParseError(const String& SourceName, int Line, const char* What) {
  throw EParserError(Format("%s(%d): %s", SourceName, Line, What));
}

// The real folders (no links) inside Key, in name order.
std::vector<fs::path> Subfolders(const fs::path& Key) {
  std::error_code ec;
  std::vector<fs::path> folders;
  // A failed increment also ends the loop, so ec has to be tested afterwards; otherwise a partly
  // read folder would pass for a complete list.
  for (fs::directory_iterator it(Key, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsRealFolder(it->path())) folders.push_back(it->path());
  }
  if (ec) throw EFOpenError(Format("Cannot read the registry folder \"%s\": %s", Key.string(), ec.message()));
  // Directory order is unspecified; sorting gives the sections the same order on every load.
  std::sort(folders.begin(), folders.end());
  return folders;
}

String ReadFile(const fs::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) throw EFOpenError(Format("Cannot open file \"%s\"", Path.string()));
  return String(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// ".a/b%" becomes "%2Ea%2Fb%25". Escaping the leading dot keeps "." and ".." from acting as path
// steps, and escaping the percent sign itself is what makes the result reversible.
String EscapeKeyName(const String& Name) {
  static const char kHex[] = "0123456789ABCDEF";
  String out;
  for (std::size_t i = 0; i < Name.size(); ++i) {
    const auto c = static_cast<unsigned char>(Name[i]);
    if (c == '%' || c == '/' || c < 0x20 || c == 0x7F || (i == 0 && c == '.')) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool TryUnescapeKeyName(const String& Folder, String& Name) {
  String out;
  for (std::size_t i = 0; i < Folder.size(); ++i) {
    if (Folder[i] != '%') {
      out += Folder[i];
      continue;
    }
    // Both hex digits must lie inside the name: in "ab%4" the sign is at 2 and 2 + 2 reaches the
    // size 4, so the name is refused.
    if (i + 2 >= Folder.size() || !std::isxdigit(static_cast<unsigned char>(Folder[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(Folder[i + 2]))) {
      return false;
    }
    out += static_cast<char>(std::stoi(Folder.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  // Escaping the result again must give the same folder name, so each key has exactly one folder.
  // "%41" decodes to "A", which escapes to plain "A", and is refused; so is lower-case "%2f". Name
  // is left untouched on failure.
  if (out.empty() || EscapeKeyName(out) != Folder) return false;
  Name = std::move(out);
  return true;
}

TQelRegistryStore::TQelRegistryStore(const String& Root) : FRoot(Root.empty() ? DefaultRoot() : Root) {}

// The tests run in order and the first that fails supplies the reason. A backslash is refused in a
// section because it separates the keys of a registry path.
void TQelRegistryStore::CheckName(const String& Section, const String& Name) const {
  const char* why = Section.empty()                         ? "the section name is empty"
                    : Section.find('\\') != String::npos    ? "a section name may not hold a backslash"
                    : Name.empty()                          ? "the value name is empty"
                                                            : nullptr;
  if (why) {
    throw EInvalidArgument(
        Format("The registry cannot hold the value \"%s\" in section \"%s\": %s", Name, Section, why));
  }
}

// Empty parts are skipped, so leading, doubled and trailing backslashes make no difference:
// "Software\Tool\" gives the root plus "/Software/Tool". An empty path gives the root itself.
String TQelRegistryStore::KeyFolder(const String& RegistryPath) const {
  if (FRoot.empty()) throw EFOpenError("There is no folder for the registry: neither XDG_CONFIG_HOME nor HOME is set");
  String folder = FRoot;
  std::size_t start = 0;
  while (start <= RegistryPath.size()) {
    std::size_t end = RegistryPath.find('\\', start);
    if (end == String::npos) end = RegistryPath.size();
    if (end > start) {
      folder += '/';
      folder += EscapeKeyName(RegistryPath.substr(start, end - start));
    }
    start = end + 1;
  }
  return folder;
}

// Reads lines such as: string "Font" = "Arial". The position moves through the line from part to
// part, and the first malformed line throws, with the values before it already added to Tree.
void ParseRegistryValues(const String& Text, const String& SourceName, TQelSettingsTreeBuilder& Tree) {
  std::size_t pos = 0;
  for (int lineNo = 1; pos < Text.size(); ++lineNo) {
    std::size_t end = Text.find('\n', pos);
    if (end == String::npos) end = Text.size();
    const String line = Text.substr(pos, end - pos);
    pos = end + 1;
    // This also skips the header line that FormatRegistryValues writes.
    if (line.empty() || line[0] == ';') continue;
    const std::size_t space = line.find(' ');
    TQelSettingValue value;
    if (space == String::npos || !ValueKindFromName(line.substr(0, space), value.Kind)) {
      ParseError(SourceName, lineNo, "a value line starts with its kind (string, integer, ...)");
    }
    std::size_t at = space + 1;
    String name;
    if (!ReadQuotedText(line, at, name) || name.empty()) ParseError(SourceName, lineNo, "no quoted value name");
    if (line.compare(at, 3, " = ") != 0) ParseError(SourceName, lineNo, "no \" = \" after the name");
    at += 3;
    // Anything after the closing quote is an error, even a space.
    if (!ReadQuotedText(line, at, value.Text) || at != line.size()) {
      ParseError(SourceName, lineNo, "no quoted text to the end of the line");
    }
    Tree.Add(name, value);  // of a repeated name the first counts
  }
}

// The parser cuts the text at each newline before it looks at quotes, so every entry has to stay
// on one line, and the separators here must match the ones it tests for.
String FormatRegistryValues(const TQelSettingSection& Section) {
  String text = kHeader;
  for (const TQelSettingEntry& e : Section.Entries) {
    text += String(ValueKindName(e.Value.Kind)) + " " + QuoteText(e.Name) + " = " + QuoteText(e.Value.Text) + "\n";
  }
  return text;
}

// A key that is missing raises an error rather than giving an empty tree. One bad values file ends
// the whole load, since nothing is caught here.
TQelSettingsTree TQelRegistryStore::Load(const String& RegistryPath) const {
  const fs::path key = KeyFolder(RegistryPath);
  if (!IsRealFolder(key)) throw EFOpenError(Format("The registry key \"%s\" does not exist", RegistryPath));
  TQelSettingsTreeBuilder tree;
  std::error_code ec;
  for (const fs::path& subkey : Subfolders(key)) {
    String section;
    // Folders without values, or with names this store never makes, are not its sections.
    if (!fs::is_regular_file(subkey / kValuesFile, ec) || !TryUnescapeKeyName(subkey.filename().string(), section)) {
      continue;
    }
    // The section must be opened before parsing, because the parser only adds values and never
    // starts a section.
    tree.BeginSection(section);
    const fs::path file = subkey / kValuesFile;
    ParseRegistryValues(ReadFile(file), file.string(), tree);
  }
  return tree.Take();
}

// Runs in three steps: check the names, write the sections, remove the erased ones. Each file is
// replaced whole, but the set is not: a failure midway leaves the earlier sections saved and the
// erased ones still present.
void TQelRegistryStore::Save(const TQelSettingsTree& Tree, const String& RegistryPath) const {
  const fs::path key = KeyFolder(RegistryPath);
  // All names are checked before the disk is touched, so a bad one changes nothing.
  for (const TQelSettingSection& s : Tree.Sections()) {
    for (const TQelSettingEntry& e : s.Entries) CheckName(s.Name, e.Name);
  }
  std::error_code ec;
  // The error code is not read; the folder test that follows decides, and it also refuses a link
  // at the key's own place.
  fs::create_directories(key, ec);
  if (!IsRealFolder(key)) throw EFCreateError(Format("Cannot make the registry key \"%s\"", RegistryPath));
  for (const TQelSettingSection& s : Tree.Sections()) {
    const fs::path subkey = key / EscapeKeyName(s.Name);
    fs::create_directory(subkey, ec);
    // A link planted in place of a subkey would carry the values elsewhere.
    if (!IsRealFolder(subkey)) throw EFCreateError(Format("Cannot make the registry key \"%s\"", subkey.string()));
    SaveFileAtomically((subkey / kValuesFile).string(), FormatRegistryValues(s));
  }
  // Sections erased since the load: their subkeys go, unless something else lives in them.
  std::unordered_set<String> kept;
  // Escaped names are kept because they are compared with folder names on disk.
  for (const TQelSettingSection& s : Tree.Sections()) kept.insert(EscapeKeyName(s.Name));
  for (const fs::path& subkey : Subfolders(key)) {
    if (kept.count(subkey.filename().string())) continue;
    // Only a subkey that had a values file is removed. Removing a folder that is not empty fails
    // and the error is ignored, which is what lets nested keys survive.
    if (fs::remove(subkey / kValuesFile, ec)) fs::remove(subkey, ec);
  }
}
