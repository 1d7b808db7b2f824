// Reading the program's settings once: a missing file leaves the defaults, a faulty one is
// reported and leaves them too.
#include "ShowcaseSettings.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "foundation/QelIniCtrl.h"
#include "platform/base/Exceptions.h"

namespace {

// Finds the settings file from the environment and lays its values over the built-in defaults.
// ShowcaseSettings joins the two steps and keeps the result for the rest of the run, so later
// edits to the file have no effect until a restart.
String SettingsFile() {
  // A variable that is set but empty also wins here; the empty path then means no file, so the
  // defaults apply.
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

}  // namespace

TShowcaseSettings ReadShowcaseSettings(const String& File, std::ostream& Errors) {
  TShowcaseSettings s;
  std::error_code error;
  // An error while checking for the file does not count as missing: Load is still tried, so that
  // its failure can be reported.
  if (File.empty() || (!std::filesystem::exists(File, error) && !error)) return s;
  TQelIniCtrl ini(nullptr);
  ini.SetFileName(File);
  try {
    ini.Load();
  } catch (const Exception& e) {
    Errors << "showcase: the settings file " << File << " cannot be used (" << e.Message()
           << "); the defaults apply.\n";
    return s;
  }
  // Each default doubles as the fallback, so a key absent from the file keeps its built-in text.
  s.OrderUrl = ini.ReadString("Showcase", "OrderUrl", s.OrderUrl);
  s.WebAddress = ini.ReadString("Showcase", "WebAddress", s.WebAddress);
  s.Notice1 = ini.ReadString("Showcase", "Notice1", s.Notice1);
  s.Notice2 = ini.ReadString("Showcase", "Notice2", s.Notice2);
  s.Notice3 = ini.ReadString("Showcase", "Notice3", s.Notice3);
  return s;
}

const TShowcaseSettings& ShowcaseSettings() {
  static const TShowcaseSettings settings = ReadShowcaseSettings(SettingsFile(), std::cerr);
  return settings;
}
