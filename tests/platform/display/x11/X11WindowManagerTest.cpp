// The X11 backend under a window manager (openbox on a private Xvfb, driven by xdotool as a
// user would): popups outside it and above every form, windows mapped with their first
// picture, dialogs kept above their owners, clicks on a disabled owner, Alt-F4, and the key
// state after Alt-Tab.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "XvfbServer.h"
#include "platform/display/x11/X11Display.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Activation.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Painting.h"
#include "platform/user/Windows.h"
#include "tests/platform/display/UserDataColour.h"

// Last: Xlib's macros must not reach the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

constexpr COLORREF kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
constexpr DWORD kForm = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int kVkReturn = 0x0D;

std::vector<MSG>& Received() {
  static std::vector<MSG> received;
  return received;
}

bool WasReceived(UINT message, HWND hwnd = HWND()) {
  return std::any_of(Received().begin(), Received().end(), [&](const MSG& m) {
    return m.message == message && (!hwnd || m.hwnd == hwnd);
  });
}

// Paints its client area in the colour of its user data; records presses, keys and close
// requests (and stays open).
LRESULT TestProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: PaintClientInUserDataColour(hwnd); return 0;
    case WM_CLOSE: Received().push_back({hwnd, msg, wParam, lParam, 0, {}}); return 0;
    case WM_LBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: Received().push_back({hwnd, msg, wParam, lParam, 0, {}}); break;
    default: break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Never validates: its WM_PAINT comes again and again.
LRESULT NeverPaintedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return msg == WM_PAINT ? 0 : DefWindowProc(hwnd, msg, wParam, lParam);
}

bool RegisterTestClasses() {
  static bool registered = [] {
    WNDCLASSEX wc;
    wc.lpfnWndProc = &TestProc;
    wc.lpszClassName = "WmTestWindow";
    WNDCLASSEX never;
    never.lpfnWndProc = &NeverPaintedProc;
    never.lpszClassName = "WmNeverPainted";
    return RegisterWindowClass(wc) != 0 && RegisterWindowClass(never) != 0;
  }();
  return registered;
}

unsigned long XPixelOf(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

class X11WindowManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (Server().Start()) ManagerUp() = Server().StartWindowManager();
  }
  static void TearDownTestSuite() { Server().Stop(); }
  static TXvfbServer& Server() {
    static TXvfbServer server;
    return server;
  }
  static bool& ManagerUp() {
    static bool up = false;
    return up;
  }

  void SetUp() override {
    if (!Server().Installed() || (!Server().Name().empty() && !Server().WindowManagerInstalled()))
      GTEST_SKIP() << Server().Why();
    if (TXvfbServer::FindProgram("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_TRUE(ManagerUp()) << Server().Why();
    ASSERT_TRUE(RegisterTestClasses());
    Received().clear();
    Backend = std::make_unique<TX11Display>();
    Probe = XOpenDisplay(Server().Name().c_str());
    ASSERT_NE(Probe, nullptr);
    Root = DefaultRootWindow(Probe);
  }
  void TearDown() override {
    for (HWND h : Made) DestroyWindow(h);
    Backend.reset();
    if (Probe) XCloseDisplay(Probe);
  }

  HWND Make(COLORREF color, const TRect& r, DWORD style, DWORD exStyle = 0, HWND owner = HWND(),
            const char* className = "WmTestWindow") {
    HWND h = CreateWindowEx(exStyle, className, "", style, r.Left, r.Top, r.Width(), r.Height(),
                            owner, HMENU(), HINSTANCE(), nullptr);
    SetWindowLongPtr(h, GWLP_USERDATA, LONG_PTR(color));
    Made.push_back(h);
    return h;
  }
  // Our side takes in what the server and the manager did, handles its messages and puts
  // its pixels, until nothing is pending.
  void Settle() {
    for (int round = 0; round < 4; ++round) {
      XSync(Probe, False);
      Backend->Flush();
      Backend->Pump();
      MSG msg;
      while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    }
    Backend->Flush();
  }
  // Waits (a few seconds at most) for the manager until done() holds, settling our side each
  // time when `settle`; returns done().
  bool Until(const std::function<bool()>& done, bool settle = true) {
    for (int i = 0; i < 500; ++i) {

      if (settle)
        Settle();
      else
        XSync(Probe, False);
      if (done()) return true;
      usleep(10000);
    }
    return done();
  }
  // Runs xdotool on the test server, as a user's mouse and keyboard.
  static bool Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  static bool Click(int x, int y) {
    return Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
  }

  Window XWin(HWND h) { return Window(Backend->XWindowOf(h)); }
  XWindowAttributes Attributes(Window w) {
    XWindowAttributes a{};
    XGetWindowAttributes(Probe, w, &a);
    return a;
  }
  bool Viewable(HWND h) { return XWin(h) && Attributes(XWin(h)).map_state == IsViewable; }
  Window XFocus() {
    Window focus;
    int revert;
    XGetInputFocus(Probe, &focus, &revert);
    return focus;
  }
  // The root's child that holds the window: the manager's frame, or the window itself.
  Window TopOf(Window w) {
    for (;;) {
      Window root, parent, *children = nullptr;
      unsigned count;
      XQueryTree(Probe, w, &root, &parent, &children, &count);
      if (children) XFree(children);
      if (parent == Root || !parent) return w;
      w = parent;
    }
  }
  bool StackedAbove(Window a, Window b) {
    Window root, parent, *children = nullptr;
    unsigned count;
    XQueryTree(Probe, Root, &root, &parent, &children, &count);
    std::vector<Window> order(children, children + count);  // bottom first
    if (children) XFree(children);
    auto at = [&](Window w) { return std::find(order.begin(), order.end(), TopOf(w)) - order.begin(); };
    return at(a) > at(b);
  }
  // Pixels of the window's client area that the server shows in another colour.
  int WrongClientPixels(HWND h, COLORREF color) {
    RECT outer, client;
    GetWindowRect(h, &outer);
    GetClientRect(h, &client);
    POINT corner{0, 0};
    ClientToScreen(h, &corner);
    XImage* image = XGetImage(Probe, XWin(h), corner.X - outer.Left, corner.Y - outer.Top,
                              unsigned(client.Width()), unsigned(client.Height()), AllPlanes, ZPixmap);
    if (!image) return client.Width() * client.Height();
    int wrong = 0;
    for (int y = 0; y < client.Height(); ++y)
      for (int x = 0; x < client.Width(); ++x) wrong += (XGetPixel(image, x, y) & 0xFFFFFF) != XPixelOf(color);
    XDestroyImage(image);
    return wrong;
  }
  // A window of another program, managed and focused.
  Window OtherProgramsWindow(int x, int y) {
    XSetWindowAttributes attrs{};
    attrs.background_pixel = 0x808080;
    Window w = XCreateWindow(Probe, Root, x, y, 80, 60, 0, CopyFromParent, InputOutput, CopyFromParent,
                             CWBackPixel, &attrs);
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = x;
    size.y = y;
    size.width = 80;
    size.height = 60;
    XSetWMNormalHints(Probe, w, &size);
    XMapWindow(Probe, w);
    return w;
  }

  std::unique_ptr<TX11Display> Backend;
  Display* Probe = nullptr;
  Window Root = 0;
  std::vector<HWND> Made;
};

TEST(NonActivatingPopup, TheStylesDecide) {
  struct {
    DWORD Style, ExStyle;
    bool Popup;
  } cases[] = {
      {WS_POPUP, WS_EX_TOOLWINDOW, true},                                   // a lock picture
      {WS_POPUP | WS_BORDER | WS_VSCROLL, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, true},  // a list
      {WS_POPUP, WS_EX_NOACTIVATE, true},
      {WS_POPUP, 0, false},                                                 // a borderless form
      {WS_POPUP, WS_EX_TOPMOST, false},
      {WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, false},                     // a tool form
      {WS_CAPTION | WS_BORDER, 0, false},
  };
  ASSERT_TRUE(RegisterTestClasses());
  for (const auto& c : cases) {
    HWND h = CreateWindowEx(c.ExStyle, "WmTestWindow", "", c.Style, 0, 0, 10, 10, HWND(), HMENU(),
                            HINSTANCE(), nullptr);
    ASSERT_TRUE(h);
    EXPECT_EQ(IsNonActivatingPopup(h), c.Popup) << std::hex << c.Style << " " << c.ExStyle;
    DestroyWindow(h);
  }
}

TEST(WindowWaitedFor, AnOwnedWindowFirstThenTheTopmostThatCanBeActivated) {
  ASSERT_TRUE(RegisterTestClasses());
  auto make = [](DWORD style, DWORD exStyle = 0, HWND parent = HWND()) {
    return CreateWindowEx(exStyle, "WmTestWindow", "", style | WS_VISIBLE, 0, 0, 50, 50, parent, HMENU(),
                          HINSTANCE(), nullptr);
  };
  HWND owner = make(kForm);
  HWND button = make(WS_CHILD, 0, owner);
  EnableWindow(button, FALSE);
  EXPECT_EQ(WindowWaitedFor(button), HWND());  // a disabled control of a usable form
  HWND dialog = make(kForm);                     // a modal dialog, owned by nobody
  HWND popup = make(WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
  EnableWindow(owner, FALSE);
  EXPECT_EQ(WindowWaitedFor(button), dialog);
  EXPECT_EQ(WindowWaitedFor(owner), dialog);
  HWND owned = make(kForm, 0, owner);
  SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(WindowWaitedFor(owner), owned);
  for (HWND h : {owned, popup, dialog, owner}) DestroyWindow(h);
}

TEST_F(X11WindowManagerTest, PopupIsOutsideTheManagerFromItsCreationAboveStayOnTopForms) {
  HWND form = Make(kBlue, {100, 100, 400, 300}, kForm, WS_EX_TOPMOST);
  ShowWindow(form, SW_SHOW);
  ASSERT_TRUE(Until([&] { return XFocus() == XWin(form) && TopOf(XWin(form)) != XWin(form); }));
  HWND popup = Make(kRed, {150, 150, 250, 250}, WS_POPUP, WS_EX_TOOLWINDOW);
  SetWindowPos(popup, HWND_TOPMOST, 150, 150, 100, 100, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  ASSERT_NE(XWin(popup), 0u);
  XWindowAttributes made = Attributes(XWin(popup));  // as made, before any map
  EXPECT_TRUE(made.override_redirect);
  EXPECT_EQ(made.map_state, IsUnmapped);
  ASSERT_TRUE(Until([&] { return Viewable(popup); }));
  EXPECT_EQ(TopOf(XWin(popup)), XWin(popup));  // never framed
  EXPECT_TRUE(StackedAbove(XWin(popup), XWin(form)));
  EXPECT_EQ(WrongClientPixels(popup, kRed), 0);
  // The user clicks the form, then the popup: the form is raised and stays active, the popup
  // stays above it and never takes the activation or the keyboard.
  ASSERT_TRUE(Click(350, 280));
  ASSERT_TRUE(Until([&] { return WasReceived(WM_LBUTTONDOWN, form); }));
  ASSERT_TRUE(Click(200, 200));
  ASSERT_TRUE(Until([&] { return WasReceived(WM_LBUTTONDOWN, popup); }));
  EXPECT_TRUE(StackedAbove(XWin(popup), XWin(form)));
  EXPECT_EQ(GetActiveWindow(), form);
  EXPECT_EQ(GetFocus(), form);
  EXPECT_EQ(XFocus(), XWin(form));
  // Nor can the program give them to it.
  SetActiveWindow(popup);
  EXPECT_EQ(SetFocus(popup), HWND());
  EXPECT_EQ(GetActiveWindow(), form);
  EXPECT_EQ(GetFocus(), form);
}

TEST_F(X11WindowManagerTest, FormsKeepTheirOrderUnderTheManagerAndOneBroughtToTheFrontIsRaised) {
  HWND back = Make(kBlue, {40, 40, 300, 240}, kForm);
  ShowWindow(back, SW_SHOW);
  HWND front = Make(kRed, {100, 100, 360, 300}, kForm);
  ShowWindow(front, SW_SHOW);  // painted first (it is on top), yet mapped after the other
  EXPECT_TRUE(Until([&] { return XFocus() == XWin(front) && StackedAbove(XWin(front), XWin(back)); }));
  EXPECT_EQ(GetActiveWindow(), front);
  SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_TRUE(Until([&] { return StackedAbove(XWin(back), XWin(front)); }));
}

TEST_F(X11WindowManagerTest, TheManagerKeepsAFormAboveWhileItIsTopmost) {
  HWND form = Make(kBlue, {100, 100, 300, 250}, kForm);
  ShowWindow(form, SW_SHOW);
  ASSERT_TRUE(Until([&] { return XFocus() == XWin(form); }));
  Atom above = XInternAtom(Probe, "_NET_WM_STATE_ABOVE", False);
  auto isAbove = [&] {  // as the manager keeps the window's states
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(Probe, XWin(form), XInternAtom(Probe, "_NET_WM_STATE", False), 0, 16, False,
                       XA_ATOM, &type, &format, &count, &after, &data);
    Atom* states = reinterpret_cast<Atom*>(data);
    bool found = data && std::find(states, states + count, above) != states + count;
    if (data) XFree(data);
    return found;
  };
  SetWindowPos(form, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_TRUE(Until(isAbove));
  SetWindowPos(form, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_TRUE(Until([&] { return !isAbove(); }));
}

TEST_F(X11WindowManagerTest, AWindowIsMappedOnlyOnceItIsPaintedAndShowsThatPictureAtOnce) {
  struct {
    const char* Kind;
    DWORD Style, ExStyle;
  } cases[] = {{"managed form", kForm, 0}, {"popup", WS_POPUP, WS_EX_TOOLWINDOW}};
  for (const auto& c : cases) {
    HWND h = Make(kGreen, {60, 60, 260, 200}, c.Style, c.ExStyle);
    ShowWindow(h, SW_SHOWNA);
    Backend->Flush();  // presents what is pending; the paint is not
    ASSERT_NE(XWin(h), 0u) << c.Kind;
    EXPECT_EQ(Attributes(XWin(h)).map_state, IsUnmapped) << c.Kind;
    UpdateWindow(h);
    Backend->Flush();  // maps it
    // Our side answers no exposure from here on: what shows is what the map request brought.
    ASSERT_TRUE(Until([&] { return Viewable(h); }, false)) << c.Kind;
    EXPECT_EQ(WrongClientPixels(h, kGreen), 0) << c.Kind;
    ShowWindow(h, SW_HIDE);
    Settle();
  }
}

TEST_F(X11WindowManagerTest, AWindowThatNeverValidatesStillAppears) {
  HWND h = Make(kGreen, {60, 60, 160, 160}, kForm, 0, HWND(), "WmNeverPainted");
  ShowWindow(h, SW_SHOWNA);
  std::int64_t giveUp = ClockNowNs() + 5'000'000'000;
  while (!Viewable(h) && ClockNowNs() < giveUp) {
    MSG msg;  // one at a time: its WM_PAINT never ends
    if (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    XSync(Probe, False);
  }
  EXPECT_TRUE(Viewable(h));
}

TEST_F(X11WindowManagerTest, DialogsCarryTheirOwnerAndTheDialogType) {
  HWND owner = Make(kBlue, {40, 40, 300, 240}, kForm);
  ShowWindow(owner, SW_SHOW);
  Settle();
  ASSERT_EQ(GetActiveWindow(), owner);
  HWND hidden = Make(kBlue, {0, 0, 0, 0}, WS_POPUP, WS_EX_TOOLWINDOW);  // an application's window
  struct {
    const char* Kind;
    HWND Owner;
    bool OwnerDisabled;
    bool Dialog;
  } cases[] = {{"modal", HWND(), true, true},
               {"owned", owner, false, true},
               {"owned by a hidden window", hidden, false, true},
               {"another form", HWND(), false, false}};
  Atom dialogType = XInternAtom(Probe, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  for (const auto& c : cases) {
    EnableWindow(owner, !c.OwnerDisabled);
    HWND h = Make(kRed, {80, 80, 200, 180}, kForm, WS_EX_DLGMODALFRAME, c.Owner);
    ShowWindow(h, SW_SHOW);
    Settle();
    Window transientFor = 0;  // left alone without the hint
    bool transient = XGetTransientForHint(Probe, XWin(h), &transientFor);
    Atom type = 0, actual;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(Probe, XWin(h), XInternAtom(Probe, "_NET_WM_WINDOW_TYPE", False), 0, 1, False,
                       XA_ATOM, &actual, &format, &count, &after, &data);
    if (data && count == 1) type = *reinterpret_cast<Atom*>(data);
    if (data) XFree(data);
    EXPECT_EQ(transient, c.Dialog) << c.Kind;
    EXPECT_EQ(transientFor, c.Dialog ? XWin(owner) : 0) << c.Kind;
    EXPECT_EQ(type == dialogType, c.Dialog) << c.Kind;
    DestroyWindow(h);
    SetActiveWindow(owner);
    Settle();
  }
}

TEST_F(X11WindowManagerTest, ClickingTheDisabledOwnerRaisesAndActivatesTheModalDialog) {
  HWND owner = Make(kBlue, {40, 40, 400, 320}, kForm);
  ShowWindow(owner, SW_SHOW);
  ASSERT_TRUE(Until([&] { return XFocus() == XWin(owner); }));
  EnableWindow(owner, FALSE);  // as a modal loop does
  HWND dialog = Make(kRed, {150, 120, 300, 220}, kForm, WS_EX_DLGMODALFRAME);
  ShowWindow(dialog, SW_SHOW);
  ASSERT_TRUE(Until([&] { return XFocus() == XWin(dialog); }));
  // The user works in another program, then clicks the owner.
  Window other = OtherProgramsWindow(500, 380);
  ASSERT_TRUE(Until([&] { return XFocus() == other; }));
  ASSERT_TRUE(Click(60, 300));
  EXPECT_TRUE(Until([&] { return XFocus() == XWin(dialog) && GetActiveWindow() == dialog; }));
  EXPECT_TRUE(StackedAbove(XWin(dialog), XWin(owner)));
  EXPECT_TRUE(StackedAbove(XWin(owner), other));  // the manager raised the owner for the click
  XDestroyWindow(Probe, other);
}

TEST_F(X11WindowManagerTest, AltF4ThroughTheManagerAsksTheWindowToClose) {
  HWND form = Make(kBlue, {40, 40, 300, 240}, kForm);
  ShowWindow(form, SW_SHOW);
  ASSERT_TRUE(Until([&] { return XFocus() == XWin(form); }));
  ASSERT_TRUE(Xdotool({"key", "alt+F4"}));
  EXPECT_TRUE(Until([&] { return WasReceived(WM_CLOSE, form); }));
}

TEST_F(X11WindowManagerTest, AfterAltTabAwayAndBackNoKeyStaysPressed) {
  HWND form = Make(kBlue, {40, 40, 300, 240}, kForm);
  ShowWindow(form, SW_SHOW);
  ASSERT_TRUE(Until([&] { return XFocus() == XWin(form); }));
  Window other = OtherProgramsWindow(400, 300);
  ASSERT_TRUE(Until([&] { return XFocus() == other; }));
  ASSERT_TRUE(Xdotool({"key", "alt+Tab"}));
  ASSERT_TRUE(Until([&] { return XFocus() == XWin(form) && GetFocus() == form; }));
  ASSERT_TRUE(Xdotool({"key", "alt+Tab"}));
  ASSERT_TRUE(Until([&] { return XFocus() == other; }));
  ASSERT_TRUE(Xdotool({"key", "alt+Tab"}));
  ASSERT_TRUE(Until([&] { return XFocus() == XWin(form) && GetFocus() == form; }));
  EXPECT_EQ(GetKeyState(VK_MENU) & 0x8000, 0);
  Received().clear();
  ASSERT_TRUE(Xdotool({"key", "Return"}));
  EXPECT_TRUE(Until([&] { return WasReceived(WM_KEYDOWN, form); }));
  ASSERT_FALSE(Received().empty());
  EXPECT_EQ(Received().front().message, UINT(WM_KEYDOWN));  // not a system key: Alt is up
  EXPECT_EQ(Received().front().wParam, WPARAM(kVkReturn));
  XDestroyWindow(Probe, other);
}

}  // namespace
