// Resources of modules loaded as data files (LoadLibraryEx with LOAD_LIBRARY_AS_DATAFILE):
// FindResource, LoadResource, LockResource, SizeofResource and FreeResource over the kernel's
// table of data-file modules. Built-in modules hold no resources.
#pragma once

#include <cstdint>

#include "platform/gdi/GdiTypes.h"
#include "platform/kernel/ResourceImage.h"

struct THandleTagResource { static constexpr bool IsGdiObject = false; };
struct THandleTagGlobal { static constexpr bool IsGdiObject = false; };
using HRSRC = THandle<THandleTagResource>;
using HGLOBAL = THandle<THandleTagGlobal>;

// A resource name or type is a zero-ended string or an ordinal passed as MAKEINTRESOURCE(n).
inline const char* MAKEINTRESOURCE(WORD id) { return reinterpret_cast<const char*>(std::uintptr_t(id)); }
inline bool IS_INTRESOURCE(const char* p) { return (reinterpret_cast<std::uintptr_t>(p) >> 16) == 0; }
inline const char* const RT_BITMAP = MAKEINTRESOURCE(2);

// The id a name or type argument stands for ("#12" and MAKEINTRESOURCE(12) are the same).
TResourceId ResourceIdOf(const char* nameOrOrdinal);

// Null when the module is not a loaded data-file module or holds no such resource.
HRSRC FindResource(HMODULE module, const char* name, const char* type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The resource's bytes, valid while the module stays loaded; null for a stale handle.
const void* LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
// Resources go with their module: nothing to free here, so this returns FALSE.
BOOL FreeResource(HGLOBAL data);

// LoadLibraryEx's data-file kind (Modules.cpp): the module id of the file, or null when it
// cannot be read as a module (the kernel's LoadResourceModule gives the reason instead).
HMODULE LoadDataFileModule(const char* fileName);
