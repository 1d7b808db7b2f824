// TQelIniCtrl's typed readers and writers: each kind of value to its stored text and back,
// fonts and string lists as groups of values, components as their text form.
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "foundation/QelIniCtrl.h"
#include "foundation/QelSettingsValues.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/Component.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormReader.h"
#include "platform/base/FormWriter.h"
#include "platform/base/StrUtils.h"
#include "platform/base/StringList.h"
#include "platform/vcl/Font.h"

namespace {

// The stored text when there is one and it reads as the asked type, else Default.
template <class T, class TryRead>
T ReadAs(const TQelSettingValue* Value, const T& Default, TryRead tryRead) {
  // A failing tryRead may already have written to result, so the failure path returns Default
  // itself.
  T result = Default;
  if (!Value || !tryRead(Value->Text, result)) return Default;
  return result;
}

}  // namespace

String TQelIniCtrl::ReadString(const String& Section, const String& Ident, const String& Default) const {
  // The stored kind is not looked at, so a number written by WriteInteger comes back here as its
  // digits.
  const TQelSettingValue* v = Find(Section, Ident);
  return v ? v->Text : Default;
}
void TQelIniCtrl::WriteString(const String& Section, const String& Ident, const String& Value) {
  Write(Section, Ident, vkString, Value);
}

std::int64_t TQelIniCtrl::ReadInt64(const String& Section, const String& Ident, std::int64_t Default) const {
  return ReadAs(Find(Section, Ident), Default, TryTextToInt64);
}
void TQelIniCtrl::WriteInt64(const String& Section, const String& Ident, std::int64_t Value) {
  Write(Section, Ident, vkInteger, std::to_string(Value));
}

int TQelIniCtrl::ReadInteger(const String& Section, const String& Ident, int Default) const {
  // Read in 64 bits first, so that a stored 3000000000 is seen to be out of range and gives
  // Default instead of a truncated number.
  const std::int64_t v = ReadInt64(Section, Ident, Default);
  return v < INT32_MIN || v > INT32_MAX ? Default : static_cast<int>(v);
}
void TQelIniCtrl::WriteInteger(const String& Section, const String& Ident, int Value) {
  WriteInt64(Section, Ident, Value);
}

double TQelIniCtrl::ReadFloat(const String& Section, const String& Ident, double Default) const {
  return ReadAs(Find(Section, Ident), Default, TryTextToFloat);
}
void TQelIniCtrl::WriteFloat(const String& Section, const String& Ident, double Value) {
  Write(Section, Ident, vkFloat, FloatToSettingText(Value));
}

bool TQelIniCtrl::ReadBool(const String& Section, const String& Ident, bool Default) const {
  return ReadAs(Find(Section, Ident), Default, TryTextToBool);
}
void TQelIniCtrl::WriteBool(const String& Section, const String& Ident, bool Value) {
  Write(Section, Ident, vkBool, Value ? "1" : "0");
}

TDateTime TQelIniCtrl::ReadDateTime(const String& Section, const String& Ident, TDateTime Default) const {
  return ReadAs(Find(Section, Ident), Default, TryTextToDateTime);
}
void TQelIniCtrl::WriteDateTime(const String& Section, const String& Ident, TDateTime Value) {
  Write(Section, Ident, vkDateTime, DateTimeToSettingText(Value));
}

TDateTime TQelIniCtrl::ReadDate(const String& Section, const String& Ident, TDateTime Default) const {
  TDateTime v = 0;
  // Default is returned as passed in; only a stored value has its time cut off.
  if (!TryTextToDateTime(ReadString(Section, Ident, String()), v)) return Default;
  // The whole part of a TDateTime is the day: 45000.75 gives 45000.
  return std::trunc(v);
}
void TQelIniCtrl::WriteDate(const String& Section, const String& Ident, TDateTime Value) {
  // Dates, times and both share the kind vkDateTime; only the text differs.
  Write(Section, Ident, vkDateTime, DateToSettingText(Value));
}

TDateTime TQelIniCtrl::ReadTime(const String& Section, const String& Ident, TDateTime Default) const {
  TDateTime v = 0;
  if (!TryTextToDateTime(ReadString(Section, Ident, String()), v)) return Default;
  // The fraction takes the sign of the day, so for a date before day zero it is negative: -1.25
  // leaves -0.25, and fabs turns that into 0.25, which is 06:00.
  return std::fabs(v - std::trunc(v));
}
void TQelIniCtrl::WriteTime(const String& Section, const String& Ident, TDateTime Value) {
  Write(Section, Ident, vkDateTime, TimeToSettingText(Value));
}

TColor TQelIniCtrl::ReadColor(const String& Section, const String& Ident, TColor Default) const {
  return ReadAs(Find(Section, Ident), Default, TryTextToColor);
}
void TQelIniCtrl::WriteColor(const String& Section, const String& Ident, TColor Value) {
  Write(Section, Ident, vkColor, ColorToSettingText(Value));
}

TRect TQelIniCtrl::ReadRect(const String& Section, const String& Ident, const TRect& Default) const {
  return ReadAs(Find(Section, Ident), Default, TryTextToRect);
}
void TQelIniCtrl::WriteRect(const String& Section, const String& Ident, const TRect& Value) {
  Write(Section, Ident, vkRect, RectToSettingText(Value));
}

std::vector<std::uint8_t> TQelIniCtrl::ReadBinary(const String& Section, const String& Ident,
                                                  const std::vector<std::uint8_t>& Default) const {
  return ReadAs(Find(Section, Ident), Default, TryTextToBinary);
}
void TQelIniCtrl::WriteBinary(const String& Section, const String& Ident, const std::vector<std::uint8_t>& Value) {
  Write(Section, Ident, vkBinary, BinaryToSettingText(Value));
}

void TQelIniCtrl::ReadFont(const String& Section, const String& Ident, TFont* Font) const {
  if (!Font) return;
  // The font's present setting is passed as the default each time, so every part falls back on its
  // own: a bad size does not stop the colour from being read.
  Font->SetName(ReadString(Section, Ident + ".Name", Font->Name()));
  Font->SetSize(ReadInteger(Section, Ident + ".Size", Font->Size()));
  Font->SetColor(ReadColor(Section, Ident + ".Color", Font->Color()));
  // The mask keeps the lowest four bits, so a stored number with other bits set cannot put them
  // into the style set: 21 (binary 10101) becomes 5.
  Font->SetStyle(TFontStyles::FromMask(static_cast<std::uint64_t>(
                     ReadInteger(Section, Ident + ".Style", static_cast<int>(Font->Style().Mask()))) & 0xF));
}
void TQelIniCtrl::WriteFont(const String& Section, const String& Ident, TFont* Font) {
  if (!Font) return;
  // One Apply for the four values checks all names before any is set and notifies once, where four
  // Write calls would notify four times.
  Apply(Section, {{Ident + ".Name", {vkString, Font->Name()}},
                  {Ident + ".Size", {vkInteger, std::to_string(Font->Size())}},
                  {Ident + ".Color", {vkColor, ColorToSettingText(Font->Color())}},
                  {Ident + ".Style", {vkInteger, std::to_string(Font->Style().Mask())}}});
}

void TQelIniCtrl::ReadStrings(const String& Section, const String& Ident, TStrings* Target) const {
  // The test for Count also ensures that the section exists, which is why the pointer found below
  // is used without a null check.
  if (!Target || !ValueExists(Section, Ident + ".Count")) return;
  // Every stored item needs a value of its own, so a count beyond the section's values comes
  // from a damaged or hostile file and would only allocate empty entries.
  const TQelSettingSection* section = FTree.FindSection(Section);
  // The count is clamped to between 0 and the number of entries: -3 becomes 0, and 1000000 in a
  // section of 12 entries becomes 12. The Count entry is itself among those 12, so the limit is an
  // upper bound and not the exact number of items.
  const int count = static_cast<int>(std::min<std::int64_t>(
      std::max<std::int64_t>(0, ReadInteger(Section, Ident + ".Count", 0)),
      static_cast<std::int64_t>(section->Entries.size())));
  // The section's values by lower-case name, found in one pass: a lookup per item would scan
  // the section again for each. Of a repeated name the first counts, as in Find.
  std::unordered_map<String, const String*> byName;
  for (const TQelSettingEntry& e : section->Entries) byName.emplace(LowerCase(e.Name), &e.Value.Text);
  TStringList items;
  for (int i = 0; i < count; ++i) {
    // Both sides are lower-cased, since names compare without regard to letter case and the map
    // compares exactly.
    auto it = byName.find(LowerCase(Ident + "." + std::to_string(i)));
    // A missing number gives an empty item, so later items keep their index: with Count 3 and only
    // .0 and .2 stored, item 1 is empty and .2 is still item 2.
    items.Add(it != byName.end() ? *it->second : String());
  }
  // Target changes only here, in one step, once the whole list has been built.
  Target->Assign(&items);
}
void TQelIniCtrl::WriteStrings(const String& Section, const String& Ident, TStrings* Source) {
  if (!Source) return;
  std::vector<TQelSettingEntry> values{{Ident + ".Count", {vkInteger, std::to_string(Source->Count())}}};
  for (int i = 0; i < Source->Count(); ++i) values.push_back({Ident + "." + std::to_string(i), {vkString, Source->Get(i)}});
  // Items of a longer list written before would otherwise come back with a larger count.
  std::vector<String> stale;
  // Starts at the first number the new list does not use and stops at the first one not stored:
  // writing 2 items over 5 collects .2, .3 and .4.
  for (int i = Source->Count(); ValueExists(Section, Ident + "." + std::to_string(i)); ++i) {
    stale.push_back(Ident + "." + std::to_string(i));
  }
  // Setting and removing in one call gives a single notification. The two lists cannot overlap,
  // because the stale numbers start where the new items end.
  Apply(Section, values, stale);
}

bool TQelIniCtrl::ReadObject(const String& Section, const String& Ident, TComponent* Target) const {
  const TQelSettingValue* v = Find(Section, Ident);
  // These cases end before any text is parsed, so a missing value or an unregistered class leaves
  // Target untouched.
  if (!Target || !v || !GetClass(Target->ClassName())) return false;
  try {
    // A trial on a throwaway instance: a failed read would leave Target half changed.
    std::unique_ptr<TComponent> trial(CreateComponentFromText(v->Text, nullptr));
    // The classes must match exactly; text describing a descendant or an ancestor of Target's
    // class is refused.
    if (!trial || trial->ClassType() != Target->ClassType()) return false;
    // The same text has just been read in full by an instance of the same class, so a malformed
    // value has already been caught before this point.
    ReadComponentFromText(v->Text, Target);
  } catch (const Exception&) {
    // Library exceptions become a plain false, so callers need no handler for an unreadable value;
    // exceptions of other types still pass through.
    return false;
  }
  return true;
}
void TQelIniCtrl::WriteObject(const String& Section, const String& Ident, TComponent* Source) {
  if (!Source) return;
  // The whole component becomes one value, so it is replaced or deleted as a unit, unlike a font
  // or a list.
  Write(Section, Ident, vkObject, WriteComponentToText(Source));
}
