// Random sequences of tree operations, some on stale or foreign handles, with handlers that
// destroy and re-parent windows from inside messages; after every step the tree must be
// consistent (run under the sanitizers, this also catches use of freed windows).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "TestWindows.h"
#include "platform/user/Timers.h"

using namespace test_user;

namespace {

// Every child lists its parent, every window appears once, top-level windows keep their
// topmost band first.
void CheckTree(const std::vector<HWND>& known) {
  std::set<std::uint32_t> seen;
  std::function<void(HWND)> walk = [&](HWND parent) {
    bool plainSeen = false;
    for (HWND h = GetTopWindow(parent); h; h = GetWindow(h, GW_HWNDNEXT)) {
      ASSERT_TRUE(IsWindow(h));
      ASSERT_TRUE(seen.insert(h.Value).second) << "a window is listed twice";
      ASSERT_EQ(GetAncestor(h, GA_PARENT), parent);
      if (!parent) {
        bool topmost = GetWindowLong(h, GWL_EXSTYLE) & WS_EX_TOPMOST;
        ASSERT_FALSE(topmost && plainSeen) << "a topmost window below a plain one";
        plainSeen |= !topmost;
      }
      walk(h);
    }
  };
  walk(HWND());
  for (HWND h : known) {
    if (IsWindow(h)) {
      EXPECT_TRUE(seen.count(h.Value)) << "a live window is not in the tree";
    }
  }
}

TEST(WindowChaos, RandomOperationsKeepTheTreeConsistent) {
  std::mt19937 random(20261220);
  std::vector<HWND> known;
  auto pick = [&]() -> HWND {
    if (known.empty() || random() % 10 == 0) return HWND(static_cast<std::uint32_t>(random()));
    return known[random() % known.size()];
  };
  // Some windows act on others from inside their own messages.
  auto meddler = [&](HWND self, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_USER) DestroyWindow(pick());
    if (msg == WM_USER + 1) SetParent(self, pick());
    if (msg == WM_DESTROY && random() % 3 == 0) SetWindowPos(pick(), HWND_TOP, 0, 0, 1, 1, 0);
    return std::nullopt;
  };
  const HWND places[] = {HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST};
  std::size_t mostAlive = 0;
  for (int step = 0; step < 1500; ++step) {
    switch (random() % 9) {
      case 0:
      case 1: {
        HWND parent = pick();
        bool child = IsWindow(parent) && random() % 2;
        known.push_back(MakeWindow(child ? WS_CHILD : WS_POPUP, child ? parent : HWND(),
                                   random() % 2 ? THandler(meddler) : nullptr, 0, 0, 10, 10,
                                   random() % 4 == 0 ? WS_EX_TOPMOST : 0));
        break;
      }
      case 2: DestroyWindow(pick()); break;
      case 3: SetParent(pick(), random() % 3 ? pick() : HWND()); break;
      case 4: {
        HWND after = random() % 2 ? places[random() % 4] : pick();
        SetWindowPos(pick(), after, int(random() % 50), 0, 5, 5, random() % 2 ? SWP_NOSIZE : 0);
        break;
      }
      case 5: SendMessage(pick(), WM_USER + random() % 2, 0, 0); break;
      case 6: PostMessage(pick(), WM_USER + random() % 2, 0, 0); break;
      case 7: ShowWindow(pick(), int(random() % 11)); break;
      case 8: {
        SetTimer(pick(), 1, 10, nullptr);
        MSG msg;
        for (int i = 0; i < 3 && PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE); ++i) DispatchMessage(&msg);
        break;
      }
    }
    CheckTree(known);
    if (::testing::Test::HasFatalFailure()) FAIL() << "at step " << step;
    mostAlive = std::max<std::size_t>(mostAlive, std::count_if(known.begin(), known.end(), IsWindow));
  }
  // The run really built a tree and tore much of it down again.
  EXPECT_GT(mostAlive, 20u);
  EXPECT_GT(known.size() - static_cast<std::size_t>(std::count_if(known.begin(), known.end(), IsWindow)), 100u);
  ResetWindows();
  for (HWND h : known) EXPECT_FALSE(IsWindow(h));
}

}  // namespace
