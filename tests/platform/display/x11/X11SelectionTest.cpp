// The clipboard and the primary selection shared with another client on a private Xvfb, with
// the standard tool (xclip) on the other side: both ways, Latin-1 and the target list, large
// texts in INCR pieces, and an owner that never answers.
#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "PrivateServerTest.h"
#include "platform/display/x11/X11Display.h"
#include "platform/user/Clipboard.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Windows.h"

// Last: Xlib's macros must not reach the headers above.
#include <X11/Xlib.h>
#include <X11/keysym.h>

extern char** environ;

namespace {

const std::string kText = "äöüß€@ привет 😀";

class X11SelectionTest : public PrivateServerTest {
 protected:
  void SetUp() override {
    PrivateServerTest::SetUp();
    if (IsSkipped() || HasFailure()) return;
    if (TXvfbServer::FindProgram("xclip").empty()) GTEST_SKIP() << "xclip is not installed";
    Backend = std::make_unique<TX11Display>();
    FOut = testing::TempDir() + "x11-selection-out";
  }
  void TearDown() override {
    if (Backend) SetClipboard("");  // a tool still serving the old text stops
    Backend.reset();
  }

  static void SetClipboard(const std::string& text) {
    ASSERT_TRUE(OpenClipboard(HWND()));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, text);
    CloseClipboard();
  }
  static std::string ClipboardText() {
    EXPECT_TRUE(OpenClipboard(HWND()));
    std::string text = GetClipboardData(CF_UNICODETEXT).value_or("<none>");
    CloseClipboard();
    return text;
  }
  // Runs a shell command against the server, answering our selections while it runs; its
  // output is returned.
  std::string Run(const std::string& command) {
    std::string full = "DISPLAY=" + Server().Name() + " " + command + " > " + FOut + " 2>/dev/null";
    const char* argv[] = {"/bin/sh", "-c", full.c_str(), nullptr};
    pid_t pid;
    EXPECT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      Backend->Pump();
      poll(nullptr, 0, 5);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(FOut, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  // The tool offers a file's text on a selection. It takes the selection from its background
  // child, which may come after the command has returned: wait until the owner has changed.
  void Offer(const char* selection, const std::string& options, const std::string& text) {
    Display* dpy = XOpenDisplay(Server().Name().c_str());
    ASSERT_NE(dpy, nullptr);
    const Atom atom = XInternAtom(dpy, selection, False);
    const Window before = XGetSelectionOwner(dpy, atom);
    Run(std::string("xclip -i -selection ") + selection + " " + options + FileOf(text));
    for (int waited = 0; XGetSelectionOwner(dpy, atom) == before && waited < 5000; waited += 5) {
      Backend->Pump();
      poll(nullptr, 0, 5);
    }
    EXPECT_NE(XGetSelectionOwner(dpy, atom), before) << "xclip never took the " << selection << " selection";
    XCloseDisplay(dpy);
  }
  // A file of the text, for the tool to offer.
  std::string FileOf(const std::string& text) {
    std::string path = testing::TempDir() + "x11-selection-in";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::unique_ptr<TX11Display> Backend;
  std::string FOut;
};

TEST_F(X11SelectionTest, TheToolReadsOurClipboardAndPrimarySelection) {
  SetClipboard(kText);
  EXPECT_EQ(Run("xclip -o -selection clipboard -t UTF8_STRING"), kText);
  EXPECT_EQ(Run("xclip -o -selection clipboard -t STRING"), "\xE4\xF6\xFC\xDF?@ ?????? ?");
  std::string targets = Run("xclip -o -selection clipboard -t TARGETS");
  for (const char* t : {"TARGETS", "UTF8_STRING", "STRING", "TEXT"}) EXPECT_NE(targets.find(t), std::string::npos) << t;
  SetPrimarySelection("selected words");
  EXPECT_EQ(Run("xclip -o -selection primary"), "selected words");
  EXPECT_EQ(Run("xclip -o -selection clipboard -t UTF8_STRING"), kText) << "apart from the primary one";
}

TEST_F(X11SelectionTest, WeReadWhatTheToolOffers) {
  Offer("CLIPBOARD", "", kText);
  EXPECT_EQ(ClipboardText(), kText);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  Offer("PRIMARY", "-t STRING ", "Gr\xFC\xDF" "e");  // Latin-1 only
  EXPECT_EQ(PrimarySelection(), "Grüße");
  // Once we own it again, our own text counts.
  SetClipboard("ours");
  EXPECT_EQ(ClipboardText(), "ours");
}

TEST_F(X11SelectionTest, LargeTextsGoInPiecesBothWays) {
  std::string large;
  for (int i = 0; large.size() < 1'500'000; ++i) large += std::to_string(i) + " привет\n";
  SetClipboard(large);
  EXPECT_TRUE(Run("xclip -o -selection clipboard -t UTF8_STRING") == large);
  std::string other = large.substr(0, 1'200'000) + "end";
  Offer("CLIPBOARD", "", other);
  std::string got = ClipboardText();
  EXPECT_EQ(got.size(), other.size());
  EXPECT_TRUE(got == other);
}

TEST_F(X11SelectionTest, AnOwnerThatNeverAnswersGivesNothingAndLosesNoInput) {
  static bool registered = [] {
    WNDCLASSEX wc;
    wc.lpfnWndProc = &DefWindowProc;
    wc.lpszClassName = "X11SelectionWindow";
    return RegisterWindowClass(wc) != 0;
  }();
  ASSERT_TRUE(registered);
  HWND h = CreateWindowEx(0, "X11SelectionWindow", "", WS_POPUP, 10, 10, 50, 50, HWND(), HMENU(), HINSTANCE(), nullptr);
  ShowWindow(h, SW_SHOWNA);
  SetFocus(h);
  Display* mute = XOpenDisplay(Server().Name().c_str());
  ASSERT_NE(mute, nullptr);
  Window muteWindow = XCreateSimpleWindow(mute, DefaultRootWindow(mute), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(mute, XInternAtom(mute, "CLIPBOARD", False), muteWindow, CurrentTime);
  // Keys already on their way stay queued in their order through the wait.
  Backend->Flush();
  Backend->Pump();
  for (KeySym sym : {XK_a, XK_b}) {
    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.window = Backend->XWindowOf(h);
    key.xkey.root = DefaultRootWindow(mute);
    key.xkey.keycode = XKeysymToKeycode(mute, sym);
    key.xkey.same_screen = True;
    XSendEvent(mute, key.xkey.window, False, 0, &key);
  }
  XSync(mute, False);
  EXPECT_EQ(ClipboardText(), "<none>");
  Backend->Pump();
  std::string typed;
  MSG msg;
  while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
    if (msg.message == WM_CHAR) typed += char(msg.wParam);
    DispatchMessage(&msg);
  }
  EXPECT_EQ(typed, "ab");
  XCloseDisplay(mute);
  DestroyWindow(h);
}

// A clipboard manager in a child process: owns CLIPBOARD_MANAGER, and on SAVE_TARGETS takes the
// clipboard's text and writes it to the pipe. Returns its pid once it owns the manager's
// selection.
pid_t StartClipboardManager(const std::string& display, int out) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t pid = fork();
  if (pid != 0) {
    close(ready[1]);
    char c;
    bool up = read(ready[0], &c, 1) == 1;
    close(ready[0]);
    return up ? pid : -1;
  }
  alarm(10);  // a program that never hands over ends the manager, and the test fails
  Display* dpy = XOpenDisplay(display.c_str());
  if (!dpy) _exit(1);
  Window w = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
  Atom manager = XInternAtom(dpy, "CLIPBOARD_MANAGER", False), utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom saved = XInternAtom(dpy, "SAVED", False);
  XSetSelectionOwner(dpy, manager, w, CurrentTime);
  XSync(dpy, False);
  if (write(ready[1], "1", 1) != 1) _exit(1);
  for (;;) {
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type != SelectionRequest || e.xselectionrequest.target != XInternAtom(dpy, "SAVE_TARGETS", False)) continue;
    XSelectionRequestEvent req = e.xselectionrequest;
    XConvertSelection(dpy, XInternAtom(dpy, "CLIPBOARD", False), utf8, saved, w, CurrentTime);
    do XNextEvent(dpy, &e);
    while (e.type != SelectionNotify);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* bytes = nullptr;
    XGetWindowProperty(dpy, w, saved, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count, &after, &bytes);
    if (bytes && write(out, bytes, count) != ssize_t(count)) _exit(1);
    XEvent done{};
    done.xselection = {SelectionNotify, 0, True, dpy, req.requestor, req.selection, req.target, req.property, req.time};
    XSendEvent(dpy, req.requestor, False, NoEventMask, &done);
    XSync(dpy, False);
    _exit(0);
  }
}

TEST_F(X11SelectionTest, ClosingHandsTheClipboardToAClipboardManager) {
  SetClipboard(kText);
  int saved[2];
  ASSERT_EQ(pipe(saved), 0);
  pid_t manager = StartClipboardManager(Server().Name(), saved[1]);
  close(saved[1]);
  ASSERT_GT(manager, 0);
  Backend.reset();  // the program ends
  std::string got;
  char buffer[256];
  for (ssize_t n; (n = read(saved[0], buffer, sizeof buffer)) > 0;) got.append(buffer, std::size_t(n));
  close(saved[0]);
  int status = 0;
  waitpid(manager, &status, 0);
  EXPECT_EQ(got, kText);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
