// The headless display: composition of windows over the desktop, reading the screen,
// screenshots, and injected input reaching the right windows.
#include <filesystem>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Painting.h"
#include "platform/user/Windows.h"
#include "tests/platform/display/UserDataColour.h"

namespace {

// A COLORREF holds red in its lowest byte and blue in its third, so 0x0000FF is red.
constexpr COLORREF kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF,
                   kDesk = 0x303030;

// A window procedure gets no fixture pointer, so the messages go through this static list. It
// outlives each test, which is why SetUp clears it.
std::vector<MSG>& Received() {
  static std::vector<MSG> received;
  return received;
}

// Paints its client area in the colour kept in its user data; records input messages.
LRESULT ColorProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PaintClientInUserDataColour(hwnd);
    return 0;
  }
  // WM_NCLBUTTONDOWN lies outside the WM_MOUSEFIRST to WM_MOUSELAST range and has to be named
  // itself. Recorded messages still go on to DefWindowProc.
  if ((msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) ||
      msg == WM_SETFOCUS || msg == WM_KILLFOCUS || msg == WM_CAPTURECHANGED ||
      msg == WM_NCLBUTTONDOWN) {
    MSG m;
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    Received().push_back(m);
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The static's initialiser runs once per process, so later tests reuse the class instead of
    // registering the same name again.
    static bool registered = [] {
      WNDCLASSEX wc;
      wc.lpfnWndProc = &ColorProc;
      wc.lpszClassName = "ColorWindow";
      return RegisterWindowClass(wc) != 0;
    }();
    ASSERT_TRUE(registered);
    Display.SetDesktopColor(kDesk);
    Received().clear();
  }
  // Destroys the top-level windows, whose children go with them, then empties the queue so that no
  // message is left for the next test.
  void TearDown() override {
    for (HWND h : FMade) DestroyWindow(h);
    Drain();
  }

  HWND Make(COLORREF color, DWORD style, HWND parent, int x, int y, int cx, int cy,
            DWORD exStyle = 0) {
    // The window is created hidden even when WS_VISIBLE is asked for, so that its colour is in the
    // user data before anything paints it.
    HWND h = CreateWindowEx(exStyle, "ColorWindow", "", style & ~WS_VISIBLE, x, y, cx, cy,
                            parent, HMENU(), HINSTANCE(), nullptr);
    SetWindowLongPtr(h, GWLP_USERDATA, LONG_PTR(color));
    // SW_SHOWNA shows without activating, so Make itself gives no window the focus and the tests
    // can count focus messages exactly.
    if (style & WS_VISIBLE) ShowWindow(h, SW_SHOWNA);
    if (!parent) FMade.push_back(h);
    return h;
  }
  // Dispatches until the queue is empty. The tests also rely on it to present: drawing reaches
  // ScreenPixel once the queue has been looked at.
  static void Drain() {
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  }
  // Recolours a window, has it repaint at once and lets the queue look, which presents it.
  static void Repaint(HWND h, COLORREF color) {
    SetWindowLongPtr(h, GWLP_USERDATA, LONG_PTR(color));
    InvalidateRect(h, nullptr, FALSE);
    // UpdateWindow delivers WM_PAINT directly, so the drawing is done before Drain presents it.
    UpdateWindow(h);
    Drain();
  }

  // As a member, the display is built before SetUp and destroyed after TearDown, so the windows
  // are destroyed while it still exists.
  THeadlessDisplay Display{320, 200};
  std::vector<HWND> FMade;
};

TEST_F(HeadlessTest, DesktopShowsWhereNoWindowIsAndHiddenWindowsShowNothing) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
  HWND w = Make(kRed, WS_POPUP | WS_VISIBLE, HWND(), 10, 10, 50, 40);
  HWND hidden = Make(kGreen, WS_POPUP, HWND(), 100, 10, 50, 40);
  Drain();
  EXPECT_EQ(Display.ScreenPixel(10, 10), kRed);
  // Right and bottom edges are exclusive: 10 + 50 = 60 and 10 + 40 = 50, so (59, 49) is the last
  // pixel inside.
  EXPECT_EQ(Display.ScreenPixel(59, 49), kRed);
  EXPECT_EQ(Display.ScreenPixel(60, 50), kDesk);
  EXPECT_EQ(Display.ScreenPixel(120, 20), kDesk);
  ShowWindow(hidden, SW_SHOWNA);
  Drain();
  EXPECT_EQ(Display.ScreenPixel(120, 20), kGreen);
  ShowWindow(w, SW_HIDE);
  // Read without a Drain: hiding a window uncovers the desktop at once.
  EXPECT_EQ(Display.ScreenPixel(20, 20), kDesk);
  // A gradient runs from the top colour to the bottom one.
  Display.SetDesktopGradient(0x000000, 0x0000FE);
  EXPECT_EQ(Display.ScreenPixel(300, 0), 0x000000u);
  // Row 199 is the last of 200, where the gradient must have reached its end colour exactly.
  EXPECT_EQ(Display.ScreenPixel(300, 199), 0x0000FEu);
}

TEST_F(HeadlessTest, AChildOverASiblingHidesWhatTheSiblingRepaints) {
  HWND panel = Make(kBlue, WS_POPUP | WS_VISIBLE, HWND(), 0, 0, 200, 150);
  HWND under = Make(kRed, WS_CHILD | WS_VISIBLE, panel, 10, 10, 60, 60);
  HWND lock = Make(kGreen, WS_CHILD | WS_VISIBLE, panel, 30, 30, 60, 60);  // created last: on top
  Drain();
  // The repaint fills all of the lower window, 10 to 69 both ways, including the part from 30 on
  // that its sibling covers.
  Repaint(under, kWhite);
  EXPECT_EQ(Display.ScreenPixel(15, 15), kWhite);
  EXPECT_EQ(Display.ScreenPixel(40, 40), kGreen);  // the lock window still covers it
  EXPECT_EQ(Display.ScreenPixel(150, 100), kBlue);
  // Children are clipped to their parent's client area.
  SetWindowPos(lock, HWND_TOP, 180, 130, 60, 60, SWP_NOACTIVATE);
  Drain();
  // The child would reach to (239, 189), but its parent ends at 200 x 150, so (199, 149) is the
  // last pixel it can show.
  EXPECT_EQ(Display.ScreenPixel(199, 149), kGreen);
  EXPECT_EQ(Display.ScreenPixel(200, 150), kDesk);
  // Raising the other one brings it over.
  SetWindowPos(lock, HWND_TOP, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  // The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE; only the stacking order changes.
  SetWindowPos(under, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Drain();
  EXPECT_EQ(Display.ScreenPixel(40, 40), kWhite);
}

TEST_F(HeadlessTest, TopmostPopupStaysAboveEverything) {
  HWND form = Make(kBlue, WS_POPUP | WS_VISIBLE, HWND(), 0, 0, 100, 100);
  HWND popup = Make(kRed, WS_POPUP, HWND(), 20, 20, 30, 30, WS_EX_TOOLWINDOW);
  SetWindowPos(popup, HWND_TOPMOST, 20, 20, 30, 30, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Drain();
  // Raises the form only among the windows that are not topmost, so the popup must still win both
  // the pixel and the hit test.
  BringWindowToTop(form);
  Repaint(form, kGreen);
  EXPECT_EQ(Display.ScreenPixel(25, 25), kRed);
  EXPECT_EQ(Display.ScreenPixel(5, 5), kGreen);
  EXPECT_EQ(WindowFromPoint(POINT{25, 25}), popup);
}

TEST_F(HeadlessTest, WindowRegionShapesWhatIsShownAndHit) {
  HWND form = Make(kRed, WS_POPUP | WS_VISIBLE, HWND(), 50, 50, 40, 40);
  Drain();
  // The two rectangles form an L in window coordinates: a left column 20 wide and a foot from row
  // 30 down. With the window at (50, 50), screen point (80, 55) is (30, 5), outside the shape, and
  // (80, 85) is (30, 35), in the foot.
  HRGN shape = CreateRectRgn(0, 0, 20, 40);
  HRGN right = CreateRectRgn(20, 30, 40, 40);
  CombineRgn(shape, shape, right, RGN_OR);
  DeleteObject(right);
  // On success the window owns the region, so the test must not delete it afterwards.
  ASSERT_EQ(SetWindowRgn(form, shape, TRUE), 1);
  EXPECT_EQ(Display.ScreenPixel(55, 55), kRed);
  EXPECT_EQ(Display.ScreenPixel(80, 55), kDesk);
  EXPECT_EQ(Display.ScreenPixel(80, 85), kRed);
  EXPECT_EQ(WindowFromPoint(POINT{80, 55}), HWND());
  EXPECT_EQ(WindowFromPoint(POINT{80, 85}), form);
  // GetWindowRgn copies into a region that already exists, hence the empty one. This copy stays
  // the test's own and is deleted at the end.
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(form, copy), COMPLEXREGION);
  EXPECT_TRUE(EqualRgn(copy, shape));
  // A new region replaces (and frees) the old one; 0 removes the shape.
  SetWindowRgn(form, 0, TRUE);
  EXPECT_EQ(GetObjectType(shape), 0u);
  EXPECT_EQ(GetWindowRgn(form, copy), ERROR);
  EXPECT_EQ(Display.ScreenPixel(80, 55), kRed);
  DeleteObject(copy);
}

TEST_F(HeadlessTest, ScreenDCCapturesWhatIsShown) {
  HWND panel = Make(kBlue, WS_POPUP | WS_VISIBLE, HWND(), 0, 0, 100, 100);
  Make(kRed, WS_CHILD | WS_VISIBLE, panel, 10, 10, 20, 20);
  Drain();
  HDC screen = GetDC(HWND());
  ASSERT_TRUE(screen);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 40, 40);
  HGDIOBJ old = SelectObject(mem, bmp);
  // Copying starts at column 80, so columns 0 to 19 show the panel's last 20 pixels and column 20
  // is the desktop at 100.
  ASSERT_TRUE(BitBlt(mem, 0, 0, 40, 40, screen, 80, 0, SRCCOPY));
  EXPECT_EQ(ReleaseDC(HWND(), screen), 1);
  EXPECT_EQ(GetPixel(mem, 0, 0), kBlue);
  EXPECT_EQ(GetPixel(mem, 19, 39), kBlue);
  EXPECT_EQ(GetPixel(mem, 20, 0), kDesk);
  HDC desktop = GetDC(GetDesktopWindow());
  ASSERT_TRUE(BitBlt(mem, 0, 0, 40, 40, desktop, 0, 0, SRCCOPY));
  EXPECT_EQ(ReleaseDC(GetDesktopWindow(), desktop), 1);
  EXPECT_EQ(GetPixel(mem, 15, 15), kRed);
  // The bitmap has to be selected out of the DC before it can be deleted.
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  RECT desk;
  GetWindowRect(GetDesktopWindow(), &desk);
  EXPECT_EQ(desk, Rect(0, 0, 320, 200));
}

TEST_F(HeadlessTest, MouseGoesToTheWindowUnderThePointOrTheCaptureWindow) {
  HWND form = Make(kBlue, WS_POPUP | WS_VISIBLE, HWND(), 100, 50, 100, 100);
  HWND button = Make(kRed, WS_CHILD | WS_VISIBLE, form, 10, 20, 30, 30);
  Drain();
  // The button's client origin is (100 + 10, 50 + 20) = (110, 70), so the press at (115, 75)
  // arrives as (5, 5).
  Display.MouseDown(115, 75);
  Display.MouseUp(115, 75);
  Drain();
  // The press activates the form, which takes the focus, before the press arrives.
  ASSERT_EQ(Received().size(), 3u);
  EXPECT_EQ(Received()[0].hwnd, form);
  EXPECT_EQ(Received()[0].message, WM_SETFOCUS);
  // Drops the focus message so that the press is at index 0 and the release at index 1.
  Received().erase(Received().begin());
  EXPECT_EQ(Received()[0].hwnd, button);
  EXPECT_EQ(Received()[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(Received()[0].wParam, MK_LBUTTON);
  EXPECT_EQ(Received()[0].lParam, MAKELPARAM(5, 5));
  EXPECT_EQ(Received()[1].message, WM_LBUTTONUP);
  // wParam tells which buttons are down after the event, so the release carries none.
  EXPECT_EQ(Received()[1].wParam, 0u);
  Received().clear();
  SetCapture(button);
  EXPECT_EQ(GetCapture(), button);
  Display.MouseMove(5, 6);  // over the desktop
  Drain();
  ASSERT_EQ(Received().size(), 1u);
  EXPECT_EQ(Received()[0].hwnd, button);
  // Under capture the coordinates stay relative to the button and go negative, here -105 and -64,
  // each packed into 16 bits.
  EXPECT_EQ(Received()[0].lParam, MAKELPARAM(5 - 110, 6 - 70));
  ReleaseCapture();
  // Sent directly by ReleaseCapture, so it is there without a Drain.
  EXPECT_EQ(Received().back().message, WM_CAPTURECHANGED);
  Received().clear();
  Display.MouseMove(5, 6);
  Drain();
  EXPECT_TRUE(Received().empty());
  POINT cursor;
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor, (POINT{5, 6}));
  // A disabled window gets no mouse input.
  EnableWindow(button, FALSE);
  Display.MouseDown(115, 75);
  Drain();
  // The press does not fall through to the enabled form behind the button either.
  EXPECT_TRUE(Received().empty());
}

TEST_F(HeadlessTest, KeysGoToTheFocusWindow) {
  HWND form = Make(kBlue, WS_POPUP | WS_VISIBLE, HWND(), 0, 0, 100, 100);
  HWND edit = Make(kRed, WS_CHILD | WS_VISIBLE, form, 10, 10, 30, 30);
  Display.KeyDown('A');  // no focus: dropped
  Drain();
  EXPECT_TRUE(Received().empty());
  SetFocus(form);
  EXPECT_EQ(SetFocus(edit), form);
  // SetFocus sends its messages directly: the form gains the focus, loses it again, then the child
  // gains it.
  ASSERT_EQ(Received().size(), 3u);
  EXPECT_EQ(Received()[1].hwnd, form);
  EXPECT_EQ(Received()[1].message, WM_KILLFOCUS);
  EXPECT_EQ(Received()[2].hwnd, edit);
  EXPECT_EQ(Received()[2].message, WM_SETFOCUS);
  Received().clear();
  Display.KeyDown(VK_SHIFT);
  Display.KeyDown('B');
  Display.KeyUp('B');
  Drain();
  ASSERT_EQ(Received().size(), 3u);
  EXPECT_EQ(Received()[1].message, WM_KEYDOWN);
  EXPECT_EQ(Received()[1].wParam, WPARAM('B'));
  EXPECT_EQ(Received()[2].message, WM_KEYUP);
  // A negative state means the key is down. The test drains the queue before reading it, so that
  // the key messages have been taken out.
  EXPECT_TRUE(GetKeyState(VK_SHIFT) < 0);
  Display.KeyUp(VK_SHIFT);
  Drain();
  EXPECT_FALSE(GetKeyState(VK_SHIFT) < 0);
  DestroyWindow(edit);
  EXPECT_EQ(GetFocus(), HWND());
}

TEST_F(HeadlessTest, ScreenshotIsAPngFile) {
  Display.SetDesktopGradient(0x804000, 0x200800);
  HWND form = Make(kBlue, WS_POPUP | WS_VISIBLE, HWND(), 20, 20, 160, 120);
  Make(kRed, WS_CHILD | WS_VISIBLE, form, 10, 10, 60, 40);
  Make(kGreen, WS_CHILD | WS_VISIBLE, form, 50, 30, 60, 40);
  HWND popup = Make(kWhite, WS_POPUP, HWND(), 150, 100, 80, 50, WS_EX_TOOLWINDOW);
  SetWindowPos(popup, HWND_TOPMOST, 150, 100, 80, 50, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Drain();
  const char* path = "headless-screenshot.png";
  Display.SaveScreenshot(path);
  std::ifstream in(path, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG file begins with a byte that is not text, followed by the letters PNG.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  EXPECT_THROW(Display.SaveScreenshot("/nonexistent-dir/x.png"), EFCreateError);
  // The rectangle lies wholly outside the 320 x 200 screen, which is refused as a write error, not
  // as a failure to create the file.
  EXPECT_THROW(Display.SaveScreenshot(path, Rect(400, 400, 500, 500)), EWriteError);
  // A device that takes no bytes: libpng reports the failed write and no file claims success.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_THROW(Display.SaveScreenshot("/dev/full"), EWriteError);
    // The failed screenshot must not have removed the device node it was writing to.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  }
}

}  // namespace

namespace {

TEST_F(HeadlessTest, TheScreenShowsOnlyWhatWasPresentedAndTheSurfaceWhatWasDrawn) {
  HWND form = Make(kBlue, WS_POPUP | WS_VISIBLE, HWND(), 0, 0, 100, 100);
  Drain();
  // A DC held across frames, as a transition's canvas holds it: never released.
  HDC dc = GetDC(form);
  // Draws straight through the DC with no WM_PAINT. Each colour differs from the one before, so
  // the screen still showing the previous frame proves that nothing was presented early.
  for (COLORREF frame : {kRed, kGreen, kWhite}) {
    HBRUSH brush = CreateSolidBrush(frame);
    RECT r = Rect(10, 10, 30, 30);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    EXPECT_EQ(Display.SurfacePixel(15, 15), frame);
    EXPECT_NE(Display.ScreenPixel(15, 15), frame) << "shown before the queue looked";
    Drain();
    EXPECT_EQ(Display.ScreenPixel(15, 15), frame);
    EXPECT_EQ(Display.ScreenPixel(50, 50), kBlue);
  }
  // A child that hides uncovers its parent's own pixels without a repaint.
  HWND child = Make(kRed, WS_CHILD | WS_VISIBLE, form, 40, 40, 20, 20);
  Drain();
  EXPECT_EQ(Display.ScreenPixel(45, 45), kRed);
  // SWP_NOREDRAW asks for no repaint, so the blue that appears has to come from the pixels kept
  // for the form. The flags also make the null window and the zeros count for nothing.
  SetWindowPos(child, HWND(), 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                                              SWP_NOREDRAW | SWP_NOACTIVATE);
  Drain();
  EXPECT_EQ(Display.ScreenPixel(45, 45), kBlue);
  ReleaseDC(form, dc);
}

}  // namespace
