// Reading the program's settings once.
#include "ShowcaseSettings.h"

#include <cstdlib>
#include <filesystem>

#include "foundation/QelIniCtrl.h"

namespace {

String SettingsFile() {
  if (const char* path = std::getenv("SHIMMER_SHOWCASE_INI")) return path;
  std::filesystem::path base;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    base = config;
  } else if (const char* home = std::getenv("HOME")) {
    base = std::filesystem::path(home) / ".config";
  } else {
    return String();
  }
  return (base / "shimmerkit" / "showcase.ini").string();
}

TShowcaseSettings Load() {
  TShowcaseSettings s;
  const String file = SettingsFile();
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return s;
  TQelIniCtrl ini(nullptr);
  ini.SetFileName(file);
  s.OrderUrl = ini.ReadString("Showcase", "OrderUrl", s.OrderUrl);
  s.WebAddress = ini.ReadString("Showcase", "WebAddress", s.WebAddress);
  s.Notice1 = ini.ReadString("Showcase", "Notice1", s.Notice1);
  s.Notice2 = ini.ReadString("Showcase", "Notice2", s.Notice2);
  s.Notice3 = ini.ReadString("Showcase", "Notice3", s.Notice3);
  return s;
}

}  // namespace

const TShowcaseSettings& ShowcaseSettings() {
  static const TShowcaseSettings settings = Load();
  return settings;
}
