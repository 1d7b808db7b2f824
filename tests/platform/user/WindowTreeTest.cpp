// The window tree and z-order: parents, owners, GetWindow walks, SetParent, and the places
// that SetWindowPos's insert-after values give among siblings and in the topmost band.
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "platform/kernel/LastError.h"

using namespace test_user;

namespace {

// Builds small window trees, changes them with SetParent, SetWindowLongPtr and SetWindowPos, and
// reads the result back through the walking calls. Children turns a parent's z-order into a list
// from top to bottom, and most order checks compare such lists. Within a test the steps build on
// each other: each expected order follows from the one before it. Refused changes are checked by
// the returned value, often with the last error, and by the tree staying as it was. ResetWindows
// clears up after each test.
class WindowTree : public ::testing::Test {
 protected:
  void TearDown() override { ResetWindows(); }
};

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> result;
  // Starts at the topmost child and steps downwards until a null handle; without children the list
  // is empty. A null parent walks the top-level windows.
  for (HWND h = GetTopWindow(parent); h; h = GetWindow(h, GW_HWNDNEXT)) result.push_back(h);
  return result;
}

TEST_F(WindowTree, ParentsOwnersAndWalks) {
  HWND top = MakeWindow(WS_OVERLAPPED);
  HWND a = MakeWindow(WS_CHILD, top);
  HWND b = MakeWindow(WS_CHILD, top);
  HWND inner = MakeWindow(WS_CHILD, a);
  // The owner asked for is a child window; the top-level window above it becomes the owner
  // instead, as GetParent shows below.
  HWND popup = MakeWindow(WS_POPUP, inner);
  HWND overlapped = MakeWindow(WS_OVERLAPPED, top);
  EXPECT_EQ(Children(top), (std::vector<HWND>{b, a}));  // the newest child is on top
  EXPECT_EQ(GetWindow(b, GW_HWNDLAST), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDFIRST), b);
  EXPECT_EQ(GetWindow(a, GW_HWNDPREV), b);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), HWND());
  EXPECT_EQ(GetParent(inner), a);
  EXPECT_EQ(GetParent(popup), top);          // a popup's parent is its owner
  EXPECT_EQ(GetParent(overlapped), HWND());  // an overlapped window has none
  EXPECT_EQ(GetWindow(overlapped, GW_OWNER), top);
  EXPECT_EQ(GetAncestor(inner, GA_ROOT), top);
  EXPECT_EQ(GetAncestor(top, GA_PARENT), HWND());
  EXPECT_TRUE(IsChild(top, inner));
  EXPECT_FALSE(IsChild(inner, top));
  EXPECT_FALSE(IsChild(top, popup));
  EXPECT_EQ(GetWindowLongPtr(overlapped, GWLP_HWNDPARENT), LONG_PTR(top.Value));
  // Owners can change, but never into a cycle.
  EXPECT_EQ(SetWindowLongPtr(overlapped, GWLP_HWNDPARENT, LONG_PTR(popup.Value)), LONG_PTR(top.Value));
  // The chain now runs from overlapped to popup to top, and GA_ROOTOWNER follows it to the end.
  EXPECT_EQ(GetAncestor(overlapped, GA_ROOTOWNER), top);
  SetLastError(0);
  // This would close the ring top, overlapped, popup, top. top has no owner, so 0 alone would not
  // prove the refusal; the last error does.
  EXPECT_EQ(SetWindowLongPtr(top, GWLP_HWNDPARENT, LONG_PTR(overlapped.Value)), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(SetWindowLongPtr(a, GWLP_HWNDPARENT, LONG_PTR(popup.Value)), 0);  // a child
}

TEST_F(WindowTree, SetParentMovesTheSubtreeAndRefusesCycles) {
  HWND p1 = MakeWindow(WS_POPUP);
  HWND p2 = MakeWindow(WS_POPUP);
  HWND c = MakeWindow(WS_CHILD, p1, nullptr, 7, 9);
  HWND g = MakeWindow(WS_CHILD, c);
  // The return value is the old parent.
  EXPECT_EQ(SetParent(c, p2), p1);
  EXPECT_TRUE(Children(p1).empty());
  EXPECT_EQ(Children(p2), (std::vector<HWND>{c}));
  // g was not touched itself; it moved because its parent did.
  EXPECT_TRUE(IsChild(p2, g));
  SetLastError(0);
  // g lies below c, so c would become its own ancestor.
  EXPECT_EQ(SetParent(c, g), HWND());
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(SetParent(c, c), HWND());
  // Both refused calls left c where it was.
  EXPECT_EQ(GetParent(c), p2);
  DestroyWindow(p2);  // the moved subtree goes with its new parent
  EXPECT_FALSE(IsWindow(g));
  EXPECT_TRUE(IsWindow(p1));

  // A child cannot be rescued from a parent that is being destroyed.
  HWND rescued;
  // The handler captures rescued by reference because the child can only be made after its parent;
  // it is read when WM_DESTROY arrives, by which time it is set.
  HWND doomed = MakeWindow(WS_POPUP, HWND(), [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_DESTROY) {
      // WM_DESTROY reaches a parent before its children are destroyed, so the child still exists
      // here and the refusal is due to the dying parent.
      EXPECT_EQ(SetParent(rescued, p1), HWND());
    }
    return std::nullopt;
  });
  rescued = MakeWindow(WS_CHILD, doomed);
  DestroyWindow(doomed);
  EXPECT_FALSE(IsWindow(rescued));
  EXPECT_TRUE(Children(p1).empty());
}

TEST_F(WindowTree, ZOrderAmongSiblings) {
  HWND parent = MakeWindow(WS_POPUP);
  HWND a = MakeWindow(WS_CHILD, parent);
  HWND b = MakeWindow(WS_CHILD, parent);
  HWND c = MakeWindow(WS_CHILD, parent);
  // Position and size are left alone, so the zeros passed with these flags have no effect.
  const UINT keep = SWP_NOMOVE | SWP_NOSIZE;
  struct {
    HWND window, after;
    std::vector<HWND> order;
  } cases[] = {
      {a, HWND_TOP, {a, c, b}},
      {a, HWND_BOTTOM, {c, b, a}},
      {c, b, {b, c, a}},
      {a, b, {b, a, c}},
      {b, HWND_TOPMOST, {b, a, c}},  // no topmost band among children: just the top
  };
  // The cases are not independent: they start from c, b, a and each one works on the order left by
  // the last. In the third, c goes directly below b, turning c, b, a into b, c, a.
  for (const auto& k : cases) {
    ASSERT_TRUE(SetWindowPos(k.window, k.after, 0, 0, 0, 0, keep));
    EXPECT_EQ(Children(parent), k.order);
  }
  // SWP_NOZORDER makes the insert-after value count for nothing.
  EXPECT_TRUE(SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, keep | SWP_NOZORDER));
  EXPECT_EQ(Children(parent), (std::vector<HWND>{b, a, c}));
}

TEST_F(WindowTree, TopmostWindowsStayAboveTheOthers) {
  HWND a = MakeWindow(WS_POPUP);
  HWND b = MakeWindow(WS_POPUP);
  HWND lock = MakeWindow(WS_POPUP, HWND(), nullptr, 0, 0, 10, 10, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
  HWND c = MakeWindow(WS_POPUP);
  // Keeps just this test's windows, so other top-level windows cannot disturb the comparison.
  auto order = [&] {
    std::vector<HWND> ours;
    for (HWND h : Children(HWND()))
      if (h == a || h == b || h == c || h == lock) ours.push_back(h);
    return ours;
  };
  // c is newer than lock but still starts below the topmost band.
  EXPECT_EQ(order(), (std::vector<HWND>{lock, c, b, a}));
  // Coming to the top means the top of the window's own band, so a stops below lock.
  BringWindowToTop(a);
  EXPECT_EQ(order(), (std::vector<HWND>{lock, a, c, b}));
  SetWindowPos(b, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{b, lock, a, c}));
  // lock is the lowest topmost window, so the place right after it is the first one outside the
  // band; c passes a.
  SetWindowPos(c, lock, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // cannot enter the band
  EXPECT_EQ(order(), (std::vector<HWND>{b, lock, c, a}));
  // Leaves the band for the place just below it, ahead of c and a, and loses the topmost style.
  SetWindowPos(b, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{lock, b, c, a}));
  EXPECT_FALSE(GetWindowLong(b, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // Going to the bottom also takes a topmost window out of its band, style bit included.
  SetWindowPos(lock, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order().back(), lock);
  EXPECT_FALSE(GetWindowLong(lock, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

}  // namespace
