// The receiving end of the copy-data channel: a listening socket that refuses to replace a
// live copy's, and senders read piece by piece as their data arrives, each within a deadline
// and the size cap, so that no sender can hold up the program that receives.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/base/Exceptions.h"
#include "platform/kernel/Clock.h"
#include "platform/kernel/CopyDataChannel.h"
#include "platform/kernel/CopyDataWire.h"

using namespace sk_copydata;

namespace {

// More senders at once than any program needs; the rest wait in the listen queue.
constexpr std::size_t kMaxSenders = 16;

// Whether a copy listens on the socket at addr (one that refuses connections is stale).
bool Answers(const sockaddr_un& addr) {
  TFd probe{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
  if (probe.fd < 0) return false;
  if (::connect(probe.fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) return true;
  return errno == EAGAIN || errno == EINPROGRESS;  // a full listen queue is still a listener
}

}  // namespace

struct TCopyDataServer::TSender {
  TSender(int fd, std::uint64_t deadlineMs) : Fd(fd), DeadlineMs(deadlineMs) {}
  TFd Fd;
  std::uint64_t DeadlineMs;
  std::uint32_t Header[3] = {0, 0, 0};
  std::size_t HeaderGot = 0;
  std::vector<std::uint8_t> Bytes;
};

TCopyDataServer::TCopyDataServer(const String& Key, TDeliver Deliver, TWatch Watch)
    : FPath(CopyDataChannelPath(Key)), FDeliver(std::move(Deliver)), FWatch(std::move(Watch)) {
  sockaddr_un addr;
  FillAddress(FPath, addr);
  struct stat st {};
  if (::lstat(FPath.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) throw EOSError("The data channel's path " + FPath + " is not a socket");
    if (Answers(addr)) throw EOSError("Another copy of the program listens on the data channel " + FPath);
    ::unlink(FPath.c_str());  // left by a copy that ended without cleaning up
  }
  FSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (FSocket < 0) throw EOSError(String("Cannot create the data channel: ") + std::strerror(errno));
  if (::bind(FSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(FSocket, 8) != 0) {
    const String reason = std::strerror(errno);
    ::close(FSocket);
    throw EOSError("Cannot open the data channel " + FPath + ": " + reason);
  }
  FWatch(FSocket, true);
}

TCopyDataServer::~TCopyDataServer() {
  while (!FSenders.empty()) Drop(FSenders.back()->Fd.fd);
  FWatch(FSocket, false);
  ::close(FSocket);
  ::unlink(FPath.c_str());
}

void TCopyDataServer::Accept() {
  for (;;) {
    const int fd = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    if (!SameUser(fd) || FSenders.size() >= kMaxSenders) {
      ::close(fd);
      continue;
    }
    FSenders.push_back(std::make_unique<TSender>(fd, GetTickCount64() + CopyDataRecordDeadlineMs));
    FWatch(fd, true);
  }
}

void TCopyDataServer::Drop(int Fd) {
  FWatch(Fd, false);
  std::erase_if(FSenders, [&](const auto& s) { return s->Fd.fd == Fd; });
}

void TCopyDataServer::OnReadable(int Fd) {
  if (Fd == FSocket) return Accept();
  auto it = std::find_if(FSenders.begin(), FSenders.end(), [&](const auto& s) { return s->Fd.fd == Fd; });
  if (it == FSenders.end()) return;
  TSender& s = **it;
  for (;;) {
    const bool inHeader = s.HeaderGot < kHeaderSize;
    const std::size_t want = inHeader ? kHeaderSize - s.HeaderGot : s.Header[2] - s.Bytes.size();
    if (want == 0) break;
    std::uint8_t chunk[65536];
    const ssize_t got = ::recv(Fd, inHeader ? reinterpret_cast<std::uint8_t*>(s.Header) + s.HeaderGot : chunk,
                               inHeader ? want : std::min(want, sizeof chunk), 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // the rest comes later
    if (got <= 0) return Drop(Fd);  // the sender gave up or failed
    if (inHeader) {
      s.HeaderGot += static_cast<std::size_t>(got);
      if (s.HeaderGot == kHeaderSize && (s.Header[0] != kMagic || s.Header[2] > CopyDataMaxSize)) return Drop(Fd);
    } else {
      s.Bytes.insert(s.Bytes.end(), chunk, chunk + got);
    }
  }
  // Taken out first: a receiver may pump messages and so come back here.
  std::unique_ptr<TSender> done = std::move(*it);
  FSenders.erase(it);
  FWatch(Fd, false);
  FDeliver(done->Header[1], done->Bytes);
  const std::uint8_t ack = 1;
  (void)::send(Fd, &ack, 1, MSG_NOSIGNAL | MSG_DONTWAIT);  // an empty socket takes one byte
}

bool TCopyDataServer::DropStalled(std::uint64_t NowMs) {
  std::vector<int> stalled;
  for (const auto& s : FSenders) {
    if (NowMs >= s->DeadlineMs) stalled.push_back(s->Fd.fd);
  }
  for (int fd : stalled) Drop(fd);
  return HasPendingSenders();
}

bool TCopyDataServer::HasPendingSenders() const { return !FSenders.empty(); }
