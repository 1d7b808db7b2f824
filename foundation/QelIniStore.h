// The INI file store: [Section] lines and Key=Value lines, UTF-8, comments starting with ; or
// #. Values are written as they are unless they need quotes (QelSettingsText); every value
// reads back as the kind vkString, the typed readers make sense of it.
#pragma once

#include "foundation/QelSettingsStore.h"

class TQelIniStore : public TQelSettingsStore {
 public:
  void CheckName(const String& Section, const String& Name) const override;
  TQelSettingsTree Load(const String& FileName) const override;
  void Save(const TQelSettingsTree& Tree, const String& FileName) const override;
};

// The text of an INI file and back; SourceName names the file in errors.
TQelSettingsTree ParseIniText(const String& Text, const String& SourceName);
String FormatIniText(const TQelSettingsTree& Tree);
