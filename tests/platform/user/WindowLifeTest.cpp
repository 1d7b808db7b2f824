// Creating and destroying windows: the message sequences, destruction order across children
// and owned windows, refused creation, exceptions in handlers and stale handles.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestWindows.h"
#include "platform/kernel/LastError.h"
#include "platform/user/Timers.h"

using namespace test_user;

namespace {

// Checks the window life cycle by comparing the recorded message log and the handles' validity
// with what each creation or destruction should leave. Handlers passed at creation act from inside
// messages: they refuse, throw or destroy their own window. Tests clear the log or the last error
// just before the step under test, so that earlier calls do not count. The teardown resets the
// shared windows, handlers and log after each test.
class WindowLife : public ::testing::Test {
 protected:
  void TearDown() override { ResetWindows(); }
};

TEST_F(WindowLife, CreationSendsTheMessagesInOrder) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(w);
  // The whole list is compared, so an extra, missing or reordered message fails. Activation and
  // focus fall between the two position messages.
  EXPECT_EQ(LoggedMessages(w),
            (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
                               WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_ACTIVATEAPP, WM_NCACTIVATE,
                               WM_ACTIVATE, WM_SETFOCUS, WM_WINDOWPOSCHANGED}));
  EXPECT_TRUE(IsWindowVisible(w));
}

TEST_F(WindowLife, DestroyGoesThroughOwnedWindowsThenParentsBeforeChildren) {
  HWND top = MakeWindow(WS_OVERLAPPED);
  HWND child = MakeWindow(WS_CHILD, top);
  HWND grandchild = MakeWindow(WS_CHILD, child);
  // The parent passed is a child window, yet the owner becomes its top-level ancestor, so this
  // window goes when the top one does.
  HWND owned = MakeWindow(WS_POPUP, child);  // owned by the top-level ancestor
  ASSERT_TRUE(owned);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), top);
  Log().clear();
  ASSERT_TRUE(DestroyWindow(top));
  // The owned window is finished before the top one hears anything. WM_DESTROY then runs from
  // parent to child, and WM_NCDESTROY comes back from the innermost window outwards.
  EXPECT_EQ(Log(), (std::vector<TLogEntry>{{owned, WM_DESTROY},
                                           {owned, WM_NCDESTROY},
                                           {top, WM_DESTROY},
                                           {child, WM_DESTROY},
                                           {grandchild, WM_DESTROY},
                                           {grandchild, WM_NCDESTROY},
                                           {child, WM_NCDESTROY},
                                           {top, WM_NCDESTROY}}));
  for (HWND h : {top, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowLife, StaleHandlesFailEverywhere) {
  HWND old = MakeWindow(WS_POPUP);
  ASSERT_TRUE(DestroyWindow(old));
  HWND reused = MakeWindow(WS_POPUP);  // likely takes the freed slot
  // Even if the slot is taken again, the handle value must differ, or the calls below would act on
  // the new window.
  ASSERT_NE(reused, old);
  Log().clear();
  RECT r;
  EXPECT_EQ(SendMessage(old, WM_USER, 0, 0), 0);
  EXPECT_FALSE(PostMessage(old, WM_USER, 0, 0));
  EXPECT_FALSE(SetWindowPos(old, HWND_TOP, 1, 2, 3, 4, 0));
  EXPECT_FALSE(ShowWindow(old, SW_SHOW));
  EXPECT_FALSE(GetWindowRect(old, &r));
  EXPECT_EQ(SetTimer(old, 1, 20, nullptr), 0u);
  EXPECT_FALSE(SetWindowText(old, "x"));
  EXPECT_FALSE(DestroyWindow(old));
  // Zero is also a possible style value, so the cleared last error is what tells failure from a
  // real result.
  SetLastError(0);
  EXPECT_EQ(GetWindowLong(old, GWL_STYLE), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_FALSE(MakeWindow(WS_CHILD, old));
  EXPECT_FALSE(IsWindow(HWND(0x12345678u)));
  EXPECT_TRUE(Log().empty());  // nothing reached the window that reuses the slot
  EXPECT_TRUE(IsWindow(reused));
}

TEST_F(WindowLife, RefusedCreationLeavesNoWindow) {
  HWND seen;
  HWND w = MakeWindow(WS_POPUP, HWND(), [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Creation returns a null handle when refused, so the handler keeps the handle for the checks
    // afterwards.
    seen = h;
    // Returning -1 from WM_CREATE refuses the window, which has already had WM_NCCREATE and so
    // must still end with WM_NCDESTROY.
    if (msg == WM_CREATE) return -1;
    return std::nullopt;
  });
  EXPECT_FALSE(w);
  EXPECT_FALSE(IsWindow(seen));
  EXPECT_EQ(LoggedMessages(seen).back(), WM_NCDESTROY);

  SetLastError(0);
  EXPECT_FALSE(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, HWND(), HMENU(),
                              HINSTANCE(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
  EXPECT_FALSE(MakeWindow(WS_CHILD));  // a child needs a parent
  EXPECT_EQ(GetLastError(), ERROR_TLW_WITH_WSCHILD);
}

TEST_F(WindowLife, ExceptionsInCreationAndDestructionLeaveAConsistentTree) {
  HWND failing;
  EXPECT_THROW(MakeWindow(WS_POPUP, HWND(),
                          [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
                            failing = h;
                            if (msg == WM_CREATE) throw std::runtime_error("create failed");
                            return std::nullopt;
                          }),
               std::runtime_error);
  EXPECT_FALSE(IsWindow(failing));

  HWND top = MakeWindow(WS_POPUP);
  // The exception comes in the middle of the tree's destruction: the child throws while its parent
  // is going and its sibling still has to go.
  HWND child = MakeWindow(WS_CHILD, top, [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_DESTROY) throw std::runtime_error("destroy failed");
    return std::nullopt;
  });
  HWND sibling = MakeWindow(WS_CHILD, top);
  // The caller gets the exception, but all three windows must be gone by then, with the top one
  // receiving the last WM_NCDESTROY.
  EXPECT_THROW(DestroyWindow(top), std::runtime_error);
  for (HWND h : {top, child, sibling}) EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(LoggedWindows(WM_NCDESTROY).back(), top);
}

TEST_F(WindowLife, WindowMayDestroyItselfInsideItsHandler) {
  HWND w = MakeWindow(WS_POPUP, HWND(), [](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_USER) {
      EXPECT_TRUE(DestroyWindow(h));
      EXPECT_FALSE(IsWindow(h));
      // The result must reach SendMessage although the window no longer exists. The handler itself
      // stays alive in the shared list until the reset, so returning from it here is valid.
      return 7;
    }
    if (msg == WM_DESTROY) {
      EXPECT_FALSE(DestroyWindow(h));  // already going
    }
    return std::nullopt;
  });
  // The timer and the posted message exist before the window destroys itself, so the checks at the
  // end can show that both went with it.
  SetTimer(w, 1, 20, nullptr);
  PostMessage(w, WM_USER + 1, 0, 0);
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 7);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));  // its posted messages went too
  EXPECT_FALSE(KillTimer(w, 1));                              // and its timers
}

TEST_F(WindowLife, ClassesRegisterOnceAndStayWhileWindowsUseThem) {
  WNDCLASSEX wc;
  wc.lpfnWndProc = &DefWindowProc;
  wc.lpszClassName = "LifeClass";
  ASSERT_NE(RegisterWindowClass(wc), 0);
  // Class names compare without regard to case, so this counts as a duplicate of the class above.
  wc.lpszClassName = "lifeCLASS";
  EXPECT_EQ(RegisterWindowClass(wc), 0);
  EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
  // The window procedure is left unset, which must make registration fail.
  WNDCLASSEX noProc;
  noProc.lpszClassName = "NoProc";
  EXPECT_EQ(RegisterClassEx(&noProc), 0);

  HWND w = CreateWindowEx(0, "LIFECLASS", "title", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(),
                          HINSTANCE(), nullptr);
  ASSERT_TRUE(w);
  // Eight bytes hold seven characters and the terminator. The name comes back as registered, not
  // in the capitals used to create the window.
  char name[8];
  EXPECT_EQ(GetClassName(w, name, sizeof name), 7);
  EXPECT_STREQ(name, "LifeCla");  // cut to the buffer
  EXPECT_EQ(GetWindowTextString(w), "title");
  // Refused while a window of the class exists; the same call succeeds once that window is
  // destroyed.
  EXPECT_FALSE(UnregisterClass("LifeClass", HINSTANCE()));
  EXPECT_EQ(GetLastError(), ERROR_CLASS_HAS_WINDOWS);
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClass("LifeClass", HINSTANCE()));
  EXPECT_FALSE(GetClassInfoEx(HINSTANCE(), "LifeClass", &wc));
}

}  // namespace
