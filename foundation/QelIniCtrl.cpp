// TQelIniCtrl: the value table, the typed readers and writers, and the INI text format.
#include "foundation/QelIniCtrl.h"

#include <algorithm>

#include "foundation/QelTextToRect.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StrUtils.h"
#include "platform/base/StringList.h"
#include "platform/base/Streams.h"
#include "platform/vcl/Font.h"

SK_CLASS_IMPL(TQelIniCtrl)

TQelIniCtrl::TQelIniCtrl(TComponent* AOwner) : TQelCustomComponent(AOwner) {}

void TQelIniCtrl::Clear() { FSections.clear(); }

const String* TQelIniCtrl::Find(const String& Section, const String& Ident) const {
  for (const TSection& s : FSections) {
    if (!SameText(s.Name, Section)) continue;
    for (const auto& [key, value] : s.Keys) {
      if (SameText(key, Ident)) return &value;
    }
  }
  return nullptr;
}

TQelIniCtrl::TSection& TQelIniCtrl::SectionFor(const String& Section) {
  for (TSection& s : FSections) {
    if (SameText(s.Name, Section)) return s;
  }
  FSections.push_back(TSection{Section, {}});
  return FSections.back();
}

bool TQelIniCtrl::SectionExists(const String& Section) const {
  return std::any_of(FSections.begin(), FSections.end(), [&](const TSection& s) { return SameText(s.Name, Section); });
}

bool TQelIniCtrl::ValueExists(const String& Section, const String& Ident) const { return Find(Section, Ident); }

void TQelIniCtrl::EraseSection(const String& Section) {
  std::erase_if(FSections, [&](const TSection& s) { return SameText(s.Name, Section); });
}

void TQelIniCtrl::DeleteKey(const String& Section, const String& Ident) {
  for (TSection& s : FSections) {
    if (SameText(s.Name, Section)) std::erase_if(s.Keys, [&](const auto& kv) { return SameText(kv.first, Ident); });
  }
}

String TQelIniCtrl::ReadString(const String& Section, const String& Ident, const String& Default) const {
  const String* v = Find(Section, Ident);
  return v ? *v : Default;
}

void TQelIniCtrl::WriteString(const String& Section, const String& Ident, const String& Value) {
  // Line breaks would split the entry in the file.
  if (Ident.empty() || Ident.find_first_of("=\r\n[") != String::npos || Value.find_first_of("\r\n") != String::npos ||
      Section.find_first_of("]\r\n") != String::npos) {
    throw EInvalidArgument("Cannot store the setting \"" + Section + "/" + Ident + "\" in an INI file");
  }
  TKeys& keys = SectionFor(Section).Keys;
  for (auto& [key, value] : keys) {
    if (SameText(key, Ident)) {
      value = Value;
      DoChange();
      return;
    }
  }
  keys.emplace_back(Ident, Value);
  DoChange();
}

int TQelIniCtrl::ReadInteger(const String& Section, const String& Ident, int Default) const {
  return StrToIntDef(Trim(ReadString(Section, Ident, String())), Default);
}
void TQelIniCtrl::WriteInteger(const String& Section, const String& Ident, int Value) {
  WriteString(Section, Ident, std::to_string(Value));
}

bool TQelIniCtrl::ReadBool(const String& Section, const String& Ident, bool Default) const {
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}
void TQelIniCtrl::WriteBool(const String& Section, const String& Ident, bool Value) {
  WriteInteger(Section, Ident, Value ? 1 : 0);
}

TDateTime TQelIniCtrl::ReadDate(const String& Section, const String& Ident, TDateTime Default) const {
  const String text = Trim(ReadString(Section, Ident, String()));
  int y = 0, m = 0, d = 0;
  TDateTime result = Default;
  if (text.size() == 10 && text[4] == '-' && text[7] == '-' && TryStrToInt(text.substr(0, 4), y) &&
      TryStrToInt(text.substr(5, 2), m) && TryStrToInt(text.substr(8, 2), d) && TryEncodeDate(y, m, d, result)) {
    return result;
  }
  return Default;
}
void TQelIniCtrl::WriteDate(const String& Section, const String& Ident, TDateTime Value) {
  WriteString(Section, Ident, FormatDateTime("yyyy-mm-dd", Value));
}

TColor TQelIniCtrl::ReadColor(const String& Section, const String& Ident, TColor Default) const {
  std::int64_t v = 0;
  const String text = Trim(ReadString(Section, Ident, String()));
  if (text.size() < 2 || text[0] != '$' || !TryStrToInt64(text, v) || v < INT32_MIN || v > UINT32_MAX) return Default;
  return static_cast<TColor>(static_cast<std::uint32_t>(v));
}
void TQelIniCtrl::WriteColor(const String& Section, const String& Ident, TColor Value) {
  WriteString(Section, Ident, Format("$%.8x", static_cast<std::uint32_t>(Value)));
}

TRect TQelIniCtrl::ReadRect(const String& Section, const String& Ident, const TRect& Default) const {
  const String* v = Find(Section, Ident);
  return v ? TextToRect(*v) : Default;
}
void TQelIniCtrl::WriteRect(const String& Section, const String& Ident, const TRect& Value) {
  WriteString(Section, Ident, Format("%d,%d,%d,%d", Value.Left, Value.Top, Value.Right, Value.Bottom));
}

void TQelIniCtrl::ReadFont(const String& Section, const String& Ident, TFont* Font) const {
  if (!Font) return;
  Font->SetName(ReadString(Section, Ident + ".Name", Font->Name()));
  Font->SetSize(ReadInteger(Section, Ident + ".Size", Font->Size()));
  Font->SetColor(ReadColor(Section, Ident + ".Color", Font->Color()));
  Font->SetStyle(TFontStyles::FromMask(static_cast<std::uint64_t>(
                     ReadInteger(Section, Ident + ".Style", static_cast<int>(Font->Style().Mask()))) & 0xF));
}
void TQelIniCtrl::WriteFont(const String& Section, const String& Ident, TFont* Font) {
  if (!Font) return;
  BeginUpdate();
  WriteString(Section, Ident + ".Name", Font->Name());
  WriteInteger(Section, Ident + ".Size", Font->Size());
  WriteColor(Section, Ident + ".Color", Font->Color());
  WriteInteger(Section, Ident + ".Style", static_cast<int>(Font->Style().Mask()));
  EndUpdate(true);
}

void TQelIniCtrl::ReadStrings(const String& Section, const String& Ident, TStrings* Target) const {
  if (!Target || !ValueExists(Section, Ident + ".Count")) return;
  const int count = std::max(0, ReadInteger(Section, Ident + ".Count", 0));
  Target->Clear();
  for (int i = 0; i < count; ++i) Target->Add(ReadString(Section, Ident + "." + std::to_string(i), String()));
}
void TQelIniCtrl::WriteStrings(const String& Section, const String& Ident, TStrings* Source) {
  if (!Source) return;
  BeginUpdate();
  WriteInteger(Section, Ident + ".Count", Source->Count());
  for (int i = 0; i < Source->Count(); ++i) WriteString(Section, Ident + "." + std::to_string(i), Source->Get(i));
  EndUpdate(true);
}

void TQelIniCtrl::Load() {
  TFileStream stream(FFileName, fmOpenRead);
  String text(static_cast<std::size_t>(stream.Size()), '\0');
  stream.ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<TSection> sections;
  std::size_t pos = 0;
  for (int lineNo = 1; pos <= text.size(); ++lineNo) {
    std::size_t end = text.find('\n', pos);
    if (end == String::npos) end = text.size();
    const String line = Trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      sections.push_back(TSection{line.substr(1, line.size() - 2), {}});
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == String::npos || eq == 0 || sections.empty()) {
      throw EParserError(Format("%s(%d): not a section or a key=value line", FFileName, lineNo));
    }
    sections.back().Keys.emplace_back(TrimRight(line.substr(0, eq)), TrimLeft(line.substr(eq + 1)));
  }
  FSections = std::move(sections);
  DoChange();
}

void TQelIniCtrl::Save() const {
  String text;
  for (const TSection& s : FSections) {
    text += "[" + s.Name + "]\n";
    for (const auto& [key, value] : s.Keys) text += key + "=" + value + "\n";
    text += "\n";
  }
  TFileStream stream(FFileName, fmCreate);
  stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}
