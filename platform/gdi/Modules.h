// Modules of the platform: LoadLibrary/GetProcAddress over a table of built-in modules and
// their exports ("msimg32.dll" exports "TransparentBlt"). Names match case-insensitively, with
// or without the ".dll" suffix. Tests can make a module or one export absent.
#pragma once

#include "platform/gdi/GdiTypes.h"

constexpr DWORD DONT_RESOLVE_DLL_REFERENCES = 0x1, LOAD_LIBRARY_AS_DATAFILE = 0x2;

HMODULE LoadLibrary(const char* name);
// With LOAD_LIBRARY_AS_DATAFILE, a name that is no built-in module is read as a module file
// (PE image or .res) for its resources; FreeLibrary frees such a module too.
HMODULE LoadLibraryEx(const char* name, HANDLE file, DWORD flags);
BOOL FreeLibrary(HMODULE module);  // the module stays loaded until every load is freed
FARPROC GetProcAddress(HMODULE module, const char* name);
HMODULE GetModuleHandle(const char* name);  // null name: the program's own module

// Adds (or replaces) an export of a built-in module, creating the module when needed.
void RegisterModuleExport(const char* module, const char* name, FARPROC address);
// Test switches: an absent module fails to load; an absent export is not found.
void SetModuleDisabled(const char* module, bool disabled);
void SetModuleExportDisabled(const char* module, const char* name, bool disabled);

using TTransparentBltProc = BOOL (*)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);
