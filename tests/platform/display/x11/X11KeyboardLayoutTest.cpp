// Typing under other keyboard layouts of a private Xvfb (setxkbmap): the characters come from
// the server's layout, dead keys compose, and letters keep their virtual keys for shortcuts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PrivateServerTest.h"
#include "platform/display/x11/X11Display.h"
#include "platform/display/x11/X11Keys.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Windows.h"

// Last: Xlib's macros must not reach the headers above.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

std::vector<MSG>& Received() {
  static std::vector<MSG> received;
  return received;
}

LRESULT KeyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_KEYDOWN || msg == WM_CHAR || msg == WM_SYSCHAR) Received().push_back({hwnd, msg, wParam, lParam, 0, {}});
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

class X11KeyboardLayoutTest : public PrivateServerTest {
 protected:
  void SetUp() override {
    PrivateServerTest::SetUp();
    if (IsSkipped() || HasFailure()) return;
    if (TXvfbServer::FindProgram("setxkbmap").empty()) GTEST_SKIP() << "setxkbmap is not installed";
    static bool registered = [] {
      WNDCLASSEX wc;
      wc.lpfnWndProc = &KeyProc;
      wc.lpszClassName = "X11KeyWindow";
      return RegisterWindowClass(wc) != 0;
    }();
    ASSERT_TRUE(registered);
    Received().clear();
    Backend = std::make_unique<TX11Display>();
    Probe = XOpenDisplay(Server().Name().c_str());
    ASSERT_NE(Probe, nullptr);
    Window = CreateWindowEx(0, "X11KeyWindow", "", WS_POPUP, 50, 50, 100, 60, HWND(), HMENU(),
                            HINSTANCE(), nullptr);
    ShowWindow(Window, SW_SHOWNA);
    SetFocus(Window);
    Settle();
  }
  void TearDown() override {
    if (Window) DestroyWindow(Window);
    if (Probe) {
      std::system(("setxkbmap -display " + Server().Name() + " us").c_str());
      XCloseDisplay(Probe);
    }
    Backend.reset();
  }

  void SetLayout(const std::string& layout) {
    std::string command = "setxkbmap -display " + Server().Name() + " " + layout;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    XSync(Probe, False);
    Settle();  // the backend hears of the new mapping
  }
  void Settle() {
    for (int round = 0; round < 4; ++round) {
      XSync(Probe, False);
      Backend->Flush();
      Backend->Pump();
      MSG msg;
      while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    }
  }
  // Presses and releases the key of a symbol in the server's layout, with the modifiers its
  // level needs (Shift, the third-level AltGr on Mod5) and any extra ones, in a group.
  void Type(KeySym sym, unsigned extra = 0, int group = 0) {
    KeyCode code = XKeysymToKeycode(Probe, sym);
    ASSERT_NE(code, 0) << std::hex << sym;
    static const unsigned kLevelState[] = {0, ShiftMask, Mod5Mask, ShiftMask | Mod5Mask};
    unsigned state = extra;
    for (int level = 0; level < 4; ++level)
      if (XkbKeycodeToKeysym(Probe, code, group, level) == sym) {
        state |= kLevelState[level];
        break;
      }
    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.window = Backend->XWindowOf(Window);
    key.xkey.root = DefaultRootWindow(Probe);
    key.xkey.keycode = code;
    key.xkey.state = XkbBuildCoreState(state, group);
    key.xkey.time = ++Time;
    key.xkey.same_screen = True;
    XSendEvent(Probe, key.xkey.window, False, 0, &key);
    key.xkey.type = KeyRelease;
    key.xkey.time = ++Time;
    XSendEvent(Probe, key.xkey.window, False, 0, &key);
    Settle();
  }
  std::u32string Typed() const {
    std::u32string text;
    for (const MSG& m : Received())
      if (m.message == WM_CHAR) text += char32_t(m.wParam);
    return text;
  }

  std::unique_ptr<TX11Display> Backend;
  Display* Probe = nullptr;
  HWND Window;
  unsigned long Time = 1000;
};

TEST_F(X11KeyboardLayoutTest, GermanLayoutTypesUmlautsAndAltGrCharacters) {
  SetLayout("de");
  for (KeySym sym : {XK_adiaeresis, XK_odiaeresis, XK_udiaeresis, XK_ssharp, XK_EuroSign, XK_at, XK_Z})
    Type(sym);
  EXPECT_EQ(Typed(), U"äöüß€@Z");
  // A dead key types nothing by itself and composes with the next letter.
  Received().clear();
  Type(XK_dead_circumflex);
  EXPECT_EQ(Typed(), U"");
  Type(XK_a);
  Type(XK_dead_acute);
  Type(XK_E);
  EXPECT_EQ(Typed(), U"âÉ");
}

TEST_F(X11KeyboardLayoutTest, RussianLayoutTypesCyrillicAndKeepsLatinShortcutKeys) {
  SetLayout("ru");
  for (KeySym sym : {XK_Cyrillic_pe, XK_Cyrillic_er, XK_Cyrillic_i, XK_Cyrillic_ve, XK_Cyrillic_ie,
                     XK_Cyrillic_te})
    Type(sym);
  EXPECT_EQ(Typed(), U"привет");
  // Ctrl on the key that carries C in the Latin layouts is Ctrl+C.
  Received().clear();
  Type(XK_Cyrillic_es, ControlMask);
  ASSERT_FALSE(Received().empty());
  EXPECT_EQ(Received().front().message, WM_KEYDOWN);
  EXPECT_EQ(Received().front().wParam, WPARAM('C'));
  EXPECT_EQ(Typed(), U"\x03");  // its control character, not the letter
  Received().clear();
  Type(XK_1, ControlMask);
  EXPECT_EQ(Typed(), U"");
}

TEST_F(X11KeyboardLayoutTest, TwoGroupLayoutGivesTheLatinVirtualKeyInTheCyrillicGroup) {
  SetLayout("us,ru");
  Type(XK_Cyrillic_ve, 0, 1);  // the D key
  ASSERT_FALSE(Received().empty());
  EXPECT_EQ(Received().front().wParam, WPARAM('D'));
  EXPECT_EQ(Typed(), U"в");
}

TEST(X11Keys, KeySymbolsGiveTheirCharacters) {
  struct {
    unsigned long Sym;
    char32_t Ch;
  } cases[] = {{XK_a, U'a'}, {XK_asciitilde, U'~'}, {XK_adiaeresis, U'ä'}, {XK_ydiaeresis, U'ÿ'},
               {XK_EuroSign, U'€'}, {XK_Cyrillic_yu, U'ю'}, {XK_Cyrillic_HARDSIGN, U'Ъ'},
               {XK_Cyrillic_io, U'ё'}, {XK_Ukrainian_GHE_WITH_UPTURN, U'Ґ'}, {XK_numerosign, U'№'},
               {0x100263A, U'☺'}, {0x101F600, U'😀'}, {XK_KP_7, U'7'}, {XK_KP_Multiply, U'*'},
               {XK_dead_acute, 0}, {XK_Shift_L, 0}, {XK_BackSpace, 0}};
  for (const auto& c : cases) EXPECT_EQ(KeysymToUtf32(c.Sym), c.Ch) << std::hex << c.Sym;
}

}  // namespace
