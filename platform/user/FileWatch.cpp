// The watched descriptors: checked without waiting each time the queue looks for messages,
// and waited on together with the display's own descriptor when the queue waits.
#include "platform/user/FileWatch.h"

#include <poll.h>

#include <algorithm>
#include <vector>

#include "platform/user/MessageQueue.h"
#include "platform/user/QueueInternal.h"
#include "platform/user/WindowTable.h"

namespace sk_user {
namespace {

struct TWatch {
  int Fd;
  HWND Wnd;
  UINT Msg;
};

std::vector<TWatch>& Watches() {
  static std::vector<TWatch> watches;
  return watches;
}

std::vector<pollfd> WatchedFds() {
  std::vector<pollfd> fds;
  for (const TWatch& w : Watches()) fds.push_back({w.Fd, POLLIN, 0});
  return fds;
}

}  // namespace

void PostReadyWatches() {
  auto& watches = Watches();
  std::erase_if(watches, [](const TWatch& w) { return !FindWindowObject(w.Wnd); });
  std::vector<pollfd> fds = WatchedFds();
  if (fds.empty() || ::poll(fds.data(), fds.size(), 0) <= 0) return;
  // Copies: a watch may go while the messages are being posted.
  const std::vector<TWatch> ready = watches;
  for (std::size_t i = 0; i < fds.size(); ++i) {
    const TWatch& w = ready[i];
    if (fds[i].revents && !IsMessagePosted(w.Wnd, w.Msg, WPARAM(w.Fd))) {
      PostMessage(w.Wnd, w.Msg, WPARAM(w.Fd), 0);
    }
  }
}

bool WaitForWatches(int otherFd, std::int64_t timeoutNs) {
  std::vector<pollfd> fds = WatchedFds();
  if (fds.empty()) return false;
  if (otherFd >= 0) fds.push_back({otherFd, POLLIN, 0});
  const int ms = timeoutNs < 0 ? -1 : int(std::min<std::int64_t>((timeoutNs + 999999) / 1000000, 1 << 30));
  ::poll(fds.data(), fds.size(), ms);
  return true;
}

}  // namespace sk_user

using namespace sk_user;

BOOL WatchFileDescriptor(int Fd, HWND Wnd, UINT Msg) {
  if (Fd < 0 || !FindWindowObject(Wnd)) return FALSE;
  UnwatchFileDescriptor(Fd);
  Watches().push_back({Fd, Wnd, Msg});
  return TRUE;
}

void UnwatchFileDescriptor(int Fd) {
  std::erase_if(Watches(), [&](const TWatch& w) { return w.Fd == Fd; });
}
