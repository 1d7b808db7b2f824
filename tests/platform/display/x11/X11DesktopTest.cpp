// Between the desktop and us on a private Xvfb: what task bars and docks read of our windows
// (as xprop shows it: class, process, machine, icons, names, window types), and the density
// we read of the desktop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "PrivateServerTest.h"
#include "platform/display/x11/X11Display.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowIcons.h"
#include "platform/user/Windows.h"

namespace {

class X11DesktopTest : public PrivateServerTest {
 protected:
  void SetUp() override {
    PrivateServerTest::SetUp();
    if (IsSkipped() || HasFailure()) return;
    if (TXvfbServer::FindProgram("xprop").empty()) GTEST_SKIP() << "xprop is not installed";
    static bool registered = [] {
      WNDCLASSEX wc;
      wc.lpfnWndProc = &DefWindowProc;
      wc.lpszClassName = "X11IdentityWindow";
      return RegisterWindowClass(wc) != 0;
    }();
    ASSERT_TRUE(registered);
    Backend = std::make_unique<TX11Display>();
  }
  void TearDown() override {
    for (HWND h : Made) DestroyWindow(h);
    Backend.reset();
  }

  HWND Show(const char* title, DWORD exStyle = 0, HWND owner = HWND()) {
    HWND h = CreateWindowEx(exStyle, "X11IdentityWindow", title, WS_POPUP, 10, 10, 40, 30, owner,
                            HMENU(), HINSTANCE(), nullptr);
    Made.push_back(h);
    if (exStyle & WS_EX_TOPMOST)
      SetWindowPos(h, HWND_TOPMOST, 10, 10, 40, 30, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    else
      ShowWindow(h, SW_SHOW);
    Settle();
    return h;
  }
  void Settle() {
    for (int round = 0; round < 3; ++round) {
      Backend->Flush();
      Backend->Pump();
      MSG msg;
      while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    }
    Backend->Flush();
  }
  // What xprop prints for one property of the window (the icon as numbers, not as a picture).
  std::string Xprop(HWND h, const char* property) {
    std::string command = "LC_ALL=C.UTF-8 xprop -display " + Server().Name() + " -id " +
                          std::to_string(Backend->XWindowOf(h)) + " -f _NET_WM_ICON 32c " + property;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string out;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof(buffer), pipe.get())) out += buffer;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }

  std::unique_ptr<TX11Display> Backend;
  std::vector<HWND> Made;
};

TEST_F(X11DesktopTest, ClassProcessAndMachineNameTheProgram) {
  HWND h = Show("Main");
  std::string program = program_invocation_short_name;
  std::string className = program;
  className[0] = char(std::toupper(static_cast<unsigned char>(className[0])));
  EXPECT_EQ(Xprop(h, "WM_CLASS"), "WM_CLASS(STRING) = \"" + program + "\", \"" + className + "\"");
  EXPECT_EQ(Xprop(h, "_NET_WM_PID"), "_NET_WM_PID(CARDINAL) = " + std::to_string(getpid()));
  char host[HOST_NAME_MAX + 1] = {};
  gethostname(host, sizeof(host) - 1);
  EXPECT_EQ(Xprop(h, "WM_CLIENT_MACHINE"), "WM_CLIENT_MACHINE(STRING) = \"" + std::string(host) + "\"");
  // The name for the instance can be given from outside, as the conventions allow.
  setenv("RESOURCE_NAME", "fx", 1);
  HWND named = Show("Named");
  unsetenv("RESOURCE_NAME");
  EXPECT_EQ(Xprop(named, "WM_CLASS"), "WM_CLASS(STRING) = \"fx\", \"Fx\"");
}

TEST_F(X11DesktopTest, IconPicturesOfEverySizeFollowTheWindow) {
  HWND h = Show("Icons");
  EXPECT_EQ(Xprop(h, "_NET_WM_ICON"), "_NET_WM_ICON:  not found.");
  // A 2 x 1 picture and a 1 x 1 one; a picture whose pixels do not fill its size is left out.
  ASSERT_TRUE(SetWindowIcons(h, {{2, 1, {0xFF0000FFu, 0x80FF0000u}}, {1, 1, {0xFF00FF00u}}, {3, 3, {1u}}}));
  Settle();
  EXPECT_EQ(Xprop(h, "_NET_WM_ICON"),
            "_NET_WM_ICON(CARDINAL) = 2, 1, 4278190335, 2164195328, 1, 1, 4278255360");
  ASSERT_TRUE(SetWindowIcons(h, {}));
  Settle();
  EXPECT_EQ(Xprop(h, "_NET_WM_ICON"), "_NET_WM_ICON:  not found.");
  EXPECT_FALSE(SetWindowIcons(HWND(), {}));
}

TEST_F(X11DesktopTest, BothNamesInUtf8FollowTheCaption) {
  HWND h = Show("Grüße");
  EXPECT_EQ(Xprop(h, "_NET_WM_NAME"), "_NET_WM_NAME(UTF8_STRING) = \"Grüße\"");
  EXPECT_EQ(Xprop(h, "WM_NAME"), "WM_NAME(STRING) = \"Grüße\"");
  // Beyond Latin-1, the old name goes as compound text.
  SetWindowText(h, "Привет €");
  Settle();
  EXPECT_EQ(Xprop(h, "_NET_WM_NAME"), "_NET_WM_NAME(UTF8_STRING) = \"Привет €\"");
  EXPECT_EQ(Xprop(h, "WM_NAME"), "WM_NAME(COMPOUND_TEXT) = \"Привет €\"");
}

TEST_F(X11DesktopTest, DialogsAndPopupsSayWhatKindTheyAre) {
  HWND main = Show("Main");
  HWND dialog = Show("Dialog", 0, main);
  HWND popup = Show("", WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE);
  const char* type = "_NET_WM_WINDOW_TYPE";
  EXPECT_EQ(Xprop(main, type), "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL");
  EXPECT_EQ(Xprop(dialog, type), "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG");
  EXPECT_EQ(Xprop(popup, type), "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_POPUP_MENU");
}

TEST_F(X11DesktopTest, DensityFromTheOverrideTheResourcesOrThePhysicalSize) {
  if (TXvfbServer::FindProgram("xrdb").empty()) GTEST_SKIP() << "xrdb is not installed";
  auto reconnect = [&] {
    Backend.reset();
    Backend = std::make_unique<TX11Display>();
    return ScreenPixelsPerInch();
  };
  // The server's resources replaced by the given lines, as a desktop's settings do.
  auto xrdb = [&](const std::string& lines) {
    std::string command = "printf '" + lines + "' | xrdb -nocpp -display " + Server().Name() + " -load -";
    return std::system(command.c_str());
  };
  // Xvfb says 100 dots per inch by its size: near enough 96 to stay there.
  ASSERT_EQ(xrdb("Xcursor.size: 24\\n"), 0);
  EXPECT_EQ(reconnect(), 96);
  ASSERT_EQ(xrdb("Xft.antialias: 1\\nXft.dpi:\\t192\\n"), 0);
  EXPECT_EQ(reconnect(), 192);
  ASSERT_EQ(xrdb("Xft.dpi: 143.6\\n"), 0);
  EXPECT_EQ(reconnect(), 144);
  setenv("SHIMMER_DPI", "120", 1);
  EXPECT_EQ(reconnect(), 120);
  setenv("SHIMMER_DPI", "lots", 1);  // refused with a warning: the desktop's holds
  EXPECT_EQ(reconnect(), 144);
  unsetenv("SHIMMER_DPI");
  ASSERT_EQ(xrdb(""), 0);
  Backend.reset();
  EXPECT_EQ(ScreenPixelsPerInch(), 96);  // no display, no density of its own
}

}  // namespace
