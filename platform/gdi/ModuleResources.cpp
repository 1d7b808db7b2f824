// Resource handles: each found (module, entry) pair gets one small handle value.
#include "platform/gdi/ModuleResources.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/kernel/ResourceModules.h"

namespace {

// Gives resources small numeric handles and turns them back into bytes on demand. FindResource
// records a module id and entry index, and the later calls look that pair up and fetch the
// module's image again, so no pointer into an image is kept here. The handle table is shared by
// the whole process and entries are not removed, which keeps old handle values from being reused
// for another resource.
struct TFound {
  std::uint32_t Module;
  std::size_t Entry;
};

// Two directions of one mapping: Found goes from handle to pair, Values from pair to handle. Both
// must grow together.
struct TResourceHandles {
  std::vector<TFound> Found;  // handle value - 1
  std::map<std::pair<std::uint32_t, std::size_t>, std::uint32_t> Values;
};

TResourceHandles& Handles() {
  static TResourceHandles handles;
  return handles;
}

const TFound* Lookup(std::uint32_t value) {
  auto& found = Handles().Found;
  // Handles start at 1, so 0 stays the null handle and value 1 reads Found[0].
  if (value == 0 || value > found.size()) return nullptr;
  return &found[value - 1];
}

}  // namespace

TResourceId ResourceIdOf(const char* nameOrOrdinal) {
  if (IS_INTRESOURCE(nameOrOrdinal))
    return TResourceId::FromOrdinal(WORD(reinterpret_cast<std::uintptr_t>(nameOrOrdinal)));
  return TResourceId::FromText(nameOrOrdinal);
}

HRSRC FindResource(HMODULE module, const char* name, const char* type) {
  if (!name || !type) return HRSRC();
  auto image = ResourceModuleImage(module.Value);
  if (!image) return HRSRC();
  const TResourceEntry* entry = image->Find(ResourceIdOf(type), ResourceIdOf(name));
  if (!entry) return HRSRC();
  // The index comes from pointer subtraction, so Find must return a pointer into the Entries()
  // array itself.
  std::size_t index = std::size_t(entry - image->Entries().data());
  TResourceHandles& handles = Handles();
  auto [it, added] = handles.Values.try_emplace({module.Value, index}, 0);
  if (added) {
    handles.Found.push_back({module.Value, index});
    // The size is read after the push, so the first resource gets 1. Finding the same pair again
    // skips this block and returns the earlier handle.
    it->second = std::uint32_t(handles.Found.size());
  }
  return HRSRC(it->second);
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  const TFound* found = Lookup(resource.Value);
  // Once the module is unloaded the handle is refused, although its table entry remains.
  if (!found || found->Module != module.Value || !IsResourceModule(module.Value)) return HGLOBAL();
  return HGLOBAL(resource.Value);
}

const void* LockResource(HGLOBAL data) {
  const TFound* found = Lookup(data.Value);
  if (!found) return nullptr;
  auto image = ResourceModuleImage(found->Module);
  return image ? image->Data(image->Entries()[found->Entry]) : nullptr;
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  const TFound* found = Lookup(resource.Value);
  if (!found || found->Module != module.Value) return 0;
  auto image = ResourceModuleImage(module.Value);
  return image ? DWORD(image->Entries()[found->Entry].Size) : 0;
}

BOOL FreeResource(HGLOBAL) { return FALSE; }

HMODULE LoadDataFileModule(const char* fileName) {
  try {
    return HMODULE(LoadResourceModule(fileName ? fileName : ""));
  } catch (const Exception&) {
    return HMODULE();
  }
}
