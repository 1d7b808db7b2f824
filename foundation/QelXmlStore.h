// The XML file store, on the library's XML document model:
//   <settings><section name="Main"><value name="Count" kind="integer">-42</value></section></settings>
// A name or a text that XML cannot carry (control characters, malformed UTF-8) is written
// quoted (QelSettingsText) and its value element marked quoted="1".
#pragma once

#include "foundation/QelSettingsStore.h"

class TQelXmlStore : public TQelSettingsStore {
 public:
  void CheckName(const String& Section, const String& Name) const override;
  TQelSettingsTree Load(const String& FileName) const override;
  void Save(const TQelSettingsTree& Tree, const String& FileName) const override;
};

// The text of a settings XML file and back; SourceName names the file in errors.
TQelSettingsTree ParseXmlSettingsText(const String& Text, const String& SourceName);
String FormatXmlSettingsText(const TQelSettingsTree& Tree);
