// TQelIniCtrl: the settings storage the application object owns: typed values (strings,
// integers, booleans, dates, colours, fonts, rectangles, string lists) under sections, kept in
// memory and loaded from and saved to a UTF-8 INI text file.
#pragma once

#include <utility>
#include <vector>

#include "foundation/QelCustomComponent.h"
#include "platform/base/DateUtils.h"
#include "platform/base/Types.h"
#include "platform/vcl/Colors.h"

class TFont;
class TStrings;

class TQelIniCtrl : public TQelCustomComponent {
  SK_CLASS(TQelIniCtrl, TQelCustomComponent)

 public:
  explicit TQelIniCtrl(TComponent* AOwner);

  const String& FileName() const { return FFileName; }
  void SetFileName(const String& Value) { FFileName = Value; }
  // Replace the values by the file's / write them all; stream errors (EFOpenError,
  // EFCreateError) pass through. Lines that are neither a section, a key=value pair, a
  // comment (; or #) nor blank raise EParserError with the line number.
  void Load();
  void Save() const;
  void Clear();

  // Section and key names compare without regard to letter case. A value that cannot be read
  // as the asked type gives the default.
  bool SectionExists(const String& Section) const;
  bool ValueExists(const String& Section, const String& Ident) const;
  void EraseSection(const String& Section);
  void DeleteKey(const String& Section, const String& Ident);

  String ReadString(const String& Section, const String& Ident, const String& Default) const;
  void WriteString(const String& Section, const String& Ident, const String& Value);
  int ReadInteger(const String& Section, const String& Ident, int Default) const;
  void WriteInteger(const String& Section, const String& Ident, int Value);
  bool ReadBool(const String& Section, const String& Ident, bool Default) const;
  void WriteBool(const String& Section, const String& Ident, bool Value);
  // Dates as yyyy-mm-dd.
  TDateTime ReadDate(const String& Section, const String& Ident, TDateTime Default) const;
  void WriteDate(const String& Section, const String& Ident, TDateTime Value);
  // Colours as $ and eight hex digits.
  TColor ReadColor(const String& Section, const String& Ident, TColor Default) const;
  void WriteColor(const String& Section, const String& Ident, TColor Value);
  // Rectangles as "Left,Top,Right,Bottom".
  TRect ReadRect(const String& Section, const String& Ident, const TRect& Default) const;
  void WriteRect(const String& Section, const String& Ident, const TRect& Value);
  // A font as name, size, colour and style keys under Ident; Font keeps what is missing.
  void ReadFont(const String& Section, const String& Ident, TFont* Font) const;
  void WriteFont(const String& Section, const String& Ident, TFont* Font);
  // A list as Ident.Count and Ident.0, Ident.1, ...; Target is left alone when absent.
  void ReadStrings(const String& Section, const String& Ident, TStrings* Target) const;
  void WriteStrings(const String& Section, const String& Ident, TStrings* Source);

 private:
  using TKeys = std::vector<std::pair<String, String>>;
  struct TSection {
    String Name;
    TKeys Keys;
  };
  const String* Find(const String& Section, const String& Ident) const;
  TSection& SectionFor(const String& Section);

  String FFileName;
  std::vector<TSection> FSections;
};
