// The X11 backend against a private Xvfb: pixels put on the server, exposures, shapes, window
// hints, input and moves coming back, reading the screen, and choosing the backend.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "PrivateServerTest.h"
#include "platform/base/Exceptions.h"
#include "platform/display/PngWrite.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/display/select/DisplaySelect.h"
#include "platform/display/x11/X11Display.h"
#include "platform/display/x11/X11Keys.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Painting.h"
#include "platform/user/Timers.h"
#include "platform/user/Windows.h"
#include "tests/platform/display/UserDataColour.h"

// Last: Xlib's macros must not reach the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000;
constexpr unsigned long kRootPixel = 0x336699;

struct TRecord {
  HWND Window;
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
};
std::vector<TRecord>& Received() {
  static std::vector<TRecord> received;
  return received;
}
int& Paints() {
  static int paints = 0;
  return paints;
}

// Fills its client area with the colour in its user data and records what it is sent.
LRESULT ColorProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    ++Paints();
    PaintClientInUserDataColour(hwnd);
    return 0;
  }
  if (msg == WM_CLOSE) {  // recorded, and the window stays
    Received().push_back({hwnd, msg, wParam, lParam});
    return 0;
  }
  if ((msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) ||
      msg == WM_SETFOCUS || msg == WM_KILLFOCUS)
    Received().push_back({hwnd, msg, wParam, lParam});
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

const TRecord* FindReceived(UINT msg) {
  for (const TRecord& r : Received())
    if (r.Msg == msg) return &r;
  return nullptr;
}

// The X pixel value of a colour on a 24-bit TrueColor screen.
unsigned long XPixelOf(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

class X11Test : public PrivateServerTest {
 protected:
  void SetUp() override {
    PrivateServerTest::SetUp();
    if (IsSkipped() || HasFailure()) return;
    static bool registered = [] {
      WNDCLASSEX wc;
      wc.lpfnWndProc = &ColorProc;
      wc.lpszClassName = "X11ColorWindow";
      return RegisterWindowClass(wc) != 0;
    }();
    ASSERT_TRUE(registered);
    Received().clear();
    Paints() = 0;
    Backend = std::make_unique<TX11Display>();
    Probe = XOpenDisplay(Server().Name().c_str());
    ASSERT_NE(Probe, nullptr);
    Root = DefaultRootWindow(Probe);
    // A root colour unlike the zeros of a fresh image, so what shows through is told apart.
    XSetWindowBackground(Probe, Root, kRootPixel);
    XClearWindow(Probe, Root);
    XSync(Probe, False);
  }
  void TearDown() override {
    for (HWND h : Made) DestroyWindow(h);
    Backend.reset();
    if (Probe) XCloseDisplay(Probe);
  }

  HWND Make(COLORREF color, int x, int y, int cx, int cy, DWORD style = WS_POPUP,
            DWORD exStyle = 0, const char* title = "") {
    HWND h = CreateWindowEx(exStyle, "X11ColorWindow", title, style, x, y, cx, cy, HWND(),
                            HMENU(), HINSTANCE(), nullptr);
    SetWindowLongPtr(h, GWLP_USERDATA, LONG_PTR(color));
    Made.push_back(h);
    return h;
  }
  HWND Show(HWND h) {
    ShowWindow(h, SW_SHOWNA);
    Settle();
    return h;
  }
  // Runs both ways until nothing is pending: the server's events in, our messages handled,
  // our pixels out.
  void Settle() {
    for (int round = 0; round < 4; ++round) {
      XSync(Probe, False);
      Backend->Flush();  // a round trip: what the probe caused has reached the backend
      Backend->Pump();
      MSG msg;
      while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    }
    Backend->Flush();
  }
  unsigned long RootPixel(int x, int y) {
    XImage* image = XGetImage(Probe, Root, x, y, 1, 1, AllPlanes, ZPixmap);
    unsigned long v = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return v;
  }
  Window XWin(HWND h) { return Window(Backend->XWindowOf(h)); }
  void SendButton(HWND h, int type, int x, int y) {
    XEvent e{};
    e.xbutton.type = type;
    e.xbutton.window = XWin(h);
    e.xbutton.root = Root;
    RECT r;
    GetWindowRect(h, &r);
    e.xbutton.x = x - r.Left;
    e.xbutton.y = y - r.Top;
    e.xbutton.x_root = x;
    e.xbutton.y_root = y;
    e.xbutton.button = Button1;
    e.xbutton.same_screen = True;
    XSendEvent(Probe, XWin(h), False, 0, &e);
  }

  std::unique_ptr<TX11Display> Backend;
  Display* Probe = nullptr;
  Window Root = 0;
  std::vector<HWND> Made;
};

TEST_F(X11Test, ScreenSizeAndPaintedWindowReachTheServer) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
  unsigned long background = RootPixel(300, 300);
  ASSERT_EQ(background, kRootPixel);
  HWND h = Make(kRed, 50, 40, 120, 80);
  EXPECT_EQ(XWin(h), 0u);  // no X window before it is shown
  Show(h);
  ASSERT_NE(XWin(h), 0u);
  XWindowAttributes attrs;
  XGetWindowAttributes(Probe, XWin(h), &attrs);
  EXPECT_EQ(attrs.map_state, IsViewable);
  EXPECT_EQ(attrs.width, 120);
  EXPECT_EQ(attrs.height, 80);
  XImage* image = XGetImage(Probe, XWin(h), 0, 0, 120, 80, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  int wrong = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) wrong += (XGetPixel(image, x, y) & 0xFFFFFF) != XPixelOf(kRed);
  XDestroyImage(image);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(RootPixel(50, 40), XPixelOf(kRed));
  EXPECT_EQ(RootPixel(169, 119), XPixelOf(kRed));
  EXPECT_EQ(RootPixel(170, 120), background);
  // A repaint in a new colour is put again; hiding takes the window off the screen.
  SetWindowLongPtr(h, GWLP_USERDATA, LONG_PTR(kBlue));
  InvalidateRect(h, nullptr, FALSE);
  Settle();
  EXPECT_EQ(RootPixel(100, 60), XPixelOf(kBlue));
  ShowWindow(h, SW_HIDE);
  Settle();
  EXPECT_EQ(RootPixel(100, 60), background);
}

TEST_F(X11Test, ExposedPartsComeBackFromTheRetainedPixelsWithoutAPaint) {
  HWND h = Show(Make(kRed, 20, 20, 100, 100));
  int paints = Paints();
  // Another client's window covers ours and goes again.
  XSetWindowAttributes attrs{};
  attrs.override_redirect = True;
  attrs.background_pixel = 0x00FF00;
  Window cover = XCreateWindow(Probe, Root, 40, 40, 50, 50, 0, CopyFromParent, InputOutput,
                               CopyFromParent, CWOverrideRedirect | CWBackPixel, &attrs);
  XMapRaised(Probe, cover);
  XSync(Probe, False);
  EXPECT_EQ(RootPixel(60, 60), 0x00FF00u);
  XDestroyWindow(Probe, cover);
  Settle();
  EXPECT_EQ(RootPixel(60, 60), XPixelOf(kRed));
  EXPECT_EQ(Paints(), paints);
  (void)h;
}

TEST_F(X11Test, ShapedWindowShowsTheRootOutsideItsRegion) {
  unsigned long background = RootPixel(205, 205);
  HWND h = Make(kRed, 200, 200, 100, 100);
  SetWindowRgn(h, CreateEllipticRgn(0, 0, 100, 100), FALSE);
  Show(h);
  EXPECT_EQ(RootPixel(250, 250), XPixelOf(kRed));  // the middle
  EXPECT_EQ(RootPixel(202, 202), background);       // a corner outside the ellipse
  EXPECT_EQ(RootPixel(297, 297), background);
  // Taking the region away makes the whole rectangle show again.
  SetWindowRgn(h, HRGN(), TRUE);
  Settle();
  EXPECT_EQ(RootPixel(202, 202), XPixelOf(kRed));
}

TEST_F(X11Test, WindowHintsFollowTheStyles) {
  HWND form = Show(Make(kRed, 10, 10, 60, 60, WS_POPUP, 0, "Grüße"));
  HWND tool = Show(Make(kRed, 80, 10, 60, 60, WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW));
  HWND top = Make(kRed, 150, 10, 60, 60, WS_POPUP, WS_EX_TOOLWINDOW);  // a popup
  SetWindowPos(top, HWND_TOPMOST, 150, 10, 60, 60, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Settle();
  auto property = [&](HWND h, const char* name) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(Probe, XWin(h), XInternAtom(Probe, name, False), 0, 64, False,
                       AnyPropertyType, &type, &format, &count, &after, &data);
    std::vector<long> values;
    std::string text;
    if (data && format == 32) values.assign((long*)data, (long*)data + count);
    if (data && format == 8) text.assign((char*)data, count);
    if (data) XFree(data);
    return std::make_pair(values, text);
  };
  auto has = [&](HWND h, const char* name, const char* atom) {
    auto values = property(h, name).first;
    return std::find(values.begin(), values.end(), long(XInternAtom(Probe, atom, False))) !=
           values.end();
  };
  auto motif = property(form, "_MOTIF_WM_HINTS").first;
  ASSERT_EQ(motif.size(), 5u);
  EXPECT_EQ(motif[0] & 2, 2);  // decorations given ...
  EXPECT_EQ(motif[2], 0);      // ... and none
  EXPECT_EQ(property(form, "_NET_WM_NAME").second, "Grüße");
  EXPECT_TRUE(has(form, "WM_PROTOCOLS", "WM_DELETE_WINDOW"));
  EXPECT_TRUE(has(form, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL"));
  EXPECT_FALSE(has(form, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_TRUE(has(tool, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_UTILITY"));
  EXPECT_TRUE(has(tool, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
  XWindowAttributes attrs;
  XGetWindowAttributes(Probe, XWin(tool), &attrs);
  EXPECT_FALSE(attrs.override_redirect);
  XGetWindowAttributes(Probe, XWin(top), &attrs);
  EXPECT_TRUE(attrs.override_redirect);
  // A window made topmost after it was shown stays with the window manager.
  SetWindowPos(tool, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Settle();
  XGetWindowAttributes(Probe, XWin(tool), &attrs);
  EXPECT_FALSE(attrs.override_redirect);
  EXPECT_EQ(attrs.map_state, IsViewable);
  // A new text reaches the title with the next presentation.
  SetWindowText(form, "Second");
  Settle();
  EXPECT_EQ(property(form, "_NET_WM_NAME").second, "Second");
}

TEST_F(X11Test, PointerKeysAndTheCloseRequestArriveAsMessages) {
  HWND h = Show(Make(kRed, 100, 100, 80, 60));
  SendButton(h, ButtonPress, 110, 120);
  SendButton(h, ButtonRelease, 110, 120);
  Settle();
  const TRecord* down = FindReceived(WM_LBUTTONDOWN);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->Window, h);
  EXPECT_EQ(down->LParam, LPARAM((20 << 16) | 10));  // client coordinates
  EXPECT_NE(FindReceived(WM_LBUTTONUP), nullptr);
  // The wheel turns as buttons 4 and 5 and reaches the focus window.
  SetFocus(h);
  XEvent wheel{};
  wheel.xbutton = {ButtonPress, 0, True, Probe, XWin(h), Root, 0, 0, 10, 10, 110, 110, 0, Button5, True};
  XSendEvent(Probe, XWin(h), False, 0, &wheel);
  Settle();
  const TRecord* turned = FindReceived(WM_MOUSEWHEEL);
  ASSERT_NE(turned, nullptr);
  EXPECT_EQ(short(turned->WParam >> 16), -120);

  SetFocus(h);
  XEvent key{};
  key.xkey.type = KeyPress;
  key.xkey.window = XWin(h);
  key.xkey.root = Root;
  key.xkey.keycode = XKeysymToKeycode(Probe, XK_a);
  key.xkey.same_screen = True;
  XSendEvent(Probe, XWin(h), False, 0, &key);
  key.xkey.type = KeyRelease;
  key.xkey.time = 1;
  XSendEvent(Probe, XWin(h), False, 0, &key);
  Settle();
  const TRecord* keyDown = FindReceived(WM_KEYDOWN);
  ASSERT_NE(keyDown, nullptr);
  EXPECT_EQ(keyDown->WParam, WPARAM('A'));
  const TRecord* ch = FindReceived(WM_CHAR);
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->WParam, WPARAM('a'));
  EXPECT_NE(FindReceived(WM_KEYUP), nullptr);

  // A letter beyond ASCII, on a key the probe maps to it, is one character of its code point.
  int minCode, maxCode;
  XDisplayKeycodes(Probe, &minCode, &maxCode);
  KeySym umlaut = XK_adiaeresis;
  XChangeKeyboardMapping(Probe, maxCode, 1, &umlaut, 1);
  XSync(Probe, False);
  Settle();  // the backend hears of the new mapping
  Received().clear();
  key.xkey.type = KeyPress;
  key.xkey.keycode = unsigned(maxCode);
  XSendEvent(Probe, XWin(h), False, 0, &key);
  Settle();
  ch = FindReceived(WM_CHAR);
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->WParam, WPARAM(0xE4));
  EXPECT_EQ(FindReceived(WM_KEYDOWN), nullptr);  // no virtual key of its own

  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = XWin(h);
  close.xclient.message_type = XInternAtom(Probe, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = long(XInternAtom(Probe, "WM_DELETE_WINDOW", False));
  XSendEvent(Probe, XWin(h), False, 0, &close);
  Settle();
  const TRecord* closed = FindReceived(WM_CLOSE);
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->Window, h);
}

TEST_F(X11Test, TheMessageLoopWaitsOnTheConnection) {
  HWND h = Show(Make(kRed, 100, 100, 80, 60));
  SendButton(h, ButtonPress, 120, 130);
  XSync(Probe, False);
  // Only a safety net: should the press never come, the tick ends the wait.
  SetTimer(h, 1, 5000, nullptr);
  MSG msg;
  do {
    ASSERT_EQ(GetMessage(&msg, HWND(), 0, 0), TRUE);
    DispatchMessage(&msg);
  } while (msg.message != WM_LBUTTONDOWN && msg.message != WM_TIMER);
  KillTimer(h, 1);
  EXPECT_EQ(msg.message, WM_LBUTTONDOWN);
  EXPECT_EQ(msg.hwnd, h);
}

TEST_F(X11Test, MovesBothWays) {
  HWND h = Show(Make(kRed, 10, 10, 50, 50));
  // Ours reach the server ...
  SetWindowPos(h, HWND(), 30, 40, 70, 60, SWP_NOZORDER | SWP_NOACTIVATE);
  Settle();
  XWindowAttributes attrs;
  XGetWindowAttributes(Probe, XWin(h), &attrs);
  EXPECT_EQ(attrs.x, 30);
  EXPECT_EQ(attrs.y, 40);
  EXPECT_EQ(attrs.width, 70);
  EXPECT_EQ(attrs.height, 60);
  EXPECT_EQ(RootPixel(99, 99), XPixelOf(kRed));  // the grown window is painted afresh
  // ... and another client's (a window manager's) become our rectangle.
  XMoveResizeWindow(Probe, XWin(h), 200, 150, 90, 40);
  Settle();
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(r, (RECT{200, 150, 290, 190}));
  EXPECT_EQ(RootPixel(289, 189), XPixelOf(kRed));
  // Two moves in a row: the server's answer to the first must not pull the window back.
  SetWindowPos(h, HWND(), 5, 5, 40, 40, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(h, HWND(), 300, 200, 60, 30, SWP_NOZORDER | SWP_NOACTIVATE);
  Settle();
  GetWindowRect(h, &r);
  EXPECT_EQ(r, (RECT{300, 200, 360, 230}));
  XGetWindowAttributes(Probe, XWin(h), &attrs);
  EXPECT_EQ(attrs.x, 300);
  EXPECT_EQ(attrs.width, 60);
}

TEST_F(X11Test, DragsAndMinimizingGoToTheWindowManager) {
  HWND h = Show(Make(kRed, 10, 10, 50, 50));
  // The probe plays the window manager: it takes the root's redirected requests.
  XSelectInput(Probe, Root, SubstructureRedirectMask);
  XSync(Probe, False);
  SetCursorPos(30, 20);
  struct {
    int HitTest;
    long Direction;
  } cases[] = {{2 /* caption */, 8}, {13 /* top left */, 0}, {17 /* bottom right */, 4},
               {10 /* left */, 7}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Backend->BeginMoveResize(h, c.HitTest));
    XEvent m;
    XSync(Probe, False);
    ASSERT_TRUE(XCheckTypedWindowEvent(Probe, XWin(h), ClientMessage, &m)) << c.HitTest;
    EXPECT_EQ(m.xclient.message_type, XInternAtom(Probe, "_NET_WM_MOVERESIZE", False));
    EXPECT_EQ(m.xclient.window, XWin(h));
    EXPECT_EQ(m.xclient.data.l[0], 30);
    EXPECT_EQ(m.xclient.data.l[1], 20);
    EXPECT_EQ(m.xclient.data.l[2], c.Direction) << c.HitTest;
  }
  // Minimizing asks the window manager to iconify the window.
  ShowWindow(h, SW_MINIMIZE);
  Settle();
  XEvent change;
  ASSERT_TRUE(XCheckTypedWindowEvent(Probe, XWin(h), ClientMessage, &change));
  EXPECT_EQ(change.xclient.message_type, XInternAtom(Probe, "WM_CHANGE_STATE", False));
  EXPECT_EQ(change.xclient.data.l[0], IconicState);
  EXPECT_FALSE(Backend->BeginMoveResize(h, 1));  // the client area
  EXPECT_FALSE(Backend->BeginMoveResize(Make(kRed, 0, 0, 5, 5), 2));  // never shown
}

TEST_F(X11Test, FocusFollowsTheServerAndHeldKeysRepeatWithoutReleases) {
  HWND a = Show(Make(kRed, 10, 10, 50, 50));
  HWND b = Show(Make(kBlue, 100, 10, 50, 50));
  XSetInputFocus(Probe, XWin(a), RevertToNone, CurrentTime);
  Settle();
  EXPECT_EQ(GetFocus(), a);
  XSetInputFocus(Probe, XWin(b), RevertToNone, CurrentTime);
  Settle();
  EXPECT_EQ(GetFocus(), b);
  Received().clear();
  XEvent key{};
  key.xkey.window = XWin(b);
  key.xkey.root = Root;
  key.xkey.keycode = XKeysymToKeycode(Probe, XK_Left);
  key.xkey.same_screen = True;
  for (Time t : {10, 20, 30}) {  // press, then release and press at once twice, as X repeats
    if (t > 10) {
      key.xkey.type = KeyRelease;
      key.xkey.time = t;
      XSendEvent(Probe, XWin(b), False, 0, &key);
    }
    key.xkey.type = KeyPress;
    key.xkey.time = t;
    XSendEvent(Probe, XWin(b), False, 0, &key);
  }
  XSync(Probe, False);
  EXPECT_TRUE(Backend->Wait(-1));  // returns: the events are there
  Settle();
  int downs = 0, ups = 0;
  for (const TRecord& r : Received()) {
    downs += r.Msg == WM_KEYDOWN && r.WParam == 0x25;
    ups += r.Msg == WM_KEYUP;
  }
  EXPECT_EQ(downs, 3);
  EXPECT_EQ(ups, 0);
}

TEST_F(X11Test, PlainImagesWhereMemoryCannotBeShared) {
  EXPECT_TRUE(Backend->UsesSharedMemory());  // a local server shares
  Backend.reset();
  setenv("SHIMMER_X11_NOSHM", "1", 1);
  Backend = std::make_unique<TX11Display>();
  unsetenv("SHIMMER_X11_NOSHM");
  EXPECT_FALSE(Backend->UsesSharedMemory());
  HWND h = Show(Make(kRed, 60, 60, 30, 30));
  EXPECT_EQ(RootPixel(60, 60), XPixelOf(kRed));
  EXPECT_EQ(RootPixel(89, 89), XPixelOf(kRed));
  SetWindowPos(h, HWND(), 60, 60, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE);
  Settle();
  EXPECT_EQ(RootPixel(109, 109), XPixelOf(kRed));
}

TEST_F(X11Test, WindowsShownBeforeTheBackendCameGetTheirXWindows) {
  Backend.reset();
  HWND h = Make(kRed, 70, 70, 20, 20);
  ShowWindow(h, SW_SHOWNA);
  Backend = std::make_unique<TX11Display>();
  Settle();
  ASSERT_NE(XWin(h), 0u);
  EXPECT_EQ(RootPixel(80, 80), XPixelOf(kRed));
}

TEST_F(X11Test, ABadDisplayNameIsAClearError) {
  try {
    TX11Display bad(":99999");
    FAIL() << "connected to :99999";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "Cannot open the X display :99999");
  }
  EXPECT_EQ(DisplayBackend(), Backend.get());  // the failed one installed nothing
}

TEST_F(X11Test, ScreenDCReadsTheRoot) {
  Show(Make(kRed, 300, 300, 40, 40));
  HWND round = Make(kBlue, 400, 100, 120, 80);
  SetWindowRgn(round, CreateEllipticRgn(0, 0, 120, 80), FALSE);
  Show(round);
  HDC screen = GetDC(HWND());
  ASSERT_TRUE(screen);
  EXPECT_EQ(GetPixel(screen, 310, 310), kRed);
  EXPECT_EQ(GetPixel(screen, 460, 140), kBlue);
  EXPECT_EQ(GetPixel(screen, 402, 102), COLORREF(0x996633));  // the root around the ellipse
  unsigned long root = RootPixel(5, 5);
  COLORREF expected = COLORREF(((root >> 16) & 0xFF) | (root & 0xFF00) | ((root & 0xFF) << 16));
  EXPECT_EQ(GetPixel(screen, 5, 5), expected);
  ReleaseDC(HWND(), screen);
  // A picture of the whole screen for people to look at.
  const char* shot = std::getenv("SHIMMER_X11_SCREENSHOT");
  if (shot) WritePngFile(*Backend->Screen(), {0, 0, 640, 480}, shot);
}

TEST_F(X11Test, ChoosingTheBackend) {
  Backend.reset();  // the chooser installs its own
  struct TCase {
    const char* Forced;
    const char* Display;
    bool X11;
  } cases[] = {
      {nullptr, Server().Name().c_str(), true},
      {nullptr, nullptr, false},
      {"headless", Server().Name().c_str(), false},
      {"x11", Server().Name().c_str(), true},
  };
  std::string display = Server().Name();
  for (const TCase& c : cases) {
    c.Forced ? setenv("SHIMMER_DISPLAY", c.Forced, 1) : unsetenv("SHIMMER_DISPLAY");
    c.Display ? setenv("DISPLAY", c.Display, 1) : unsetenv("DISPLAY");
    auto chosen = InstallDefaultDisplay();
    EXPECT_EQ(DisplayBackend(), chosen.get());
    EXPECT_EQ(dynamic_cast<TX11Display*>(chosen.get()) != nullptr, c.X11)
        << (c.Forced ? c.Forced : "-") << " " << (c.Display ? c.Display : "-");
  }
  // A server that cannot be reached is an error, asked for or not: no quiet headless screen.
  setenv("DISPLAY", ":99999", 1);
  EXPECT_THROW(InstallDefaultDisplay(), EInvalidOperation);
  setenv("SHIMMER_DISPLAY", "x11", 1);
  EXPECT_THROW(InstallDefaultDisplay(), EInvalidOperation);
  EXPECT_EQ(DisplayBackend(), nullptr);
  setenv("SHIMMER_DISPLAY", "vga", 1);
  EXPECT_THROW(InstallDefaultDisplay(), EInvalidOperation);
  unsetenv("SHIMMER_DISPLAY");
  setenv("DISPLAY", display.c_str(), 1);
}

TEST(X11Keys, CommonKeysMapToVirtualKeys) {
  struct {
    unsigned long Sym;
    UINT Vk;
  } cases[] = {{XK_a, 'A'}, {XK_Z, 'Z'}, {XK_0, '0'}, {XK_9, '9'}, {XK_Left, 0x25},
               {XK_Up, 0x26}, {XK_Right, 0x27}, {XK_Down, 0x28}, {XK_Return, 0x0D},
               {XK_Escape, 0x1B}, {XK_Tab, 0x09}, {XK_space, 0x20}, {XK_BackSpace, 0x08},
               {XK_F1, 0x70}, {XK_F12, 0x7B}, {XK_Shift_R, 0x10}, {XK_Control_L, 0x11},
               {XK_Alt_L, 0x12}, {XK_Delete, 0x2E}, {XK_dead_acute, 0}};
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyOfKeysym(c.Sym), c.Vk) << std::hex << c.Sym;
}

}  // namespace
