// The module table: built-in modules with named exports, load counts and test switches; other
// files load as data-file modules (ModuleResources.cpp).
#include "platform/gdi/Modules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/ModuleResources.h"
#include "platform/kernel/ResourceModules.h"

namespace {

// Keeps a process-wide table of built-in modules, keyed by lower-case file name, and serves the
// library calls from it. Loading raises a module's count and returns its fixed id; freeing lowers
// the count, but the entry and its exports stay. Ids, not names, lead back to a module in
// GetProcAddress and FreeLibrary. Data-file modules are kept by the kernel's table and are only
// passed on from here.
struct TModule {
  std::map<std::string, FARPROC> Exports;
  std::map<std::string, bool> DisabledExports;
  bool Disabled = false;
  int Loads = 0;
  std::uint32_t Id = 0;
};

// "MSIMG32.DLL", "msimg32" -> "msimg32.dll".
std::string Canonical(const char* name) {
  std::string s(name ? name : "");
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (s.find('.') == std::string::npos) s += ".dll";
  return s;
}

// The program itself is module 1; built-in modules follow in order of registration.
constexpr std::uint32_t ProgramModule = 1;

struct TModuleTable {
  std::map<std::string, TModule> Modules;
  std::uint32_t NextId = ProgramModule + 1;

  // The export goes through Get, so msimg32.dll takes id 2. The final loop numbers the others in
  // the map's name order: gdi32.dll 3, kernel32.dll 4, user32.dll 5.
  TModuleTable() {
    RegisterExport("msimg32.dll", "TransparentBlt", reinterpret_cast<FARPROC>(&TransparentBlt));
    for (const char* system : {"kernel32.dll", "user32.dll", "gdi32.dll"})
      Modules[system].Loads = 1;  // system modules are always loaded
    for (auto& [name, m] : Modules)
      if (!m.Id) m.Id = NextId++;
  }
  // Creates a missing module with a load count of 0, so a test switch can be set before any export
  // is registered.
  TModule& Get(const std::string& name) {
    TModule& m = Modules[name];
    if (!m.Id) m.Id = NextId++;
    return m;
  }
  void RegisterExport(const std::string& module, const std::string& name, FARPROC address) {
    Get(module).Exports[name] = address;
  }
  // The program's own id, 1, has no entry in the table, so looking it up gives null.
  TModule* ById(std::uint32_t id) {
    for (auto& [name, m] : Modules)
      if (m.Id == id) return &m;
    return nullptr;
  }
};

TModuleTable& Table() {
  static TModuleTable table;
  return table;
}

}  // namespace

HMODULE LoadLibraryEx(const char* name, HANDLE, DWORD flags) {
  auto& modules = Table().Modules;
  auto it = modules.find(Canonical(name));
  // Only names missing from the table reach the file loader; a disabled built-in module fails even
  // with the data-file flag.
  if (it == modules.end() && (flags & LOAD_LIBRARY_AS_DATAFILE)) return LoadDataFileModule(name);
  if (it == modules.end() || it->second.Disabled) return 0;
  ++it->second.Loads;
  return HMODULE(it->second.Id);
}

HMODULE LoadLibrary(const char* name) { return LoadLibraryEx(name, nullptr, 0); }

BOOL FreeLibrary(HMODULE module) {
  if (IsResourceModule(module.Value)) return FreeResourceModule(module.Value);
  TModule* m = Table().ById(module.Value);
  // A count of 0 is refused, so surplus frees cannot make it negative.
  if (!m || m->Loads == 0) return FALSE;
  --m->Loads;
  return TRUE;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  TModule* m = Table().ById(module.Value);
  if (!m || !name || m->Disabled) return nullptr;
  auto it = m->Exports.find(name);
  // Export names match exactly, including case, unlike module names. Indexing DisabledExports adds
  // a false entry for a name that was never switched, which reads as enabled.
  if (it == m->Exports.end() || m->DisabledExports[name]) return nullptr;
  return it->second;
}

HMODULE GetModuleHandle(const char* name) {
  if (!name) return HMODULE(ProgramModule);
  auto& modules = Table().Modules;
  auto it = modules.find(Canonical(name));
  // A known module that nobody has loaded is reported as absent, and a successful lookup does not
  // raise the count.
  if (it == modules.end() || it->second.Disabled || it->second.Loads == 0) return 0;
  return HMODULE(it->second.Id);
}

void RegisterModuleExport(const char* module, const char* name, FARPROC address) {
  if (name) Table().RegisterExport(Canonical(module), name, address);
}

void SetModuleDisabled(const char* module, bool disabled) { Table().Get(Canonical(module)).Disabled = disabled; }

void SetModuleExportDisabled(const char* module, const char* name, bool disabled) {
  // The switch is stored apart from the address, so registering the export again does not
  // re-enable it.
  if (name) Table().Get(Canonical(module)).DisabledExports[name] = disabled;
}
