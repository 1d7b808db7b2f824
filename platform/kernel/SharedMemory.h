// Named shared memory between processes, as page-file-backed mappings are used on the original
// platform: a name exists while some process holds a handle to it, so a crashed holder leaves
// nothing behind that would look like a running instance.
#pragma once

#include <cstddef>

#include "platform/base/Types.h"

using HANDLE = void*;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~std::uintptr_t(0));

constexpr DWORD PAGE_READONLY = 0x02, PAGE_READWRITE = 0x04;
constexpr DWORD FILE_MAP_WRITE = 0x0002, FILE_MAP_READ = 0x0004, FILE_MAP_ALL_ACCESS = 0x000F001F;

// Only memory mappings (file = INVALID_HANDLE_VALUE) are supported. With a name that exists
// already the existing mapping is opened and the last error is ERROR_ALREADY_EXISTS; a new one
// is zero-filled. A name held by an object of another user, or one that others may write, is
// treated as free: the caller gets zero-filled memory of its own and the object stays as it
// was. Null on failure, with the last error set.
HANDLE CreateFileMapping(HANDLE file, void* security, DWORD protect, DWORD sizeHigh,
                         DWORD sizeLow, const char* name);
// Opens a mapping that some process holds; null (ERROR_FILE_NOT_FOUND) otherwise.
HANDLE OpenFileMapping(DWORD access, BOOL inherit, const char* name);
// bytes 0 maps all of it from the offset. A view stays valid after its handle is closed.
void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow,
                    std::size_t bytes);
BOOL UnmapViewOfFile(const void* address);
BOOL CloseHandle(HANDLE handle);
