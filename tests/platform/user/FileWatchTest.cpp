// Watched descriptors: one message per ready descriptor until it is read, none after it is
// unwatched or its window is gone, and a wait that a descriptor ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestWindows.h"
#include "platform/user/FileWatch.h"
#include "platform/user/MessageQueue.h"

using namespace test_user;

namespace {

constexpr UINT kReadable = WM_USER + 7;

class FileWatch : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(Pipe), 0); }
  void TearDown() override {
    UnwatchFileDescriptor(Pipe[0]);
    close(Pipe[0]);
    close(Pipe[1]);
    ResetWindows();
  }
  // Takes one watch message: its wParam, or -1 when none waits.
  static long Take() {
    MSG msg;
    return PeekMessage(&msg, HWND(), kReadable, kReadable, PM_REMOVE) ? long(msg.wParam) : -1;
  }
  int Pipe[2];
};

TEST_F(FileWatch, OneMessageWhileDataWaitsAndNoneOnceReadOrUnwatched) {
  HWND w = MakeWindow(WS_POPUP, HWND(), nullptr);
  EXPECT_FALSE(WatchFileDescriptor(-1, w, kReadable));
  EXPECT_FALSE(WatchFileDescriptor(Pipe[0], HWND(0x1234), kReadable));
  ASSERT_TRUE(WatchFileDescriptor(Pipe[0], w, kReadable));
  EXPECT_EQ(Take(), -1);
  ASSERT_EQ(write(Pipe[1], "ab", 2), 2);
  MSG msg;
  EXPECT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.hwnd, w);
  EXPECT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE));
  EXPECT_EQ(Take(), Pipe[0]);
  EXPECT_EQ(Take(), Pipe[0]);  // still unread: posted again
  char buf[2];
  ASSERT_EQ(read(Pipe[0], buf, 2), 2);
  EXPECT_EQ(Take(), -1);  // one message per readiness, not one per look
  ASSERT_EQ(write(Pipe[1], "c", 1), 1);
  UnwatchFileDescriptor(Pipe[0]);
  EXPECT_EQ(Take(), -1);
  ASSERT_TRUE(WatchFileDescriptor(Pipe[0], w, kReadable));
  DestroyWindow(w);
  EXPECT_EQ(Take(), -1);
}

TEST_F(FileWatch, WaitingEndsWhenAWatchedDescriptorIsReady) {
  HWND w = MakeWindow(WS_POPUP, HWND(), nullptr);
  ASSERT_TRUE(WatchFileDescriptor(Pipe[0], w, kReadable));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    usleep(20000);
    _exit(write(Pipe[1], "x", 1) == 1 ? 0 : 1);
  }
  // No timer, no event source: without the watch this wait would raise.
  MSG msg;
  EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), 1);
  EXPECT_EQ(msg.message, kReadable);
  EXPECT_EQ(msg.wParam, WPARAM(Pipe[0]));
  char c;
  EXPECT_EQ(read(Pipe[0], &c, 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
}

}  // namespace
