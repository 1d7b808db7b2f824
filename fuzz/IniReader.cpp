// Fuzz target: the settings readers. The bytes are parsed as an INI file, as a registry key's
// values file and as a settings XML file; what each reads must survive a write and a second
// read unchanged, and the storage then reads every kind of typed value from the INI file. Nothing may crash, hang or
// allocate without bound.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "foundation/QelIniCtrl.h"
#include "foundation/QelIniStore.h"
#include "foundation/QelRegistryStore.h"
#include "foundation/QelSettingsEncoding.h"
#include "foundation/QelXmlStore.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StringList.h"
#include "platform/vcl/Font.h"

namespace {

bool SameTree(const TQelSettingsTree& A, const TQelSettingsTree& B) {
  if (A.Sections().size() != B.Sections().size()) return false;
  for (std::size_t i = 0; i < A.Sections().size(); ++i) {
    const TQelSettingSection &a = A.Sections()[i], &b = B.Sections()[i];
    if (a.Name != b.Name || a.Entries.size() != b.Entries.size()) return false;
    for (std::size_t j = 0; j < a.Entries.size(); ++j) {
      if (a.Entries[j].Name != b.Entries[j].Name || a.Entries[j].Value.Text != b.Entries[j].Value.Text ||
          a.Entries[j].Value.Kind != b.Entries[j].Value.Kind) {
        return false;
      }
    }
  }
  return true;
}

TQelSettingsTree ParseRegistry(const String& Text) {
  TQelSettingsTreeBuilder builder;
  builder.BeginSection("Key");
  ParseRegistryValues(Text, "fuzz", builder);
  return builder.Take();
}

void ReadEveryType(const TQelIniCtrl& Ini) {
  TStringList list;
  TFont font;
  for (const char* section : {"Main", "Window", "Fonts", "Lists", "Key"}) {
    Ini.ReadString(section, "Name", "");
    Ini.ReadInt64(section, "Count", 0);
    Ini.ReadFloat(section, "Ratio", 0);
    Ini.ReadBool(section, "On", false);
    Ini.ReadDateTime(section, "Date", 0);
    Ini.ReadTime(section, "Time", 0);
    Ini.ReadColor(section, "Color", 0);
    Ini.ReadRect(section, "Bounds", TRect{});
    Ini.ReadBinary(section, "Data", {});
    Ini.ReadFont(section, "Font", &font);
    Ini.ReadStrings(section, "Items", &list);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const String text(reinterpret_cast<const char*>(data), size);
  try {
    const TQelSettingsTree tree = ParseIniText(text, "fuzz");
    String written;
    try {
      written = FormatIniText(tree);
    } catch (const EInvalidArgument&) {
      written.clear();  // a name the writer refuses (a section holding "]"): nothing to compare
    }
    if (!written.empty() && !SameTree(tree, ParseIniText(written, "again"))) std::abort();
  } catch (const EParserError&) {
    // refused with a clear error: fine
  }
  try {
    const TQelSettingsTree tree = ParseRegistry(text);
    if (!SameTree(tree, ParseRegistry(FormatRegistryValues(tree.Sections()[0])))) std::abort();
  } catch (const EParserError&) {
  }
  try {
    const TQelSettingsTree tree = ParseXmlSettingsText(text, "fuzz");
    String written;
    try {
      written = FormatXmlSettingsText(tree);
    } catch (const EInvalidArgument&) {
      written.clear();  // a section name XML cannot carry in an attribute: nothing to compare
    }
    if (!written.empty() && !SameTree(tree, ParseXmlSettingsText(written, "again"))) std::abort();
  } catch (const EParserError&) {
  }
  String plain, again;
  if (TryDecodeSettingText(text, "key", plain) &&
      (!TryDecodeSettingText(EncodeSettingText(plain, "key"), "key", again) || again != plain)) {
    std::abort();
  }

  TQelIniCtrl ini(nullptr);
  try {
    static const String path = "/tmp/shimmer-fuzz-ini-" + std::to_string(::getpid()) + ".ini";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
      if (size > 0) std::fwrite(data, 1, size, f);
      std::fclose(f);
      ini.SetFileName(path);
      ini.Load();
    }
  } catch (const Exception&) {
    return 0;
  }
  ReadEveryType(ini);
  return 0;
}
