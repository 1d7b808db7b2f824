// The copy-data channel over a Unix-domain socket: path choice, the listening end, and one
// synchronous send. Record: magic, data value, size (32 bits each, host order), then the bytes;
// the receiver answers with one byte after delivery.
#include "platform/kernel/CopyDataChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/base/Exceptions.h"

namespace {

constexpr std::uint32_t kMagic = 0x44435153;  // "SQCD"

String SafeName(const String& name) {
  String out;
  for (unsigned char c : name) out += (std::isalnum(c) || c == '.' || c == '-' || c == '_') ? char(c) : '_';
  return out;
}

// A folder that only this user can enter.
String PrivateFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
    struct stat st {};
    if (::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()) return runtime;
  }
  const String dir = "/tmp/shimmerkit-" + std::to_string(::geteuid());
  ::mkdir(dir.c_str(), 0700);
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
      (st.st_mode & 077) != 0) {
    return String();
  }
  return dir;
}

bool FillAddress(const String& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool SameUser(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::geteuid();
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

bool ReadAll(int fd, void* buf, std::size_t n, int timeoutMs) {
  return Transfer(fd, n, timeoutMs, POLLIN, [&](std::size_t at, std::size_t left) {
    return ::recv(fd, static_cast<char*>(buf) + at, left, 0);
  });
}

bool WriteAll(int fd, const void* buf, std::size_t n, int timeoutMs) {
  return Transfer(fd, n, timeoutMs, POLLOUT, [&](std::size_t at, std::size_t left) {
    return ::send(fd, static_cast<const char*>(buf) + at, left, MSG_NOSIGNAL);
  });
}

struct TFd {
  int fd;
  ~TFd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

String CopyDataChannelPath(const String& Name) {
  const String folder = PrivateFolder();
  if (folder.empty()) return String();
  const String path = folder + "/shimmerkit-" + SafeName(Name) + ".sock";
  sockaddr_un addr;
  return FillAddress(path, addr) ? path : String();
}

TCopyDataServer::TCopyDataServer(const String& Name) : FPath(CopyDataChannelPath(Name)) {
  sockaddr_un addr;
  if (!FillAddress(FPath, addr)) throw EOSError("No private folder for the data channel of " + Name);
  FSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (FSocket < 0) throw EOSError(String("Cannot create the data channel: ") + std::strerror(errno));
  // The caller holds the instance check's shared memory, so a socket left at this path
  // belongs to a copy that ended without cleaning up.
  ::unlink(FPath.c_str());
  if (::bind(FSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(FSocket, 8) != 0) {
    const String reason = std::strerror(errno);
    ::close(FSocket);
    throw EOSError("Cannot open the data channel " + FPath + ": " + reason);
  }
}

TCopyDataServer::~TCopyDataServer() {
  ::close(FSocket);
  ::unlink(FPath.c_str());
}

int TCopyDataServer::Poll(const TDeliver& Deliver) {
  int delivered = 0;
  for (;;) {
    TFd client{::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC)};
    if (client.fd < 0) return delivered;
    if (!SameUser(client.fd)) continue;
    std::uint32_t header[3];
    if (!ReadAll(client.fd, header, sizeof header, 2000) || header[0] != kMagic ||
        header[2] > CopyDataMaxSize) {
      continue;
    }
    std::vector<std::uint8_t> bytes(header[2]);
    if (!ReadAll(client.fd, bytes.data(), bytes.size(), 2000)) continue;
    Deliver(header[1], bytes);
    ++delivered;
    const std::uint8_t ack = 1;
    WriteAll(client.fd, &ack, 1, 2000);
  }
}

bool SendCopyData(const String& Name, std::uint32_t Data, const void* Bytes, std::uint32_t Size, int TimeoutMs) {
  sockaddr_un addr;
  if (Size > CopyDataMaxSize || (Size && !Bytes) || !FillAddress(CopyDataChannelPath(Name), addr)) return false;
  TFd fd{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  if (fd.fd < 0 || ::connect(fd.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return false;
  if (!SameUser(fd.fd)) return false;
  const std::uint32_t header[3] = {kMagic, Data, Size};
  std::uint8_t ack = 0;
  return WriteAll(fd.fd, header, sizeof header, TimeoutMs) && WriteAll(fd.fd, Bytes, Size, TimeoutMs) &&
         ReadAll(fd.fd, &ack, 1, TimeoutMs) && ack == 1;
}
