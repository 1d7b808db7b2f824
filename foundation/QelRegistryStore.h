// The registry's stand-in: a per-user tree of keys on disk, one folder per key below
// $XDG_CONFIG_HOME/shimmerkit-registry (or ~/.config/...). A registry path such as
// "Software\Company\Program\" names the program's key; each section is a subkey of it, and a
// subkey's typed values live in its file "values", one line each: kind "name" = "text".
#pragma once

#include "foundation/QelSettingsStore.h"

class TQelRegistryStore : public TQelSettingsStore {
 public:
  // Root: the folder that stands for the user's hive; empty: the per-user default.
  explicit TQelRegistryStore(const String& Root = String());
  void CheckName(const String& Section, const String& Name) const override;
  TQelSettingsTree Load(const String& RegistryPath) const override;
  void Save(const TQelSettingsTree& Tree, const String& RegistryPath) const override;
  // The folder of a key path: each part between backslashes is one folder, with %, /, control
  // characters and a leading dot written as %XX so that any key name makes one folder.
  String KeyFolder(const String& RegistryPath) const;

 private:
  String FRoot;
};

// The text of one key's values file and back; SourceName names the file in errors. Parsed
// values go into the tree's current section.
void ParseRegistryValues(const String& Text, const String& SourceName, TQelSettingsTreeBuilder& Tree);
String FormatRegistryValues(const TQelSettingSection& Section);
// A key name as one folder name, and back (false for a folder name that no key gives).
String EscapeKeyName(const String& Name);
bool TryUnescapeKeyName(const String& Folder, String& Name);
