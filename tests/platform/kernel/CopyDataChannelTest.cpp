// The copy-data channel: records reach the receiver while other senders stall or trickle (and
// those are dropped at their deadline), sockets per program name, a live receiver's socket
// kept, the size limit named, and a folder another user made refused with the reason.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <thread>

#include "platform/base/Exceptions.h"
#include "platform/kernel/Clock.h"
#include "platform/kernel/CopyDataChannel.h"
#include "platform/kernel/CopyDataWire.h"

namespace {

String Key(const char* tag) { return "/opt/test/prog\nCHANNELTEST-" + std::to_string(getpid()) + "-" + tag; }

// A receiver driven the way the message loop drives it: ready descriptors, then OnReadable.
struct TReceiver {
  std::vector<String> Got;
  std::set<int> Watched;
  TCopyDataServer Server;
  explicit TReceiver(const String& key)
      : Server(
            key, [this](std::uint32_t, const std::vector<std::uint8_t>& b) { Got.emplace_back(b.begin(), b.end()); },
            [this](int fd, bool on) { on ? (void)Watched.insert(fd) : (void)Watched.erase(fd); }) {}
  void Look(int timeoutMs = 0) {
    std::vector<pollfd> fds;
    for (int fd : Watched) fds.push_back({fd, POLLIN, 0});
    if (::poll(fds.data(), fds.size(), timeoutMs) <= 0) return;
    for (const pollfd& p : fds) {
      if (p.revents) Server.OnReadable(p.fd);
    }
  }
};

// A sender that connects and then writes only what a test gives it.
struct TRawSender {
  sk_copydata::TFd Fd{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  explicit TRawSender(const String& path) {
    sockaddr_un addr;
    sk_copydata::FillAddress(path, addr);
    EXPECT_EQ(::connect(Fd.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  }
  // Whether the receiver has closed this end (it was dropped).
  bool Dropped() const {
    pollfd p{Fd.fd, POLLIN, 0};
    char c;
    return ::poll(&p, 1, 0) == 1 && ::recv(Fd.fd, &c, 1, MSG_DONTWAIT) <= 0;
  }
};

class CopyDataChannel : public ::testing::Test {
 protected:
  void SetUp() override { SetVirtualClock(true); }
  void TearDown() override { SetVirtualClock(false); }
};

TEST_F(CopyDataChannel, StalledAndTricklingSendersHoldNothingUpAndAreDroppedAtTheirDeadline) {
  TReceiver receiver(Key("stall"));
  TRawSender silent(receiver.Server.Path());
  TRawSender trickler(receiver.Server.Path());
  receiver.Look();  // both accepted
  receiver.Look();
  // A real send gets through while the two others are connected.
  std::atomic<bool> sent{false};
  std::thread later([&] { sent = SendCopyData(Key("stall"), 7, "hello", 5, 2000); });
  while (receiver.Got.empty()) receiver.Look(10);
  later.join();
  EXPECT_TRUE(sent);
  EXPECT_EQ(receiver.Got, (std::vector<String>{"hello"}));

  // A record of 100 bytes, one byte every 100 ms.
  std::vector<std::uint8_t> record = {0x53, 0x51, 0x43, 0x44, 0, 0, 0, 0, 100, 0, 0, 0};
  record.resize(112, 'x');
  for (int ms = 0; ms < 1900; ms += 100) {
    ASSERT_EQ(::send(trickler.Fd.fd, &record[std::size_t(ms / 100)], 1, MSG_NOSIGNAL), 1);
    receiver.Look();
    AdvanceVirtualClock(100);
    EXPECT_TRUE(receiver.Server.DropStalled(GetTickCount64()));
  }
  EXPECT_FALSE(silent.Dropped());
  AdvanceVirtualClock(100);
  EXPECT_FALSE(receiver.Server.DropStalled(GetTickCount64()));  // both past 2 s
  EXPECT_TRUE(silent.Dropped());
  EXPECT_TRUE(trickler.Dropped());
  EXPECT_EQ(receiver.Got.size(), 1u);
}

TEST_F(CopyDataChannel, EachProgramNameHasItsOwnSocketAndALiveOneIsKept) {
  EXPECT_NE(CopyDataChannelPath("/bin/x\nPROG-\xC3\x84"), CopyDataChannelPath("/bin/x\nPROG-\xC3\x96"));  // Ä, Ö
  EXPECT_NE(CopyDataChannelPath("/a/prog\nPROG"), CopyDataChannelPath("/b/prog\nPROG"));
  TReceiver first(Key("live"));
  try {
    TReceiver second(Key("live"));
    ADD_FAILURE() << "a second receiver replaced the first";
  } catch (const EOSError& e) {
    EXPECT_NE(String(e.Message()).find("Another copy"), String::npos) << e.Message();
  }
  std::atomic<bool> sent{false};
  std::thread later([&] { sent = SendCopyData(Key("live"), 0, "still", 5, 2000); });
  while (first.Got.empty()) first.Look(10);
  later.join();
  EXPECT_TRUE(sent);
  EXPECT_FALSE(SendCopyData(Key("nobody"), 0, "x", 1, 100));
}

TEST_F(CopyDataChannel, AStaleSocketIsReplaced) {
  const String path = CopyDataChannelPath(Key("stale"));
  {
    // A socket file whose listener is gone, as a killed copy leaves it.
    sk_copydata::TFd old{::socket(AF_UNIX, SOCK_STREAM, 0)};
    sockaddr_un addr;
    sk_copydata::FillAddress(path, addr);
    ASSERT_EQ(::bind(old.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  }
  TReceiver receiver(Key("stale"));
  std::atomic<bool> sent{false};
  std::thread later([&] { sent = SendCopyData(Key("stale"), 0, "new", 3, 2000); });
  while (receiver.Got.empty()) receiver.Look(10);
  later.join();
  EXPECT_TRUE(sent);
}

TEST_F(CopyDataChannel, ARecordOverTheLimitIsRefusedWithTheLimit) {
  TReceiver receiver(Key("big"));
  const std::vector<char> big((17u << 20), 'x');
  try {
    SendCopyData(Key("big"), 0, big.data(), static_cast<std::uint32_t>(big.size()));
    ADD_FAILURE() << "sent";
  } catch (const EInvalidArgument& e) {
    EXPECT_EQ(e.Message(), "The data (17825792 bytes) is larger than the 16777216 bytes the data channel carries.");
  }
  EXPECT_TRUE(receiver.Got.empty());
}

// Run as another user whose folder in /tmp root made first: the send says why it cannot work.
TEST_F(CopyDataChannel, AFolderAnotherUserMadeIsRefusedWithTheReason) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
  const uid_t victim = 60000 + static_cast<uid_t>(getpid() % 5000);
  const String folder = "/tmp/shimmerkit-" + std::to_string(victim);
  ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0) << folder;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::unsetenv("XDG_RUNTIME_DIR");
    if (setresgid(victim, victim, victim) != 0 || setresuid(victim, victim, victim) != 0) _exit(2);
    try {
      SendCopyData(Key("folder"), 0, "x", 1);
    } catch (const EOSError& e) {
      _exit(e.Message() == "The data channel's folder " + folder + " belongs to another user" ? 0 : 3);
    }
    _exit(4);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ::rmdir(folder.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
