// Reading and writing the INI text, and the names it can hold.
#include "foundation/QelIniStore.h"

#include "foundation/QelSafeFile.h"
#include "foundation/QelSettingsText.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StrUtils.h"
#include "platform/base/Streams.h"

namespace {

bool HasControl(const String& s) {
  for (char c : s) {
    // Without the cast, bytes of UTF-8 letters could be negative where char is signed and would
    // count as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

bool HasOuterBlanks(const String& s) { return Trim(s) != s; }

// Does not return, so each test in CheckName can rely on those before it; Name[0] is reached only
// with a non-empty name.
[[noreturn]] void Refuse(const String& Section, const String& Name, const char* Why) {
  throw EInvalidArgument(
      Format("An INI file cannot hold the key \"%s\" in section \"%s\": %s", Name, Section, Why));
}

}  // namespace

void TQelIniStore::CheckName(const String& Section, const String& Name) const {
  if (Section.empty()) Refuse(Section, Name, "the section name is empty");
  if (Section.find(']') != String::npos || HasControl(Section) || HasOuterBlanks(Section)) {
    Refuse(Section, Name, "a section name may hold no ], no line break and no blanks at its ends");
  }
  if (Name.empty()) Refuse(Section, Name, "the key is empty");
  // Such a line would be read back as a comment or, when its value ends in ], as a section
  // heading.
  if (Name[0] == ';' || Name[0] == '#' || Name[0] == '[') {
    Refuse(Section, Name, "a key may not start with ; # or [");
  }
  // The parser splits at the first = and trims the key, so a key "a=b" with value c would come
  // back as key a with value "b=c".
  if (Name.find('=') != String::npos || HasControl(Name) || HasOuterBlanks(Name)) {
    Refuse(Section, Name, "a key may hold no =, no line break and no blanks at its ends");
  }
}

TQelSettingsTree ParseIniText(const String& Source, const String& SourceName) {
  String text = Source;
  // A UTF-8 byte order mark would otherwise stick to the first line and hide its opening bracket.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  TQelSettingsTreeBuilder tree;
  std::size_t pos = 0;
  // With pos equal to the size, one last empty line is read; after it pos lies beyond the size and
  // the loop ends. This also covers a last line without a line break.
  for (int lineNo = 1; pos <= text.size(); ++lineNo) {
    std::size_t end = text.find('\n', pos);
    if (end == String::npos) end = text.size();
    const String line = Trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      tree.BeginSection(line.substr(1, line.size() - 2));
      continue;
    }
    const std::size_t eq = line.find('=');
    // An empty key, or a key before the first section heading, is an error just like a line
    // without =.
    if (eq == String::npos || eq == 0 || !tree.InSection()) {
      throw EParserError(Format("%s(%d): not a section or a key=value line", SourceName, lineNo));
    }
    const String name = TrimRight(line.substr(0, eq));
    String value = TrimLeft(line.substr(eq + 1));
    // Only a complete quoted text is unquoted: older files hold plain values that merely
    // start with a quote, and those read as they are.
    TryUnquoteText(value, value);
    // Of a repeated key the first counts, as it always did.
    tree.Add(name, TQelSettingValue{vkString, value});
  }
  return tree.Take();
}

String FormatIniText(const TQelSettingsTree& Tree) {
  const TQelIniStore store;
  String text;
  for (const TQelSettingSection& s : Tree.Sections()) {
    text += "[" + s.Name + "]\n";
    for (const TQelSettingEntry& e : s.Entries) {
      // Checked again because the tree may have been filled while another store, with other rules
      // for names, was selected.
      store.CheckName(s.Name, e.Name);
      const String& v = e.Value.Text;
      text += e.Name + "=" + (NeedsQuoting(v) ? QuoteText(v) : v) + "\n";
    }
    text += "\n";
  }
  return text;
}

TQelSettingsTree TQelIniStore::Load(const String& FileName) const {
  TFileStream stream(FileName, fmOpenRead);
  String text(static_cast<std::size_t>(stream.Size()), '\0');
  stream.ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
  return ParseIniText(text, FileName);
}

void TQelIniStore::Save(const TQelSettingsTree& Tree, const String& FileName) const {
  // The text is complete before the file is touched, so a refused name leaves the existing file as
  // it was.
  SaveFileAtomically(FileName, FormatIniText(Tree));
}
