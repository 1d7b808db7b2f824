// Shared memory over POSIX shared-memory objects. Every holder keeps a shared lock on its
// descriptor; a name whose object nobody locks counts as absent (its holders are gone), and so
// does one that another user owns or may write.
#include "platform/kernel/SharedMemory.h"

#include "platform/base/Format.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>
#include <memory>

#include "platform/kernel/LastError.h"

namespace {

struct TMapping {
  int Fd = -1;
  std::size_t Size = 0;
  bool Writable = true;
  String Name;  // the shared-memory object's name; empty for an unnamed mapping
  ~TMapping() {
    if (Fd < 0) return;
    // The last holder removes the name.
    if (!Name.empty() && flock(Fd, LOCK_EX | LOCK_NB) == 0) shm_unlink(Name.c_str());
    close(Fd);
  }
};

struct TTables {
  std::map<std::uintptr_t, std::unique_ptr<TMapping>> Handles;
  std::map<const void*, std::size_t> Views;
  std::uintptr_t NextHandle = 0x1000;  // never reused, so a closed handle stays invalid
};

TTables& Tables() {
  static TTables tables;
  return tables;
}

// The object name for a mapping name: per user, '/' kept out, long names hashed.
String ObjectName(const char* name) {
  String safe;
  for (const char* p = name; *p; ++p) safe += *p == '/' ? '_' : *p;
  if (safe.size() > 200) safe = Format("h%u", static_cast<std::uint64_t>(std::hash<String>()(safe)));
  String result = "/shimmerkit-";
  result += std::to_string(getuid());
  result += '-';
  result += safe;
  return result;
}

HANDLE Register(std::unique_ptr<TMapping> mapping) {
  TTables& t = Tables();
  std::uintptr_t id = t.NextHandle++;
  t.Handles[id] = std::move(mapping);
  return reinterpret_cast<HANDLE>(id);
}

TMapping* Find(HANDLE handle) {
  auto it = Tables().Handles.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == Tables().Handles.end() ? nullptr : it->second.get();
}

HANDLE Fail(DWORD error) {
  SetLastError(error);
  return nullptr;
}

// An object that another user made, or that others may write, was not made by a copy of ours:
// its contents cannot be trusted.
bool Trusted(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && st.st_uid == geteuid() && (st.st_mode & 022) == 0;
}

// Opens the named object and takes the holder's lock. `created` tells whether no other
// process held it; then the contents start as `size` zero bytes. `foreign` tells that the name
// is taken by an object that cannot be trusted (it is left alone).
std::unique_ptr<TMapping> OpenNamed(const char* name, std::size_t size, bool mayCreate,
                                    bool& created, bool& foreign) {
  auto m = std::make_unique<TMapping>();
  const String objectName = ObjectName(name);
  bool fresh = false;
  if (mayCreate) {
    m->Fd = shm_open(objectName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    fresh = m->Fd >= 0;
  }
  if (!fresh && (!mayCreate || errno == EEXIST)) m->Fd = shm_open(objectName.c_str(), O_RDWR, 0);
  if (m->Fd < 0) {
    foreign = errno == EACCES;
    return nullptr;
  }
  if (!fresh && !Trusted(m->Fd)) {
    foreign = true;
    return nullptr;
  }
  m->Name = objectName;  // from here on the last holder removes it
  created = flock(m->Fd, LOCK_EX | LOCK_NB) == 0;
  if (created && (!mayCreate || ftruncate(m->Fd, 0) != 0 ||
                  ftruncate(m->Fd, static_cast<off_t>(size)) != 0)) {
    return nullptr;  // absent, or it cannot be made (the destructor removes the name)
  }
  flock(m->Fd, LOCK_SH);
  struct stat st;
  if (fstat(m->Fd, &st) != 0) return nullptr;
  m->Size = static_cast<std::size_t>(st.st_size);
  return m;
}

HANDLE CreateUnnamed(std::size_t size, DWORD protect) {
  auto m = std::make_unique<TMapping>();
  m->Fd = memfd_create("shimmerkit-mapping", 0);
  if (m->Fd < 0 || ftruncate(m->Fd, static_cast<off_t>(size)) != 0) return Fail(ERROR_NOT_ENOUGH_MEMORY);
  m->Size = size;
  m->Writable = protect == PAGE_READWRITE;
  SetLastError(ERROR_SUCCESS);
  return Register(std::move(m));
}

}  // namespace

HANDLE CreateFileMapping(HANDLE file, void*, DWORD protect, DWORD sizeHigh, DWORD sizeLow,
                         const char* name) {
  if (file != INVALID_HANDLE_VALUE) return Fail(ERROR_INVALID_HANDLE);
  if (protect != PAGE_READWRITE && protect != PAGE_READONLY) return Fail(ERROR_INVALID_PARAMETER);
  std::size_t size = (static_cast<std::size_t>(sizeHigh) << 32) | sizeLow;
  if (size == 0) return Fail(ERROR_INVALID_PARAMETER);
  if (!name || !*name) return CreateUnnamed(size, protect);
  bool created = false, foreign = false;
  std::unique_ptr<TMapping> m = OpenNamed(name, size, true, created, foreign);
  // A name taken by an untrusted object counts as free: this process gets memory of its own.
  if (foreign) return CreateUnnamed(size, protect);
  if (!m) return Fail(ERROR_ACCESS_DENIED);
  m->Writable = protect == PAGE_READWRITE;
  SetLastError(created ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
  return Register(std::move(m));
}

HANDLE OpenFileMapping(DWORD access, BOOL, const char* name) {
  if (!name || !*name) return Fail(ERROR_INVALID_PARAMETER);
  bool created = false, foreign = false;
  std::unique_ptr<TMapping> m = OpenNamed(name, 0, false, created, foreign);
  if (!m || created) return Fail(ERROR_FILE_NOT_FOUND);
  m->Writable = access & FILE_MAP_WRITE;
  SetLastError(ERROR_SUCCESS);
  return Register(std::move(m));
}

void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow,
                    std::size_t bytes) {
  TMapping* m = Find(mapping);
  if (!m) return Fail(ERROR_INVALID_HANDLE);
  bool write = access & FILE_MAP_WRITE;
  if (write && !m->Writable) return Fail(ERROR_ACCESS_DENIED);
  std::size_t offset = (static_cast<std::size_t>(offsetHigh) << 32) | offsetLow;
  long page = sysconf(_SC_PAGESIZE);
  if (offset % static_cast<std::size_t>(page) != 0 || offset >= m->Size ||
      bytes > m->Size - offset)
    return Fail(ERROR_INVALID_PARAMETER);
  if (bytes == 0) bytes = m->Size - offset;
  void* view = mmap(nullptr, bytes, PROT_READ | (write ? PROT_WRITE : 0), MAP_SHARED, m->Fd,
                    static_cast<off_t>(offset));
  if (view == MAP_FAILED) return Fail(ERROR_NOT_ENOUGH_MEMORY);
  Tables().Views[view] = bytes;
  return view;
}

BOOL UnmapViewOfFile(const void* address) {
  auto it = Tables().Views.find(address);
  if (it == Tables().Views.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  munmap(const_cast<void*>(address), it->second);
  Tables().Views.erase(it);
  return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
  if (!Tables().Handles.erase(reinterpret_cast<std::uintptr_t>(handle))) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
