// Windows never get more than a window may have: creation and positioning clamp coordinates
// and sides to 32767 and a window's pixels to the cap, also what WM_WINDOWPOSCHANGING answers.
#include <gtest/gtest.h>

#include <climits>

#include "TestWindows.h"
#include "platform/user/WindowLimits.h"

using namespace test_user;

namespace {

// Feeds ordinary and extreme rectangles to window creation, SetWindowPos and MoveWindow, and
// compares the resulting window rectangle with the clamped one. A table drives the direct
// requests, while a handler that rewrites the proposed position covers the path through
// WM_WINDOWPOSCHANGING.
class WindowLimits : public ::testing::Test {
 protected:
  void TearDown() override { ResetWindows(); }
};

TRect WindowRectOf(HWND w) {
  RECT r;
  EXPECT_TRUE(GetWindowRect(w, &r));
  return r;
}

// When the pixel cap is exceeded the width stays and the height shrinks: 8192 columns leave
// 33554432 / 8192 = 4096 rows. 5792 by 5792 is 33547264 pixels, just under the cap, and passes
// unchanged.
struct TLimitCase {
  const char* Name;
  int X, Y, Width, Height;
  TRect Expected;
};

// 2^25 pixels over 32767 columns leave 1024 rows.
const TLimitCase kCases[] = {
    {"ordinary", 10, 20, 300, 200, Bounds(10, 20, 300, 200)},
    {"largest square", 0, 0, 5792, 5792, Bounds(0, 0, 5792, 5792)},
    {"widest", 0, 0, INT_MAX, INT_MAX, Bounds(0, 0, kMaxWindowCoord, 1024)},
    {"tallest", 0, 0, 1, INT_MAX, Bounds(0, 0, 1, kMaxWindowCoord)},
    {"over the cap", 0, 0, 8192, 8192, Bounds(0, 0, 8192, 4096)},
    {"far out", INT_MAX, INT_MIN, 50, 40, Bounds(kMaxWindowCoord, -kMaxWindowCoord, 50, 40)},
    {"negative sides", 5, 5, -10, INT_MIN, Bounds(5, 5, 0, 0)},
    {"no columns", 0, 0, 0, INT_MAX, Bounds(0, 0, 0, kMaxWindowCoord)},
};

TEST_F(WindowLimits, CreationAndPositioningClampTheRectangle) {
  for (const TLimitCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    HWND made = MakeWindow(WS_OVERLAPPED, HWND(), nullptr, c.X, c.Y, c.Width, c.Height);
    EXPECT_EQ(WindowRectOf(made), c.Expected);
    HWND moved = MakeWindow(WS_OVERLAPPED);
    ASSERT_TRUE(SetWindowPos(moved, HWND(), c.X, c.Y, c.Width, c.Height, SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_EQ(WindowRectOf(moved), c.Expected);
    HWND child = MakeWindow(WS_CHILD | WS_VISIBLE, made, nullptr, 0, 0, c.Width, c.Height);
    EXPECT_EQ(WindowRectOf(child).Width(), c.Expected.Width());
    // Widened to 64 bits so that the product of two unclamped sides could not overflow and hide a
    // failure.
    EXPECT_LE(std::int64_t{WindowRectOf(child).Width()} * WindowRectOf(child).Height(), kMaxWindowPixels);
  }
}

TEST_F(WindowLimits, AnAnswerToTheChangingMessageIsClampedAndReportedAsApplied) {
  WINDOWPOS changed{};
  HWND w = MakeWindow(WS_OVERLAPPED, HWND(), [&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    // Only followed for the two position messages, where lParam points to a WINDOWPOS.
    auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
    if (msg == WM_WINDOWPOSCHANGING) {
      pos->x = INT_MIN;
      pos->cx = INT_MAX;
      pos->cy = INT_MAX;
    }
    if (msg == WM_WINDOWPOSCHANGED) changed = *pos;
    return std::nullopt;
  });
  // The handler replaces x and both sides of this request but leaves y at 0.
  ASSERT_TRUE(MoveWindow(w, 0, 0, 10, 10, TRUE));
  EXPECT_EQ(WindowRectOf(w), Bounds(-kMaxWindowCoord, 0, kMaxWindowCoord, 1024));
  // The message after the move must carry the clamped values, not the INT_MIN and INT_MAX the
  // handler wrote.
  EXPECT_EQ(changed.x, -kMaxWindowCoord);
  EXPECT_EQ(changed.cx, kMaxWindowCoord);
  EXPECT_EQ(changed.cy, 1024);
}

}  // namespace
