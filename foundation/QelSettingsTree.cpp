// Finding, setting and removing values in the settings tree; the names of the value kinds.
#include "foundation/QelSettingsTree.h"

#include <algorithm>
#include <iterator>

#include "platform/base/StrUtils.h"

namespace {
// Searches and changes the tree by walking its lists, comparing names without letter case, while
// the builder uses hash lookups to fill a tree from many lines. Both keep sections and entries in
// order of first appearance. The builder needs BeginSection before the first Add.
const char* const kKindNames[] = {"string", "integer", "float", "bool", "datetime",
                                  "color",  "rect",    "binary", "object"};
}

// The kind's number is the index, so kKindNames must stay in the order of TQelValueKind.
const char* ValueKindName(TQelValueKind Kind) { return kKindNames[Kind]; }

bool ValueKindFromName(const String& Name, TQelValueKind& Kind) {
  for (std::size_t i = 0; i < std::size(kKindNames); ++i) {
    if (Name == kKindNames[i]) {
      Kind = static_cast<TQelValueKind>(i);
      return true;
    }
  }
  return false;
}

// The pointer leads into FSections, so adding or erasing sections can leave it dangling.
const TQelSettingSection* TQelSettingsTree::FindSection(const String& Section) const {
  for (const TQelSettingSection& s : FSections) {
    if (SameText(s.Name, Section)) return &s;
  }
  return nullptr;
}

const TQelSettingValue* TQelSettingsTree::Find(const String& Section, const String& Name) const {
  const TQelSettingSection* s = FindSection(Section);
  if (!s) return nullptr;
  for (const TQelSettingEntry& e : s->Entries) {
    if (SameText(e.Name, Name)) return &e.Value;
  }
  return nullptr;
}

TQelSettingSection& TQelSettingsTree::SectionFor(const String& Section) {
  for (TQelSettingSection& s : FSections) {
    if (SameText(s.Name, Section)) return s;
  }
  FSections.push_back(TQelSettingSection{Section, {}});
  return FSections.back();
}

void TQelSettingsTree::Set(const String& Section, const String& Name, const TQelSettingValue& Value) {
  TQelSettingSection& s = SectionFor(Section);
  for (TQelSettingEntry& e : s.Entries) {
    if (SameText(e.Name, Name)) {
      // Only the value changes; the entry keeps its place and the spelling of its first name.
      e.Value = Value;
      return;
    }
  }
  s.Entries.push_back(TQelSettingEntry{Name, Value});
}

bool TQelSettingsTree::EraseSection(const String& Section) {
  return std::erase_if(FSections, [&](const TQelSettingSection& s) { return SameText(s.Name, Section); }) > 0;
}

bool TQelSettingsTree::Delete(const String& Section, const String& Name) {
  for (TQelSettingSection& s : FSections) {
    if (SameText(s.Name, Section)) {
      return std::erase_if(s.Entries, [&](const TQelSettingEntry& e) { return SameText(e.Name, Name); }) > 0;
    }
  }
  return false;
}

void TQelSettingsTreeBuilder::BeginSection(const String& Section) {
  // The current size is the index a new section will get, so it is taken before the push_back. For
  // a known name emplace changes nothing: after A, B and a, FCurrent is 0 again.
  const auto [it, added] = FSectionIndex.emplace(LowerCase(Section), FTree.Sections().size());
  if (added) FTree.Sections().push_back(TQelSettingSection{Section, {}});
  FCurrent = it->second;
}

bool TQelSettingsTreeBuilder::Add(const String& Name, const TQelSettingValue& Value) {
  // The line break keeps index and name apart: without it, name "2x" in section 1 and name "x" in
  // section 12 would share a key.
  if (!FNames.insert(std::to_string(FCurrent) + "\n" + LowerCase(Name)).second) return false;
  FTree.Sections()[FCurrent].Entries.push_back(TQelSettingEntry{Name, Value});
  return true;
}
