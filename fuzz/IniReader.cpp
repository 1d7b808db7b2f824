// Fuzz target: the settings store loads any bytes as its INI file, then reads every kind of
// typed value from whatever it found; nothing may crash, hang or allocate without bound.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "foundation/QelIniCtrl.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StringList.h"
#include "platform/vcl/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/shimmer-fuzz-ini-" + std::to_string(getpid()) + ".ini";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    return 0;
  }
  TQelIniCtrl ini(nullptr);
  ini.SetFileName(path);
  try {
    ini.Load();
  } catch (const Exception&) {
    return 0;  // refused with a clear error: fine
  }
  TStringList list;
  TFont font;
  for (const char* section : {"Main", "Window", "Fonts", "Lists"}) {
    ini.ReadString(section, "Name", "");
    ini.ReadInteger(section, "Count", 0);
    ini.ReadBool(section, "On", false);
    ini.ReadDate(section, "Date", 0);
    ini.ReadColor(section, "Color", 0);
    ini.ReadRect(section, "Bounds", TRect{});
    ini.ReadFont(section, "Font", &font);
    ini.ReadStrings(section, "Items", &list);
  }
  return 0;
}
