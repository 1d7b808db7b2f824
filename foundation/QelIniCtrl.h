// TQelIniCtrl: the settings storage the application object owns: typed values under sections,
// kept in memory and loaded from and saved to one of the stores (an INI file, the registry's
// stand-in, an XML file), optionally with every stored value encoded by a key of the program's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/QelCustomComponent.h"
#include "foundation/QelSettingsTree.h"
#include "platform/base/DateUtils.h"
#include "platform/base/Types.h"
#include "platform/vcl/Colors.h"

class TFont;
class TStrings;
class TQelSettingsStore;

enum TQelStorageKind : std::uint8_t { skIniFile, skRegistry, skXmlFile };

class TQelIniCtrl : public TQelCustomComponent {
  SK_CLASS(TQelIniCtrl, TQelCustomComponent)

 public:
  explicit TQelIniCtrl(TComponent* AOwner);
  ~TQelIniCtrl() override;

  // Where Load and Save go: the INI or XML file FileName, or the registry key RegistryPath
  // (empty: the application object's GetDefaultRegPath). The values in memory stay when these
  // change.
  TQelStorageKind StorageKind() const { return FStorageKind; }
  void SetStorageKind(TQelStorageKind Value);
  const String& FileName() const { return FFileName; }
  void SetFileName(const String& Value) { FFileName = Value; }
  const String& RegistryPath() const { return FRegistryPath; }
  void SetRegistryPath(const String& Value) { FRegistryPath = Value; }
  // The folder standing for the user's registry hive; empty: the per-user default.
  void SetRegistryRoot(const String& Value);
  // Non-empty: stored values are encoded with this key (hides them from casual reading; no
  // protection). Values stored plainly still read.
  const String& EncodingKey() const { return FEncodingKey; }
  void SetEncodingKey(const String& Value) { FEncodingKey = Value; }

  // Replace the values by the store's / write them all. A store that is missing raises
  // EFOpenError, a damaged one EParserError naming its line; the values then stay as they
  // were. Saving writes a new file and renames it over the old one (EFCreateError on failure).
  void Load();
  void Save() const;
  void Clear();

  // Names compare without regard to letter case. Every writer refuses, with EInvalidArgument
  // and before anything changes, a name the store cannot hold; every reader gives the default
  // for a value that is missing or cannot be read as the asked type.
  bool SectionExists(const String& Section) const;
  bool ValueExists(const String& Section, const String& Ident) const;
  void EraseSection(const String& Section);
  void DeleteKey(const String& Section, const String& Ident);

  String ReadString(const String& Section, const String& Ident, const String& Default) const;
  void WriteString(const String& Section, const String& Ident, const String& Value);
  int ReadInteger(const String& Section, const String& Ident, int Default) const;
  void WriteInteger(const String& Section, const String& Ident, int Value);
  std::int64_t ReadInt64(const String& Section, const String& Ident, std::int64_t Default) const;
  void WriteInt64(const String& Section, const String& Ident, std::int64_t Value);
  double ReadFloat(const String& Section, const String& Ident, double Default) const;
  void WriteFloat(const String& Section, const String& Ident, double Value);
  bool ReadBool(const String& Section, const String& Ident, bool Default) const;
  void WriteBool(const String& Section, const String& Ident, bool Value);
  // Dates, times and both, to the millisecond; a date reader drops a stored time and a time
  // reader a stored date.
  TDateTime ReadDate(const String& Section, const String& Ident, TDateTime Default) const;
  void WriteDate(const String& Section, const String& Ident, TDateTime Value);
  TDateTime ReadTime(const String& Section, const String& Ident, TDateTime Default) const;
  void WriteTime(const String& Section, const String& Ident, TDateTime Value);
  TDateTime ReadDateTime(const String& Section, const String& Ident, TDateTime Default) const;
  void WriteDateTime(const String& Section, const String& Ident, TDateTime Value);
  TColor ReadColor(const String& Section, const String& Ident, TColor Default) const;
  void WriteColor(const String& Section, const String& Ident, TColor Value);
  TRect ReadRect(const String& Section, const String& Ident, const TRect& Default) const;
  void WriteRect(const String& Section, const String& Ident, const TRect& Value);
  std::vector<std::uint8_t> ReadBinary(const String& Section, const String& Ident,
                                       const std::vector<std::uint8_t>& Default) const;
  void WriteBinary(const String& Section, const String& Ident, const std::vector<std::uint8_t>& Value);
  // A font as name, size, colour and style values Ident.Name ... under Ident; Font keeps
  // what is missing or unreadable.
  void ReadFont(const String& Section, const String& Ident, TFont* Font) const;
  void WriteFont(const String& Section, const String& Ident, TFont* Font);
  // A list as Ident.Count and Ident.0, Ident.1, ...; Target is left alone when absent.
  void ReadStrings(const String& Section, const String& Ident, TStrings* Target) const;
  void WriteStrings(const String& Section, const String& Ident, TStrings* Source);
  // A component's published properties as its text form. Reading needs the component's class
  // registered (RegisterClass): the text is tried on a new instance first, so an unreadable
  // value leaves Target as it was; the result tells whether Target was read.
  bool ReadObject(const String& Section, const String& Ident, TComponent* Target) const;
  void WriteObject(const String& Section, const String& Ident, TComponent* Source);

 private:
  const TQelSettingValue* Find(const String& Section, const String& Ident) const;
  // Checks every name first, then sets them all and erases Remove, then notifies once.
  void Apply(const String& Section, const std::vector<TQelSettingEntry>& Values,
             const std::vector<String>& Remove = {});
  void Write(const String& Section, const String& Ident, TQelValueKind Kind, const String& Text);
  const TQelSettingsStore& Store() const;
  String Location() const;

  TQelStorageKind FStorageKind = skIniFile;
  String FFileName;
  String FRegistryPath;
  String FEncodingKey;
  String FRegistryRoot;
  std::unique_ptr<TQelSettingsStore> FStore;
  TQelSettingsTree FTree;
};
