// The table of open theme handles and the per-window theme settings.
#include "platform/themes/ThemeData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gdi/GdiInternal.h"
#include "platform/themes/ThemeClass.h"
#include "platform/themes/Themes.h"

namespace {

// Turns a list of class names into a theme handle and keeps each window's theme setting.
// OpenThemeData lets the window's setting replace or refuse the list, takes the first known class
// in it, asks whether the program allows that class, and only then stores an object in the handle
// table. ThemeClassOf is the way back from a handle to its class. The window map holds only
// windows that differ from the default, so code that resets a field ends with Prune.
struct TThemeObject {
  TThemeClass Class;
  HWND Window;
};

// Any non-zero kind tells theme handles apart; the table holds nothing else.
constexpr unsigned kThemeKind = 0xE;

THandleTable<TThemeObject>& Table() {
  static THandleTable<TThemeObject> table;
  return table;
}

struct TWindowSetting {
  bool Off = false;
  std::string ClassList;  // replaces the caller's when not empty
  HTHEME Last;            // the theme last opened for the window
};

std::map<HWND, TWindowSetting>& Windows() {
  static std::map<HWND, TWindowSetting> windows;
  return windows;
}

// A window back at the default setting with no open theme needs no entry.
void Prune(std::map<HWND, TWindowSetting>::iterator it) {
  // Erasing invalidates the iterator, so callers prune as their last use of it.
  if (!it->second.Off && it->second.ClassList.empty() && !it->second.Last) Windows().erase(it);
}

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = char(x - 32);
    if (y >= 'a' && y <= 'z') y = char(y - 32);
    if (x != y) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The order of the list decides, not the order of the table: "foo; button;WINDOW" skips foo, trims
// and matches button, and does not look at WINDOW.
std::optional<TThemeClass> FirstKnownClass(std::string_view list) {
  static constexpr struct { const char* Name; TThemeClass Class; } kClasses[] = {
      {"WINDOW", TThemeClass::Window},   {"BUTTON", TThemeClass::Button},
      {"SCROLLBAR", TThemeClass::ScrollBar}, {"TAB", TThemeClass::Tab},
      {"EDIT", TThemeClass::Edit},       {"LISTBOX", TThemeClass::ListBox},
      {"COMBOBOX", TThemeClass::ComboBox}, {"GLOBALS", TThemeClass::Globals},
  };
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    // For the last name end is npos, and substr then takes the whole rest.
    const std::string_view name = Trimmed(list.substr(0, end));
    for (const auto& c : kClasses)
      if (SameNoCase(name, c.Name)) return c.Class;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return std::nullopt;
}

// Class names are plain ASCII; anything else cannot name a class and becomes '?'.
std::string Narrow(const wchar_t* s) {
  std::string out;
  if (s)
    for (; *s; ++s) out += (*s > 0 && *s < 0x80) ? char(*s) : '?';
  return out;
}

// Window frames need the program's leave for non-client areas, control classes its leave for
// controls; the shared GLOBALS class either.
bool AllowedByApp(TThemeClass cls) {
  // Asked only when a theme is opened; ThemeClassOf does not ask again, so an open handle outlives
  // a change of the properties.
  const DWORD allowed = GetThemeAppProperties();
  switch (cls) {
    case TThemeClass::Window: return allowed & STAP_ALLOW_NONCLIENT;
    case TThemeClass::Globals: return allowed & (STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS);
    default: return allowed & STAP_ALLOW_CONTROLS;
  }
}

}  // namespace

std::optional<TThemeClass> ThemeClassOf(HTHEME theme) {
  const TThemeObject* object = Table().Find(theme.Value);
  if (!object) return std::nullopt;
  return object->Class;
}

HTHEME OpenThemeData(HWND window, const char* classList) {
  if (!IsThemeActive() || !classList) return nullptr;
  std::string_view list = classList;
  const auto setting = Windows().find(window);
  if (window && setting != Windows().end()) {
    if (setting->second.Off) return nullptr;
    // The view points into the map's own string, so the map must not change before FirstKnownClass
    // has read it. A window list without a known class gives null; the caller's list is not tried.
    if (!setting->second.ClassList.empty()) list = setting->second.ClassList;
  }
  const std::optional<TThemeClass> cls = FirstKnownClass(list);
  if (!cls || !AllowedByApp(*cls)) return nullptr;
  const HTHEME theme(Table().Add(std::make_unique<TThemeObject>(TThemeObject{*cls, window}), kThemeKind));
  // Creates the window's entry if it has none. A failed Add is not recorded.
  if (theme && window) Windows()[window].Last = theme;
  return theme;
}

HTHEME OpenThemeData(HWND window, const wchar_t* classList) {
  if (!classList) return nullptr;
  return OpenThemeData(window, Narrow(classList).c_str());
}

HRESULT CloseThemeData(HTHEME theme) {
  const std::unique_ptr<TThemeObject> object = Table().Remove(theme.Value);
  if (!object) return E_HANDLE;
  const auto setting = Windows().find(object->Window);
  // With A opened and then B, closing A must leave B as the window's theme.
  if (setting != Windows().end() && setting->second.Last == theme) {
    setting->second.Last = nullptr;
    Prune(setting);
  }
  return S_OK;
}

HTHEME GetWindowTheme(HWND window) {
  // find rather than operator[], so that asking does not create an entry.
  const auto setting = Windows().find(window);
  return window && setting != Windows().end() ? setting->second.Last : HTHEME();
}

HRESULT SetWindowTheme(HWND window, const char* subAppName, const char* subIdList) {
  if (!window) return E_HANDLE;
  const std::string app = subAppName ? subAppName : "", ids = subIdList ? subIdList : "";
  // An existing entry is kept, and with it Last, so changing the setting does not forget the open
  // theme.
  const auto it = Windows().try_emplace(window).first;
  // Compared before trimming, which would turn the single space into an empty list, the default.
  it->second.Off = app == " " && ids == " ";
  it->second.ClassList = it->second.Off ? std::string() : std::string(Trimmed(ids));
  Prune(it);
  return S_OK;
}

HRESULT SetWindowTheme(HWND window, const wchar_t* subAppName, const wchar_t* subIdList) {
  // Named strings, because the pointers passed on must stay valid during the call.
  const std::string app = Narrow(subAppName), ids = Narrow(subIdList);
  return SetWindowTheme(window, subAppName ? app.c_str() : nullptr, subIdList ? ids.c_str() : nullptr);
}
