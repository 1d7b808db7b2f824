// Two copies of one program (the second a forked process): the second finds the first through
// the shared memory and sends it data, which every receiver of the first gets, last first,
// while a silent sender holds nothing up; data over the channel's limit is refused as such.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <cstring>

#include "platform/kernel/CopyDataChannel.h"
#include "platform/kernel/CopyDataWire.h"

#include "tests/foundation/QelAppFixture.h"

namespace {

using QelInstanceCheckTest = QelAppTest;

TEST_F(QelInstanceCheckTest, FirstCopyWithoutPredecessorCannotSend) {
  EXPECT_FALSE(App->IsPrevRunning());
  EXPECT_TRUE(App->MonitorWindow());
  try {
    App->SendDataToPrevApp("x", 1);
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "No previous app instance running.");
  }
}

TEST_F(QelInstanceCheckTest, SecondCopyFindsTheFirstAndItsReceiversGetTheData) {
  std::vector<String> got;
  TQelOnReceiveData first = [&](TObject* sender, const void* data, std::int32_t size) {
    EXPECT_EQ(sender, App);
    got.push_back("first:" + String(static_cast<const char*>(data), static_cast<std::size_t>(size)));
  };
  TQelOnReceiveData second = [&](TObject*, const void* data, std::int32_t size) {
    got.push_back("second:" + String(static_cast<const char*>(data), static_cast<std::size_t>(size)));
  };
  TQelOnReceiveData dropped = [&](TObject*, const void*, std::int32_t) { got.push_back("dropped"); };
  App->RegisterDataReceiver(first);
  App->RegisterDataReceiver(second);
  App->RegisterDataReceiver(second);  // once only
  App->RegisterDataReceiver(dropped);
  App->UnregisterDataReceiver(dropped);

  const String name = InstanceName();  // the child has another process id
  // A sender that connects and says nothing; the message loop looks after it.
  sk_copydata::TFd silent{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  sockaddr_un addr;
  ASSERT_TRUE(sk_copydata::FillAddress(CopyDataChannelPath(Application->ExeName() + "\n" + name), addr));
  ASSERT_EQ(::connect(silent.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  Run(10);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The second copy: exit codes tell the parent what went wrong.
    int code = 0;
    try {
      TQelApplication later(nullptr, name);
      if (!later.IsPrevRunning()) code = 2;
      else if (later.PreviouseAppWin().Value != Application->Handle().Value) code = 3;
      else {
        try {
          const std::vector<char> big(17u << 20);
          later.SendDataToPrevApp(big.data(), static_cast<std::int32_t>(big.size()));
          code = 5;
        } catch (const EInvalidArgument& e) {
          if (String(e.Message()).find("16777216 bytes") == String::npos) code = 6;
        }
        later.SendDataToPrevApp("hello", 5);
      }
    } catch (...) {
      code = 4;
    }
    _exit(code);
  }
  int status = 0;
  bool ended = false;
  for (int i = 0; i < 5000 && !ended; ++i) {
    Run(10);
    ended = waitpid(child, &status, WNOHANG) == child;
    if (!ended) usleep(1000);
  }
  ASSERT_TRUE(ended) << "the second copy did not finish";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(got, (std::vector<String>{"second:hello", "first:hello"}));
  // Past its deadline the silent sender is dropped: its end reads the close.
  Run(CopyDataRecordDeadlineMs + 300);
  pollfd p{silent.fd, POLLIN, 0};
  char c;
  EXPECT_EQ(::poll(&p, 1, 0), 1);
  EXPECT_EQ(::recv(silent.fd, &c, 1, MSG_DONTWAIT), 0);
}

}  // namespace
