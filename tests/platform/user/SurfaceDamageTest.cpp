// What drawing on a window tells the display: every way of drawing reports the rectangle it
// changed at the queue's next look, in the top-level window's coordinates, whether or not the
// DC is ever released.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Painting.h"
#include "tests/platform/user/NcFixture.h"

using namespace test_user;

namespace {

// Records what the window system reports and how often it asks to present.
class TSpyBackend : public TDisplayBackend {
 public:
  void WindowChanged(HWND, TWindowChange) override {}
  void SurfaceChanged(HWND topLevel, const TRect& rect) override { Changed.push_back({topLevel, rect}); }
  void Present() override { ++Presents; }
  TSize ScreenSize() const override { return {640, 480}; }
  TSurface* Screen() override { return nullptr; }
  TEventSource* Events() override { return nullptr; }

  // The box of every rectangle reported for the window; empty when none was.
  TRect Reported(HWND topLevel) const {
    TRect box;
    for (const auto& [h, r] : Changed)
      if (h == topLevel) UnionRect(box, box, r);
    return box;
  }

  std::vector<std::pair<HWND, TRect>> Changed;
  int Presents = 0;
};

class SurfaceDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallDisplayBackend(&Backend);
    Form = MakeWindow(WS_POPUP | WS_VISIBLE, HWND(), nullptr, 0, 0, 200, 150);
    Child = MakeWindow(WS_CHILD | WS_VISIBLE, Form, nullptr, 40, 30, 100, 80);
    Pump();  // first paints
    Backend.Changed.clear();
  }
  void TearDown() override {
    ResetWindows();
    InstallDisplayBackend(nullptr);
  }

  TSpyBackend Backend;
  HWND Form, Child;
};

TEST_F(SurfaceDamageTest, EveryWayOfDrawingReportsWhatItChangedAtTheNextLook) {
  struct TCase {
    std::string Name;
    std::function<void(HDC)> Draw;
    TRect Expected;  // in the child's client coordinates
  };
  const std::vector<TCase> cases = {
      {"FillRect",
       [](HDC dc) {
         RECT r{5, 6, 25, 16};
         FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
       },
       {5, 6, 25, 16}},
      {"PatBlt", [](HDC dc) { PatBlt(dc, 10, 10, 4, 3, DSTINVERT); }, {10, 10, 14, 13}},
      {"SetPixel", [](HDC dc) { SetPixel(dc, 7, 8, 0x123456); }, {7, 8, 8, 9}},
      {"LineTo",
       [](HDC dc) {
         MoveToEx(dc, 2, 3, nullptr);
         LineTo(dc, 12, 9);
       },
       {2, 3, 12, 9}},
      {"BitBlt from memory",
       [](HDC dc) {
         HDC mem = CreateCompatibleDC(dc);
         HBITMAP bmp = CreateCompatibleBitmap(dc, 30, 20);
         HGDIOBJ old = SelectObject(mem, bmp);
         BitBlt(dc, 50, 40, 30, 20, mem, 0, 0, SRCCOPY);
         SelectObject(mem, old);
         DeleteObject(bmp);
         DeleteDC(mem);
       },
       {50, 40, 80, 60}},
      {"DrawFocusRect",
       [](HDC dc) {
         RECT r{20, 20, 40, 30};
         DrawFocusRect(dc, &r);
       },
       {20, 20, 40, 30}},
      // Clipped to the window: a fill far larger reports only the client area.
      {"clipped FillRect",
       [](HDC dc) {
         RECT r{-50, -50, 500, 500};
         FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
       },
       {0, 0, 100, 80}},
  };
  TPoint childAt{40, 30};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Backend.Changed.clear();
    HDC dc = GetDC(Child);  // held, as a transition's canvas holds it
    c.Draw(dc);
    EXPECT_TRUE(Backend.Changed.empty()) << "reported before the queue looked";
    Present();
    TRect expected = c.Expected;
    OffsetRect(expected, childAt.X, childAt.Y);
    EXPECT_EQ(Backend.Reported(Form), expected);
    // Drawing nothing more reports nothing more, and releasing the DC adds nothing.
    Backend.Changed.clear();
    Present();
    ReleaseDC(Child, dc);
    Present();
    EXPECT_TRUE(Backend.Changed.empty());
  }
}

TEST_F(SurfaceDamageTest, TextReportsWhereItsGlyphsAndBackgroundLie) {
  HDC dc = GetDC(Form);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 60, 70, "Shimmer", 7);
  SIZE size;
  GetTextExtentPoint32(dc, "Shimmer", 7, &size);
  Present();
  TRect reported = Backend.Reported(Form);
  EXPECT_FALSE(IsRectEmpty(reported));
  TRect cell{60, 70, 60 + size.cx, 70 + size.cy};
  TRect within;
  IntersectRect(within, reported, cell);
  EXPECT_EQ(within, reported) << "text reported outside its cell";
  ReleaseDC(Form, dc);
}

TEST_F(SurfaceDamageTest, AChildThatMovesOrHidesUncoversItsParentWithoutARepaint) {
  SetWindowPos(Child, HWND(), 100, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  Present();
  TRect both{40, 30, 200, 140};  // where it was and where it is, clipped by nothing yet
  TRect reported = Backend.Reported(Form);
  TRect covered;
  UnionRect(covered, reported, both);
  EXPECT_EQ(covered, reported) << "the old or the new place was not reported";
  Backend.Changed.clear();
  ShowWindow(Child, SW_HIDE);
  Present();
  EXPECT_EQ(Backend.Reported(Form), (TRect{100, 60, 200, 140}));
  Backend.Changed.clear();
  DestroyWindow(Child);
  Present();
  EXPECT_TRUE(Backend.Changed.empty()) << "a hidden child covers nothing when it goes";
}

TEST_F(SurfaceDamageTest, EveryLookOfTheQueuePresents) {
  int before = Backend.Presents;
  MSG msg;
  PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE);
  PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE);
  EXPECT_EQ(Backend.Presents, before + 2);
}

}  // namespace
