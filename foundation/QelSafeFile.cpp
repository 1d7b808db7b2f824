// The temporary-file-and-rename save and the no-follow append, on the system's file calls.
#include "foundation/QelSafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/base/FileUtils.h"

namespace {

[[noreturn]] void Fail(const String& Path, const String& Why) {
  throw EFCreateError(Format("Cannot save the file \"%s\": %s", Path, Why));
}

// write may take only part of the bytes, so the loop goes on from where it stopped. An interrupted
// call is repeated; a result of 0 counts as failure, as it could otherwise loop forever.
bool WriteAll(int fd, const String& Bytes) {
  std::size_t done = 0;
  while (done < Bytes.size()) {
    const ssize_t n = ::write(fd, Bytes.data() + done, Bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void SaveFileAtomically(const String& Path, const String& Bytes) {
  struct stat old{};
  const bool exists = ::lstat(Path.c_str(), &old) == 0;
  if (exists && S_ISLNK(old.st_mode)) Fail(Path, "it is a symbolic link");
  if (exists && !S_ISREG(old.st_mode)) Fail(Path, "it is not a regular file");
  const String folder = ExtractFilePath(Path);
  // The temporary file sits beside the target because rename cannot cross file systems.
  // "/cfg/run.LOG" gives "/cfg/.run.LOG.XXXXXX", whose X's mkstemp overwrites in place.
  String temp = (folder.empty() ? String("./") : folder) + "." + ExtractFileName(Path) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) Fail(Path, std::strerror(errno));
  // fsync comes before the rename, so that the new name does not end up on unwritten data after a
  // crash.
  const bool written = WriteAll(fd, Bytes) && (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) &&
                       ::fsync(fd) == 0;
  // close may change errno, so the reason for a failed write is saved first.
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    ::unlink(temp.c_str());
    Fail(Path, std::strerror(written ? errno : writeError));
  }
  // rename replaces whatever is at Path now (a link planted meanwhile too) without following it.
  if (::rename(temp.c_str(), Path.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temp.c_str());
    Fail(Path, std::strerror(renameError));
  }
}

std::FILE* OpenForAppendNoFollow(const String& Path) {
  const int fd = ::open(Path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  struct stat st{};
  // Testing the open descriptor rather than the path means that the file checked is the file
  // written.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "ab");
  // Once fdopen succeeds the stream owns the descriptor, and the caller's fclose closes both.
  if (!file) ::close(fd);
  return file;
}
