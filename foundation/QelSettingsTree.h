// The settings held in memory: sections of named values, each value a text with the kind of
// value it was written as (stores that keep types, like the registry's, record the kind).
// Section and value names compare without regard to letter case; order is kept.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/Types.h"

enum TQelValueKind : std::uint8_t {
  vkString, vkInteger, vkFloat, vkBool, vkDateTime, vkColor, vkRect, vkBinary, vkObject,
};
// The kind's name in files ("string", "integer", ...), and back; false for an unknown name.
const char* ValueKindName(TQelValueKind Kind);
bool ValueKindFromName(const String& Name, TQelValueKind& Kind);

struct TQelSettingValue {
  TQelValueKind Kind = vkString;
  String Text;
};
struct TQelSettingEntry {
  String Name;
  TQelSettingValue Value;
};
struct TQelSettingSection {
  String Name;
  std::vector<TQelSettingEntry> Entries;
};

class TQelSettingsTree {
 public:
  const std::vector<TQelSettingSection>& Sections() const { return FSections; }
  std::vector<TQelSettingSection>& Sections() { return FSections; }
  const TQelSettingSection* FindSection(const String& Section) const;
  const TQelSettingValue* Find(const String& Section, const String& Name) const;
  // Adds the section when missing and replaces or appends the value.
  void Set(const String& Section, const String& Name, const TQelSettingValue& Value);
  // The section, added at the end when missing.
  TQelSettingSection& SectionFor(const String& Section);
  bool EraseSection(const String& Section);
  bool Delete(const String& Section, const String& Name);
  void Clear() { FSections.clear(); }

 private:
  std::vector<TQelSettingSection> FSections;
};

// Builds a tree from a file's lines in linear time: a repeated section continues the first,
// and of a repeated value the first counts.
class TQelSettingsTreeBuilder {
 public:
  void BeginSection(const String& Section);
  bool InSection() const { return FCurrent != kNone; }
  // Into the current section; false when it held the name already.
  bool Add(const String& Name, const TQelSettingValue& Value);
  TQelSettingsTree Take() { return std::move(FTree); }

 private:
  static constexpr std::size_t kNone = ~std::size_t{0};
  TQelSettingsTree FTree;
  std::unordered_map<String, std::size_t> FSectionIndex;
  std::unordered_set<String> FNames;  // section index, a line break, then the lower-case name
  std::size_t FCurrent = kNone;
};
