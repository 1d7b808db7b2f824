// Invalidation and WM_PAINT, paint DCs, client and window DCs, and painting into a given DC.
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Painting.h"
#include "platform/user/Timers.h"

using namespace test_user;

namespace {

// A COLORREF holds red in its lowest byte and blue in its third, so these read the other way round
// from web colours.
constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

class PaintTest : public ::testing::Test {
 protected:
  // Tests here leave windows open, so the cleanup has to happen after each one, also when an
  // ASSERT ends it early.
  void TearDown() override { ResetWindows(); }

  // Handles everything queued, painting included.
  static void Drain() {
    // PeekMessage ends the loop once nothing is pending, where GetMessage would wait. A window
    // that handles WM_PAINT without validating would keep it going forever, since the message
    // comes back as long as an update region remains.
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  }
  // Reads through a window DC, so the coordinates count from the outer corner and can reach the
  // frame as well as the client area.
  static COLORREF WindowPixel(HWND hwnd, int x, int y) {
    HDC dc = GetWindowDC(hwnd);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return c;
  }
  static void Fill(HDC dc, const RECT& r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
};

// Paints the whole client area red through BeginPaint and remembers what it was given.
struct TRedPainter {
  // Holds the data of the latest paint and stays readable after EndPaint, which lets the tests
  // compare its rcPaint, hdc and fErase.
  PAINTSTRUCT Last;
  int Count = 0;
  // The handler keeps a pointer to this object, so the painter has to outlive the window's last
  // message.
  THandler Handler() {
    return [this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
      // A WM_PAINT with a DC in wParam is left to the default handling; BeginPaint is for the
      // update region alone.
      if (msg != WM_PAINT || wParam) return std::nullopt;
      HDC dc = BeginPaint(hwnd, &Last);
      // Far larger than the test windows, so what turns red is decided by the clipping of the DC
      // and not by this rectangle.
      RECT all = Rect(-100, -100, 1000, 1000);
      HBRUSH brush = CreateSolidBrush(kRed);
      FillRect(dc, &all, brush);
      DeleteObject(brush);
      EndPaint(hwnd, &Last);
      ++Count;
      return 0;
    };
  }
};

// A frame of 5 pixels around the client area.
std::optional<LRESULT> FramedHandler(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_NCCALCSIZE) return std::nullopt;
  // With wParam set, lParam points to NCCALCSIZE_PARAMS, otherwise to a plain RECT. The rectangle
  // to shrink is the first one in either case.
  RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                   : reinterpret_cast<RECT*>(lParam);
  InflateRect(*r, -5, -5);
  return 0;
}

TEST_F(PaintTest, InvalidationsCoalesceIntoOnePaintThatValidates) {
  TRedPainter painter;
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, HWND(), painter.Handler());
  Drain();
  ASSERT_EQ(painter.Count, 1);  // shown: painted once
  RECT a = Rect(10, 10, 20, 20), b = Rect(30, 5, 40, 15);
  InvalidateRect(w, &a, FALSE);
  InvalidateRect(w, &b, FALSE);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
  // The update rectangle encloses both invalid ones: the smaller left and top are 10 and 5, the
  // larger right and bottom 40 and 20.
  EXPECT_EQ(update, Rect(10, 5, 40, 20));
  Drain();
  EXPECT_EQ(painter.Count, 2);
  EXPECT_EQ(painter.Last.rcPaint, Rect(10, 5, 40, 20));
  EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
  MSG msg;
  // With the region validated, the queue must not produce another message of any kind.
  EXPECT_FALSE(PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE));
}

TEST_F(PaintTest, PaintComesAfterPostedMessagesAndBeforeTimers) {
  // With the virtual clock the timer falls due exactly when the test says so, and it does not fire
  // again while the clock stands still.
  SetVirtualClock(true);
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE);
  Drain();
  SetTimer(w, 7, 10, nullptr);
  // 20 is past the timer's period of 10, so timer, paint and posted message are all pending before
  // the first one is fetched. They were made ready in the reverse of the expected order.
  AdvanceVirtualClock(20);
  InvalidateRect(w, nullptr, TRUE);
  PostMessage(w, WM_USER, 0, 0);
  std::vector<UINT> order;
  MSG msg;
  // Stops after three messages, or earlier when the queue runs dry, so a wrong order fails the
  // comparison instead of hanging.
  for (int i = 0; i < 3 && PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE); ++i) {
    order.push_back(msg.message);
    DispatchMessage(&msg);
  }
  KillTimer(w, 7);
  SetVirtualClock(false);
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_PAINT, WM_TIMER}));
}

TEST_F(PaintTest, HiddenWindowsGetNoPaintUntilShown) {
  HWND parent = MakeWindow(WS_POPUP);
  // The child has the visible style, yet it counts as hidden as long as its parent is.
  HWND child = MakeWindow(WS_CHILD | WS_VISIBLE, parent, nullptr, 10, 10, 20, 20);
  InvalidateRect(child, nullptr, TRUE);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, HWND(), WM_PAINT, WM_PAINT, PM_NOREMOVE));
  ShowWindow(parent, SW_SHOW);
  // Drops what was logged while creating and showing, so just the paints of the Drain below are
  // compared.
  Log().clear();
  Drain();
  // Parents paint before their children.
  EXPECT_EQ(LoggedWindows(WM_PAINT), (std::vector<HWND>{parent, child}));
}

TEST_F(PaintTest, PaintDCIsClippedToTheUpdateRegionAndErases) {
  TRedPainter painter;
  HWND erasedWith = HWND();
  HDC eraseDC;
  // Answering WM_ERASEBKGND with 1 says that the background is done, which is why fErase is false
  // in the paint that follows. Other messages go on to the red painter.
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, HWND(),
                      [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
                        if (msg == WM_ERASEBKGND) {
                          erasedWith = hwnd;
                          eraseDC = HDC(std::uint32_t(wParam));
                          return std::optional<LRESULT>(1);
                        }
                        return painter.Handler()(hwnd, msg, wParam, lParam);
                      });
  Drain();
  // The first paint left everything red, so the window is turned blue behind the painter's back.
  // Any red found later comes from the second paint.
  HDC dc = GetDC(w);
  Fill(dc, Rect(0, 0, 100, 80), kBlue);
  ReleaseDC(w, dc);
  // Showing the window already sent an erase, so the record is cleared before the one under test.
  erasedWith = HWND();
  RECT r = Rect(10, 10, 20, 20);
  InvalidateRect(w, &r, TRUE);
  Drain();
  EXPECT_EQ(erasedWith, w);
  // The erase happens inside BeginPaint and gets the same DC that the painter then draws with.
  EXPECT_EQ(eraseDC, painter.Last.hdc);
  EXPECT_FALSE(painter.Last.fErase);
  EXPECT_EQ(WindowPixel(w, 10, 10), kRed);
  EXPECT_EQ(WindowPixel(w, 19, 19), kRed);
  // The right and bottom edges are exclusive: (19, 19) is the last repainted pixel and (20, 20)
  // keeps its blue.
  EXPECT_EQ(WindowPixel(w, 20, 20), kBlue);
  EXPECT_EQ(WindowPixel(w, 9, 15), kBlue);
  // Without erase asked for, no WM_ERASEBKGND.
  erasedWith = HWND();
  InvalidateRect(w, &r, FALSE);
  Drain();
  EXPECT_EQ(erasedWith, HWND());
}

TEST_F(PaintTest, ValidateRectAndRedrawWindowFlags) {
  TRedPainter painter;
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, HWND(), painter.Handler());
  Drain();
  InvalidateRect(w, nullptr, FALSE);
  RECT left = Rect(0, 0, 50, 80);
  ValidateRect(w, &left);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
  // The window is 100 x 80; with the left 50 columns validated, the right half remains.
  EXPECT_EQ(update, Rect(50, 0, 100, 80));
  ValidateRect(w, nullptr);
  EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
  // An internal paint brings WM_PAINT without an update region; UPDATENOW paints at once.
  RedrawWindow(w, nullptr, 0, RDW_INTERNALPAINT | RDW_UPDATENOW);
  // One paint came from showing the window, the second from RedrawWindow itself, without any
  // message loop in between.
  EXPECT_EQ(painter.Count, 2);
  EXPECT_EQ(painter.Last.rcPaint, TRect());
  // The number is not the handle of a region. The call has to fail rather than treat it like the
  // zero above, which means the whole window.
  HRGN bad = HRGN(12345u);
  EXPECT_FALSE(RedrawWindow(w, nullptr, bad, RDW_INVALIDATE));
  EXPECT_FALSE(InvalidateRect(HWND(0x7777u), nullptr, TRUE));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceWithChildren) {
  TRedPainter parentPainter, childPainter;
  HWND parent = MakeWindow(WS_POPUP | WS_VISIBLE, HWND(), parentPainter.Handler());
  HWND child = MakeWindow(WS_CHILD | WS_VISIBLE, parent, childPainter.Handler(), 5, 5, 20, 20);
  Drain();
  RECT r = Rect(0, 0, 30, 30);
  // RDW_ALLCHILDREN puts the invalid area on the child as well.
  RedrawWindow(parent, &r, 0, RDW_INVALIDATE | RDW_ALLCHILDREN);
  ASSERT_TRUE(UpdateWindow(parent));
  EXPECT_EQ(parentPainter.Count, 2);
  EXPECT_EQ(childPainter.Count, 2);
  // The area of 30 x 30 covers the whole child at (5, 5) to (25, 25), and the child sees it cut to
  // its own size and in its own coordinates.
  EXPECT_EQ(childPainter.Last.rcPaint, Rect(0, 0, 20, 20));
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, HWND(), WM_PAINT, WM_PAINT, PM_NOREMOVE));
  (void)child;
}

TEST_F(PaintTest, ClientAndWindowDCsHaveTheirOrigins) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, HWND(), FramedHandler, 0, 0, 60, 40);
  Drain();
  HDC window = GetWindowDC(w);
  Fill(window, Rect(0, 0, 60, 40), kGreen);
  ReleaseDC(w, window);
  HDC client = GetDC(w);
  // Starts at negative coordinates on purpose: unclipped, it would paint over the green frame.
  Fill(client, Rect(-10, -10, 100, 100), kBlue);  // clipped to the client area
  RECT box;
  GetClipBox(client, &box);
  EXPECT_EQ(box, Rect(0, 0, 50, 30));
  EXPECT_EQ(ReleaseDC(w, client), 1);
  EXPECT_EQ(ReleaseDC(w, client), 0);  // given back already
  EXPECT_EQ(WindowPixel(w, 4, 4), kGreen);
  // Window pixel (5, 5) is client pixel (0, 0), and (54, 34) is the last one of the 50 x 30 client
  // area. One step further on either side is still green.
  EXPECT_EQ(WindowPixel(w, 5, 5), kBlue);
  EXPECT_EQ(WindowPixel(w, 54, 34), kBlue);
  EXPECT_EQ(WindowPixel(w, 55, 35), kGreen);
  // A DC the window still holds goes with it.
  HDC held = GetDC(w);
  DestroyWindow(w);
  EXPECT_EQ(GetObjectType(held), 0u);
}

TEST_F(PaintTest, SurfaceKeepsPixelsOnMoveAndFollowsTheSize) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, HWND(), nullptr, 0, 0, 30, 30);
  Drain();
  // Stays open over the move and the resize, so the checks also cover a DC that was obtained
  // before the surface changed.
  HDC dc = GetDC(w);
  SetPixel(dc, 3, 3, kRed);
  MoveWindow(w, 100, 50, 30, 30, TRUE);
  EXPECT_EQ(GetPixel(dc, 3, 3), kRed);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, w, WM_PAINT, WM_PAINT, PM_NOREMOVE));  // moving repaints nothing
  MoveWindow(w, 100, 50, 80, 60, TRUE);
  EXPECT_EQ(GetPixel(dc, 3, 3), kRed);  // the open DC follows the new surface
  // This corner exists only at the new size, so it can be written only if the DC's clipping has
  // grown too.
  SetPixel(dc, 79, 59, kBlue);
  EXPECT_EQ(GetPixel(dc, 79, 59), kBlue);
  ReleaseDC(w, dc);
  RECT update;
  EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
  // A change of size invalidates the whole client area, not just the strip that was added.
  EXPECT_EQ(update, Rect(0, 0, 80, 60));
}

// Fills the client area of its window with a colour when asked to print or erase into a DC.
THandler PrintsIn(COLORREF color) {
  // The colour is captured by value because the handler lives on after this function returns.
  return [color](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PRINTCLIENT) return std::nullopt;
    RECT r;
    GetClientRect(hwnd, &r);
    HBRUSH brush = CreateSolidBrush(color);
    // Draws at the client's own (0, 0); placing that origin and the clipping on the DC is up to
    // the WM_PRINT handling.
    FillRect(HDC(std::uint32_t(wParam)), &r, brush);
    DeleteObject(brush);
    return 0;
  };
}

TEST_F(PaintTest, PrintPaintsWindowAndVisibleChildrenIntoTheGivenDC) {
  HWND parent = MakeWindow(WS_POPUP, HWND(), PrintsIn(kBlue), 0, 0, 40, 30);
  HWND child = MakeWindow(WS_CHILD | WS_VISIBLE, parent, PrintsIn(kRed), 10, 5, 10, 10);
  HWND hidden = MakeWindow(WS_CHILD, parent, PrintsIn(kGreen), 25, 5, 10, 10);
  HDC mem = CreateCompatibleDC(0);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 50;
  // A negative height makes the bitmap top-down, with its first row at the top.
  info.bmiHeader.biHeight = -40;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(mem, &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  Fill(mem, Rect(0, 0, 50, 40), kGreen);
  // The shifted origin puts the parent at (5, 5) to (45, 35), the visible child at (15, 10) to
  // (25, 20) and the hidden one at (30, 10) to (40, 20). The pixels below are chosen from these
  // edges.
  SetViewportOrgEx(mem, 5, 5, nullptr);
  // The parent itself is not visible and is printed all the same, because PRF_CHECKVISIBLE is
  // absent.
  SendMessage(parent, WM_PRINT, WPARAM(mem.Value), PRF_CLIENT | PRF_CHILDREN);
  SetViewportOrgEx(mem, 0, 0, nullptr);
  EXPECT_EQ(GetPixel(mem, 5, 5), kBlue);
  EXPECT_EQ(GetPixel(mem, 15, 10), kRed);
  EXPECT_EQ(GetPixel(mem, 24, 19), kRed);
  EXPECT_EQ(GetPixel(mem, 25, 20), kBlue);
  EXPECT_EQ(GetPixel(mem, 32, 12), kBlue);  // the hidden child is left out
  EXPECT_EQ(GetPixel(mem, 45, 35), kGreen);  // nothing outside the window
  // The DC is as it was.
  RECT box;
  EXPECT_EQ(GetClipBox(mem, &box), SIMPLEREGION);
  // Printing narrows the clipping for each window, so the full bitmap must be available again
  // afterwards.
  EXPECT_EQ(box, Rect(0, 0, 50, 40));
  // PRF_CHECKVISIBLE: the hidden parent prints nothing.
  Fill(mem, Rect(0, 0, 50, 40), kGreen);
  SendMessage(parent, WM_PRINT, WPARAM(mem.Value), PRF_CLIENT | PRF_CHECKVISIBLE);
  EXPECT_EQ(GetPixel(mem, 5, 5), kGreen);
  // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  (void)child;
  (void)hidden;
}

TEST_F(PaintTest, DefaultProcedureErasesWithTheClassBrushAndValidates) {
  // A class can be registered only once in a process; the static keeps a repeated run of the test
  // from trying again.
  static const bool registered = [] {
    WNDCLASSEX wc;
    wc.lpfnWndProc = &DefWindowProc;
    wc.lpszClassName = "PaintBrushWindow";
    // A system colour serves as a class brush when one is added to its index, which keeps index 0
    // apart from no brush at all.
    wc.hbrBackground = HBRUSH(std::uint32_t(COLOR_WINDOW + 1));
    return RegisterWindowClass(wc) != 0;
  }();
  ASSERT_TRUE(registered);
  HWND w = CreateWindowEx(0, "PaintBrushWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                          HWND(), HMENU(), HINSTANCE(), nullptr);
  ASSERT_TRUE(w);
  Drain();  // shown: erased and validated by the default WM_PAINT
  EXPECT_EQ(WindowPixel(w, 5, 5), GetSysColor(COLOR_WINDOW));
  RECT update;
  EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
  // Into a given DC.
  HDC mem = CreateCompatibleDC(0);
  HBITMAP bmp = CreateBitmap(10, 10, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(mem, bmp);
  // The result 1 reports that the background was erased. The DC comes from the caller, so the
  // pixel is read from the bitmap and not from the window.
  EXPECT_EQ(SendMessage(w, WM_ERASEBKGND, WPARAM(mem.Value), 0), 1);
  EXPECT_EQ(GetPixel(mem, 9, 9), GetSysColor(COLOR_WINDOW));
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  DestroyWindow(w);
}

}  // namespace
