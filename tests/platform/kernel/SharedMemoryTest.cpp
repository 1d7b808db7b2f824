// Named shared memory: sharing between handles and processes, a name that lives only while a
// process holds it (also when the holder died without closing), and refused requests.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/kernel/LastError.h"
#include "platform/kernel/SharedMemory.h"

namespace {

// The process id keeps test runs that overlap from meeting in the same name.
String UniqueName(const char* tag) {
  return String("SHIMMERTEST.") + tag + "." + std::to_string(getpid());
}

// Copies the bytes out, so the offset need not be aligned for a DWORD.
DWORD ReadDword(const void* view, std::size_t at) {
  DWORD v;
  std::memcpy(&v, static_cast<const BYTE*>(view) + at, sizeof v);
  return v;
}

TEST(SharedMemory, HandlesOfOneNameShareTheMemoryUntilTheLastCloses) {
  String name = UniqueName("same");
  // INVALID_HANDLE_VALUE asks for memory with no file behind it; the size is split into a high
  // part, 0, and a low part, 16.
  HANDLE first = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, name.c_str());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  // A length of 0 maps everything from the offset to the end.
  void* a = MapViewOfFile(first, FILE_MAP_ALL_ACCESS, 0, 0, 0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(ReadDword(a, 12), 0u);  // a new mapping starts zeroed
  DWORD value = 0x12345678;
  std::memcpy(static_cast<BYTE*>(a) + 4, &value, sizeof value);

  HANDLE second = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, name.c_str());
  ASSERT_NE(second, nullptr);
  // Joining an existing mapping also returns a valid handle, so only the last error tells creator
  // from joiner. It has to be read before another call changes it.
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  HANDLE opened = OpenFileMapping(FILE_MAP_READ, FALSE, name.c_str());
  ASSERT_NE(opened, nullptr);
  void* b = MapViewOfFile(opened, FILE_MAP_READ, 0, 0, 16);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(ReadDword(b, 4), value);
  EXPECT_EQ(MapViewOfFile(opened, FILE_MAP_WRITE, 0, 0, 16), nullptr);  // opened read-only
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);

  // From here only the two views keep the memory in use.
  for (HANDLE h : {first, second, opened}) EXPECT_TRUE(CloseHandle(h));
  EXPECT_EQ(ReadDword(a, 4), value);  // views outlive their handles
  EXPECT_TRUE(UnmapViewOfFile(a));
  EXPECT_TRUE(UnmapViewOfFile(b));
  // With handles and views all gone, the name no longer exists.
  EXPECT_EQ(OpenFileMapping(FILE_MAP_READ, FALSE, name.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  HANDLE again = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, name.c_str());
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  void* c = MapViewOfFile(again, FILE_MAP_ALL_ACCESS, 0, 0, 0);
  // The value written at offset 4 earlier must not come back under the reused name.
  EXPECT_EQ(ReadDword(c, 4), 0u);
  UnmapViewOfFile(c);
  CloseHandle(again);
}

TEST(SharedMemory, AnotherProcessSeesTheMappingWhileItLives) {
  String name = UniqueName("fork");
  // One pipe tells the parent that the mapping is filled; the other holds the child alive until
  // the parent has looked.
  int toParent[2], toChild[2];
  ASSERT_EQ(pipe(toParent), 0);
  ASSERT_EQ(pipe(toChild), 0);
  // Forks before the parent creates anything, so the two processes share the memory through its
  // name and not through an inherited handle.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The earlier instance: creates and fills the mapping, then dies without closing it.
    HANDLE h = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, name.c_str());
    void* view = h ? MapViewOfFile(h, FILE_MAP_ALL_ACCESS, 0, 0, 0) : nullptr;
    DWORD value = 42;
    if (view) std::memcpy(view, &value, sizeof value);
    char c = view ? 'y' : 'n';
    // The child blocks in read with the mapping open until the parent releases it.
    if (write(toParent[1], &c, 1) != 1 || read(toChild[0], &c, 1) != 1) _exit(2);
    // Leaves without CloseHandle or UnmapViewOfFile, and without running the parent's test cleanup
    // in the child.
    _exit(0);
  }
  char c = 0;
  // Waits until the mapping exists; without this the parent could be the one to create it.
  ASSERT_EQ(read(toParent[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  HANDLE h = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, name.c_str());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  void* view = MapViewOfFile(h, FILE_MAP_READ, 0, 0, 0);
  EXPECT_EQ(ReadDword(view, 0), 42u);
  UnmapViewOfFile(view);
  // The parent lets go first, so that the child is the last holder when it dies.
  CloseHandle(h);
  ASSERT_EQ(write(toChild[1], "x", 1), 1);
  int status = 0;
  // The name can only be expected free once the child has really ended.
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Its holder is gone: the name is free again and the contents start afresh.
  h = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, name.c_str());
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  view = MapViewOfFile(h, FILE_MAP_READ, 0, 0, 0);
  EXPECT_EQ(ReadDword(view, 0), 0u);
  UnmapViewOfFile(view);
  CloseHandle(h);
  for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
}

// A planted object under the name a mapping uses, with the owner and mode a test chose; the
// planter keeps it locked as a live holder would.
struct TPlantedObject {
  String Path;
  int Fd = -1;
  // The path must be the one CreateFileMapping would use for this name, or the test would pass
  // without meeting the planted object.
  TPlantedObject(const String& name, uid_t owner, mode_t mode) {
    Path = "/shimmerkit-" + std::to_string(getuid()) + "-" + name;
    // O_EXCL makes planting fail if the object already exists. The mode is set later with fchmod
    // because the umask would strip bits such as group or world write here.
    Fd = shm_open(Path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    DWORD planted = 0xBADBAD;
    if (Fd < 0 || ftruncate(Fd, 16) != 0 || pwrite(Fd, &planted, sizeof planted, 4) != 4 ||
        fchown(Fd, owner, owner) != 0 || fchmod(Fd, mode) != 0 || flock(Fd, LOCK_SH) != 0) {
      ADD_FAILURE() << "cannot plant " << Path;
    }
  }
  ~TPlantedObject() {
    close(Fd);
    shm_unlink(Path.c_str());
  }
  // Reads through the planter's own descriptor, past the mapping functions. A short read gives 0,
  // which does not match the planted value and so fails the check.
  DWORD Value() const {
    DWORD v = 0;
    return pread(Fd, &v, sizeof v, 4) == 4 ? v : 0;
  }
};

TEST(SharedMemory, AnObjectOthersOwnOrMayWriteCountsAsAbsent) {
  struct TCase {
    const char* Tag;
    bool Foreign;  // owned by another user (needs root to plant)
    mode_t Mode;
  };
  // Either condition is enough: the first two are owned by the user but writable by others, and
  // the last is private but owned by someone else.
  for (const TCase& c : {TCase{"groupwritable", false, 0620}, TCase{"worldwritable", false, 0666},
                         TCase{"otheruser", true, 0666}, TCase{"otheruserprivate", true, 0600}}) {
    SCOPED_TRACE(c.Tag);
    if (c.Foreign && geteuid() != 0) continue;  // only root can make an object another's
    const String name = UniqueName(c.Tag);
    TPlantedObject planted(name, c.Foreign ? 65534 : getuid(), c.Mode);
    HANDLE h = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, name.c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);  // not "already exists"
    void* view = MapViewOfFile(h, FILE_MAP_ALL_ACCESS, 0, 0, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ReadDword(view, 4), 0u);  // the planted value is not read
    DWORD mine = 7;
    std::memcpy(static_cast<BYTE*>(view) + 4, &mine, sizeof mine);
    // The 7 written at the same offset went to other memory.
    EXPECT_EQ(planted.Value(), 0xBADBADu);  // nor written
    // Open finds nothing even while h is still held: the planted object is passed over, and the
    // new mapping cannot be reached by this name.
    EXPECT_EQ(OpenFileMapping(FILE_MAP_READ, FALSE, name.c_str()), nullptr);
    UnmapViewOfFile(view);
    CloseHandle(h);
    struct stat st;
    EXPECT_EQ(fstat(planted.Fd, &st), 0);
    // A link count of 1 means the name is still there; after an unlink it would be 0.
    EXPECT_EQ(st.st_nlink, 1u);  // and not removed
  }
}

TEST(SharedMemory, RefusedRequests) {
  int dummy = 0;
  // Any handle other than INVALID_HANDLE_VALUE would mean a file behind the mapping, which is
  // refused.
  EXPECT_EQ(CreateFileMapping(&dummy, nullptr, PAGE_READWRITE, 0, 16, "x"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 0, "x"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  HANDLE unnamed = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 64, nullptr);
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(MapViewOfFile(unnamed, FILE_MAP_WRITE, 0, 0, 0), nullptr);
  // The limit is the 64 bytes asked for, not the whole page that holds them.
  EXPECT_EQ(MapViewOfFile(unnamed, FILE_MAP_READ, 0, 0, 65), nullptr);    // past the end
  EXPECT_EQ(MapViewOfFile(unnamed, FILE_MAP_READ, 0, 4096, 0), nullptr);  // offset past it
  // Offset 7 lies inside the 64 bytes, so only its alignment can be the reason.
  EXPECT_EQ(MapViewOfFile(unnamed, FILE_MAP_READ, 0, 7, 0), nullptr);     // not page-aligned
  void* view = MapViewOfFile(unnamed, FILE_MAP_READ, 0, 0, 0);
  ASSERT_NE(view, nullptr);
  // Only the exact address that MapViewOfFile returned is accepted. The failed call leaves the
  // view mapped, so the next one succeeds.
  EXPECT_FALSE(UnmapViewOfFile(static_cast<BYTE*>(view) + 1));
  EXPECT_TRUE(UnmapViewOfFile(view));
  EXPECT_FALSE(UnmapViewOfFile(view));
  EXPECT_TRUE(CloseHandle(unnamed));
  EXPECT_FALSE(CloseHandle(unnamed));
  // A closed handle is recognised as invalid rather than used.
  EXPECT_EQ(MapViewOfFile(unnamed, FILE_MAP_READ, 0, 0, 0), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
