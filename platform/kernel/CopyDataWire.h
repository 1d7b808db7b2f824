// What both ends of the copy-data channel share: the record's layout (magic, data value,
// size, 32 bits each in host order, then the bytes; one answer byte after delivery), socket
// addresses, the peer check and a descriptor that closes itself.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "platform/base/Types.h"

namespace sk_copydata {

constexpr std::uint32_t kMagic = 0x44435153;  // "SQCD"
constexpr std::size_t kHeaderSize = 3 * sizeof(std::uint32_t);

inline bool FillAddress(const String& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

inline bool SameUser(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::geteuid();
}

struct TFd {
  int fd = -1;
  explicit TFd(int f) : fd(f) {}
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace sk_copydata
