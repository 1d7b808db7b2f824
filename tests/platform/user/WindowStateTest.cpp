// Window state: window longs and subclassing, rectangles and SetWindowPos messages,
// visibility, enabling and text.
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/kernel/LastError.h"

using namespace test_user;

namespace {

// Creates windows through MakeWindow, acts on them with the window calls, and compares both the
// resulting state and the messages that were sent. A handler given to MakeWindow answers a message
// with a value, or passes it on by returning nullopt. The messages collect in one shared log, so a
// test that compares whole lists first clears what creation left there. Where 0 or null is both a
// failure and a possible answer, the last error is zeroed before the call and read after it.
// ResetWindows runs after each test, while the hook's globals are set by the test that uses them.
class WindowState : public ::testing::Test {
 protected:
  void TearDown() override { ResetWindows(); }
};

// HookProc is a plain function and cannot capture, so the procedure it forwards to is kept here.
// It is filled from SetWindowLongPtr's return value, so the hook must get no message before that
// assignment is done.
WNDPROC gPrevious = nullptr;
// Counts position changes that carry SWP_SHOWWINDOW; the test zeroes it just before the show.
int gHooked = 0;

LRESULT HookProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Adding 100 to the forwarded answer shows in one number that both procedures ran: 5 from the
  // window's handler comes back as 105.
  if (msg == WM_USER) return 100 + CallWindowProc(gPrevious, hwnd, msg, wParam, lParam);
  // The message is tested first because lParam points to a WINDOWPOS only for the position
  // messages; the cast must not be reached for others.
  if (msg == WM_WINDOWPOSCHANGED &&
      (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW))
    ++gHooked;
  return CallWindowProc(gPrevious, hwnd, msg, wParam, lParam);
}

TEST_F(WindowState, SubclassingThroughTheProcedureLong) {
  HWND w = MakeWindow(WS_POPUP, HWND(), [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_USER) return 5;
    return std::nullopt;
  });
  gPrevious = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HookProc)));
  ASSERT_NE(gPrevious, nullptr);
  EXPECT_EQ(GetWindowLongPtr(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&HookProc));
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 105);  // the hook first, then the original
  // Zeroed so that only the show below is counted.
  gHooked = 0;
  ShowWindow(w, SW_SHOW);
  EXPECT_EQ(gHooked, 1);  // a show arrives as a position change with SWP_SHOWWINDOW
  // WM_SHOWWINDOW still reaches the log because the hook forwards what it does not answer itself.
  EXPECT_EQ(LoggedWindows(WM_SHOWWINDOW), (std::vector<HWND>{w}));

  SetLastError(0);
  EXPECT_EQ(GetWindowLong(w, GWL_WNDPROC), 0);  // a procedure does not fit 32 bits
  EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
  // The refused call leaves the hook in place, which the next call confirms by returning HookProc
  // as the old value.
  EXPECT_EQ(SetWindowLongPtr(w, GWLP_WNDPROC, 0), 0);  // no procedure at all is refused
  EXPECT_EQ(SetWindowLongPtr(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gPrevious)),
            reinterpret_cast<LONG_PTR>(&HookProc));
  // 5 instead of 105: the hook is out of the path again.
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 5);
}

TEST_F(WindowState, WindowLongs) {
  HWND parent = MakeWindow(WS_POPUP);
  HWND w = MakeWindow(WS_CHILD | WS_TABSTOP, parent, nullptr, 0, 0, 10, 10, WS_EX_CLIENTEDGE, 42);
  EXPECT_EQ(GetWindowLong(w, GWL_ID), 42);
  EXPECT_EQ(GetWindowLong(w, GWL_EXSTYLE), LONG(WS_EX_CLIENTEDGE));
  // Drops the creation messages, so the list below holds just those of the style change.
  Log().clear();
  // The call returns the old style and replaces the whole value instead of merging bits, so
  // WS_TABSTOP is gone afterwards.
  EXPECT_EQ(DWORD(SetWindowLong(w, GWL_STYLE, LONG(WS_CHILD | WS_BORDER))), WS_CHILD | WS_TABSTOP);
  EXPECT_EQ(DWORD(GetWindowLong(w, GWL_STYLE)), WS_CHILD | WS_BORDER);
  EXPECT_EQ(LoggedMessages(w), (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
  // The test class has 8 extra bytes: longs at 0 and 4, a pointer-sized one at 0.
  EXPECT_EQ(SetWindowLong(w, 4, -3), 0);
  // The sign survives the 32-bit slot.
  EXPECT_EQ(GetWindowLong(w, 4), -3);
  // Eight bytes from offset 0 cover both longs, so this overwrites the -3 stored at 4.
  SetWindowLongPtr(w, 0, LONG_PTR(0x1122334455667788));
  EXPECT_EQ(GetWindowLongPtr(w, 0), LONG_PTR(0x1122334455667788));
  // 8 is just past the extra bytes, 5 would need bytes 5 to 8 where the last is 7, and the
  // negative ones name no window long.
  for (int bad : {8, 5, -2, -100}) {
    SetLastError(0);
    // 0 could also be an old value, so the refusal is told by the last error, cleared in each
    // round.
    EXPECT_EQ(SetWindowLong(w, bad, 1), 0) << bad;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX) << bad;
  }
  // Bytes 4 to 7 hold part of the value written at 0, so this 0 is a refusal and not stored
  // content.
  EXPECT_EQ(GetWindowLongPtr(w, 4), 0);  // 8 bytes from 4 do not fit
  SetWindowLongPtr(w, GWLP_USERDATA, 77);
  EXPECT_EQ(GetWindowLongPtr(w, GWLP_USERDATA), 77);
  // The property holds the bare pointer; the address of a local serves as a recognisable value and
  // is only compared.
  EXPECT_TRUE(SetProp(w, "Lock", &parent));
  EXPECT_EQ(GetProp(w, "Lock"), &parent);
  EXPECT_EQ(RemoveProp(w, "Lock"), &parent);
  EXPECT_EQ(GetProp(w, "Lock"), nullptr);
}

TEST_F(WindowState, RectanglesAndPositionMessages) {
  // The parent keeps a 5-pixel frame around its client area.
  auto framed = [](HWND, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg != WM_NCCALCSIZE) return std::nullopt;
    // A nonzero wParam means lParam points to NCCALCSIZE_PARAMS, whose first rectangle is the one
    // to shrink; with zero it points to a bare RECT. Both forms have to be handled for the frame
    // to hold in every calculation.
    RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                     : reinterpret_cast<RECT*>(lParam);
    // Takes 5 pixels from each side in place, so 200 x 150 leaves a client area of 190 x 140.
    InflateRect(*r, -5, -5);
    return 0;
  };
  HWND top = MakeWindow(WS_POPUP, HWND(), framed, 100, 50, 200, 150);
  HWND child = MakeWindow(WS_CHILD, top, nullptr, 10, 20, 30, 40);
  RECT r;
  GetClientRect(top, &r);
  EXPECT_EQ(r, Rect(0, 0, 190, 140));
  GetWindowRect(child, &r);
  // Child positions count from the parent's client origin: 100 + 5 + 10 = 115 and 50 + 5 + 20 =
  // 75, then 30 x 40 more for the far corner.
  EXPECT_EQ(r, Rect(115, 75, 145, 115));
  POINT p{1, 2};
  ClientToScreen(child, &p);
  EXPECT_EQ(p, Point(116, 77));
  ScreenToClient(top, &p);
  // The screen point (116, 77) less the parent's client origin (105, 55).
  EXPECT_EQ(p, Point(11, 22));
  POINT q{0, 0};
  MapWindowPoints(child, top, &q, 1);
  EXPECT_EQ(q, Point(10, 20));

  // A position change: the changing handler may alter it; the changed message and WM_SIZE /
  // WM_MOVE report only what really changed.
  HWND w = MakeWindow(WS_POPUP, HWND(), [](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    // Forces the width to the 64 the window already has, whatever the caller asks for.
    if (msg == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(lParam)->cx = 64;
    return std::nullopt;
  }, 0, 0, 64, 10);
  Log().clear();
  ASSERT_TRUE(MoveWindow(w, 3, 4, 500, 10, TRUE));
  GetWindowRect(w, &r);
  EXPECT_EQ(r, Bounds(3, 4, 64, 10));
  // The requested 500 was turned back into 64, so the size did not change: no WM_NCCALCSIZE and no
  // WM_SIZE, just the move.
  EXPECT_EQ(LoggedMessages(w), (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}));
  Log().clear();
  // SWP_NOMOVE makes the zero position count for nothing; only the height goes from 10 to 20,
  // hence WM_SIZE without WM_MOVE.
  SetWindowPos(w, HWND(), 0, 0, 64, 20, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(LoggedMessages(w), (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_NCCALCSIZE,
                                                  WM_WINDOWPOSCHANGED, WM_SIZE}));
  GetClientRect(w, &r);
  EXPECT_EQ(r, Rect(0, 0, 64, 20));
}

TEST_F(WindowState, VisibilityFollowsTheParents) {
  HWND top = MakeWindow(WS_POPUP);
  HWND child = MakeWindow(WS_CHILD | WS_VISIBLE, top);
  EXPECT_FALSE(IsWindowVisible(child));  // its parent is hidden
  // ShowWindow returns whether the window was visible before, not whether the call worked, so the
  // first show gives false.
  EXPECT_FALSE(ShowWindow(top, SW_SHOWNORMAL));
  EXPECT_TRUE(IsWindowVisible(child));
  Log().clear();
  EXPECT_TRUE(ShowWindow(top, SW_SHOW));  // already visible: nothing happens
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(ShowWindow(top, SW_HIDE));
  // Hidden, the active window lets go of the activation and the focus.
  EXPECT_EQ(LoggedMessages(top), (std::vector<UINT>{WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_NCACTIVATE,
                                                    WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS,
                                                    WM_WINDOWPOSCHANGED}));
  EXPECT_FALSE(IsWindowVisible(top));
  EXPECT_FALSE(IsWindowVisible(child));
}

TEST_F(WindowState, MinimizeMaximizeAndRestore) {
  std::vector<WPARAM> sizes;
  // Only notes the kind of each WM_SIZE; returning nullopt leaves the message to its normal
  // handling.
  auto recordSizes = [&](HWND, UINT msg, WPARAM kind, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_SIZE) sizes.push_back(kind);
    return std::nullopt;
  };
  HWND w = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND(), recordSizes, 10, 20, 100, 80);
  HWND child = MakeWindow(WS_CHILD | WS_VISIBLE, w, nullptr, 5, 5, 10, 10);
  RECT work, r;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
  // Forgets the sizes sent during creation, so the final list starts with the maximize.
  sizes.clear();
  EXPECT_TRUE(ShowWindow(w, SW_SHOWMAXIMIZED));
  EXPECT_TRUE(IsZoomed(w));
  GetWindowRect(w, &r);
  EXPECT_EQ(r, work);
  // A maximized child fills its parent's client area, not the work area. It has no recorder, so
  // its own WM_SIZE stays out of the list.
  ShowWindow(child, SW_MAXIMIZE);
  RECT parentClient;
  GetClientRect(w, &parentClient);  // the work area less the frame
  EXPECT_LT(parentClient.Width(), work.Width());
  GetClientRect(child, &r);
  EXPECT_EQ(r, parentClient);
  ShowWindow(w, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(w));
  GetWindowRect(w, &r);
  // The bounds from before the maximize were remembered and come back exactly.
  EXPECT_EQ(r, Bounds(10, 20, 100, 80));
  ShowWindow(w, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(w));
  // A minimized window still counts as visible.
  EXPECT_TRUE(IsWindowVisible(w));
  ShowWindow(w, SW_SHOWNORMAL);
  EXPECT_FALSE(IsIconic(w));
  GetWindowRect(w, &r);
  EXPECT_EQ(r, Bounds(10, 20, 100, 80));
  EXPECT_EQ(sizes, (std::vector<WPARAM>{SIZE_MAXIMIZED, SIZE_RESTORED, SIZE_MINIMIZED, SIZE_RESTORED}));
}

TEST_F(WindowState, EnablingAndText) {
  HWND w = MakeWindow(WS_POPUP);
  // EnableWindow returns whether the window was disabled before the call: false here, true for the
  // two calls that follow.
  EXPECT_FALSE(EnableWindow(w, FALSE));
  EXPECT_TRUE(EnableWindow(w, FALSE));  // no change, no second message
  EXPECT_FALSE(IsWindowEnabled(w));
  EXPECT_TRUE(EnableWindow(w, TRUE));
  EXPECT_TRUE(IsWindowEnabled(w));
  // Three calls but two real changes, so two messages.
  EXPECT_EQ(LoggedWindows(WM_ENABLE).size(), 2u);

  ASSERT_TRUE(SetWindowText(w, "Shimmer"));
  EXPECT_EQ(GetWindowTextLength(w), 7);
  char small[4] = "zzz";
  // The size includes the terminator: 4 bytes take 3 characters and the closing zero.
  EXPECT_EQ(GetWindowText(w, small, sizeof small), 3);
  EXPECT_STREQ(small, "Shi");
  // With no room at all nothing is copied, not even a terminator, and the length is 0.
  EXPECT_EQ(GetWindowText(w, small, 0), 0);
  EXPECT_EQ(GetWindowTextString(w), "Shimmer");
  // A null text empties the title.
  SetWindowText(w, nullptr);
  EXPECT_EQ(GetWindowTextString(w), "");
}

}  // namespace
