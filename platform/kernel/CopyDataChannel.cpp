// The copy-data channel's place (the private folder and the hashed socket name) and the
// sending end: one synchronous send that waits for the receiver's answer.
#include "platform/kernel/CopyDataChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/kernel/CopyDataWire.h"

using namespace sk_copydata;

namespace {

bool Private(const struct stat& st) {
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// A folder that only this user can enter: $XDG_RUNTIME_DIR when it is such a folder, else
// one of ours in /tmp, made if missing and never followed through a link.
String PrivateFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
    struct stat st {};
    if (::stat(runtime, &st) == 0 && Private(st)) return runtime;
  }
  const String dir = "/tmp/shimmerkit-" + std::to_string(::geteuid());
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    throw EOSError("Cannot create the data channel's folder " + dir + ": " + std::strerror(errno));
  }
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) {
    throw EOSError("Cannot examine the data channel's folder " + dir + ": " + std::strerror(errno));
  }
  if (!S_ISDIR(st.st_mode)) throw EOSError("The data channel's folder " + dir + " is not a folder but a link or a file");
  if (st.st_uid != ::geteuid()) throw EOSError("The data channel's folder " + dir + " belongs to another user");
  if (!Private(st)) throw EOSError("The data channel's folder " + dir + " is open to other users");
  return dir;
}

// FNV-1a over every byte: names that differ anywhere get different sockets.
String KeyHash(const String& key) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// Reads or writes exactly n bytes, waiting at most timeoutMs for each step.
template <class Step>
bool Transfer(int fd, std::size_t n, int timeoutMs, short events, Step step) {
  std::size_t done = 0;
  while (done < n) {
    pollfd p{fd, events, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return false;
    const ssize_t k = step(done, n - done);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    done += static_cast<std::size_t>(k);
  }
  return true;
}

}  // namespace

String CopyDataChannelPath(const String& Key) {
  const String path = PrivateFolder() + "/shimmerkit-" + KeyHash(Key) + ".sock";
  sockaddr_un addr;
  if (!FillAddress(path, addr)) throw EOSError("The data channel's path " + path + " is too long");
  return path;
}

bool SendCopyData(const String& Key, std::uint32_t Data, const void* Bytes, std::uint32_t Size, int TimeoutMs) {
  if (Size > CopyDataMaxSize) {
    throw EInvalidArgument("The data (" + std::to_string(Size) + " bytes) is larger than the " +
                           std::to_string(CopyDataMaxSize) + " bytes the data channel carries.");
  }
  if (Size && !Bytes) throw EInvalidArgument("No data to send");
  sockaddr_un addr;
  FillAddress(CopyDataChannelPath(Key), addr);
  TFd fd{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  if (fd.fd < 0 || ::connect(fd.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return false;
  if (!SameUser(fd.fd)) return false;
  const std::uint32_t header[3] = {kMagic, Data, Size};
  const auto write = [&](const void* buf, std::size_t n) {
    return Transfer(fd.fd, n, TimeoutMs, POLLOUT, [&](std::size_t at, std::size_t left) {
      return ::send(fd.fd, static_cast<const char*>(buf) + at, left, MSG_NOSIGNAL);
    });
  };
  std::uint8_t ack = 0;
  return write(header, sizeof header) && write(Bytes, Size) &&
         Transfer(fd.fd, 1, TimeoutMs, POLLIN, [&](std::size_t, std::size_t) { return ::recv(fd.fd, &ack, 1, 0); }) &&
         ack == 1;
}
