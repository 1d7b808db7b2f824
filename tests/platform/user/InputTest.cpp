// Input completeness: characters of key presses, double clicks, activation, disabled windows
// and the caret.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/user/Activation.h"
#include "platform/user/Caret.h"
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/Timers.h"
#include "tests/platform/user/NcFixture.h"

using namespace test_user;

namespace {

constexpr WPARAM VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
                 VK_CAPITAL = 0x14, VK_LEFT = 0x25, VK_OEM_1 = 0xBA, VK_OEM_2 = 0xBF;

class InputTest : public NcTest {
 protected:
  // A focused top-level window that records what reaches it.
  HWND MakeTarget(DWORD style = WS_POPUP | WS_VISIBLE) {
    auto record = [this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
      if (msg == WM_CHAR || msg == WM_SYSCHAR || (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || msg == WM_NCLBUTTONDOWN ||
          msg == WM_NCLBUTTONDBLCLK || msg == WM_KEYDOWN)
        Got.push_back({hwnd, msg, wParam});
      return std::nullopt;
    };
    HWND h = MakeWindow(style, HWND(), record, 0, 0, 200, 150);
    SetFocus(h);
    return h;
  }
  struct TGot {
    HWND Window;
    UINT Msg;
    WPARAM WParam;
  };
  std::vector<WPARAM> Chars() const {
    std::vector<WPARAM> chars;
    for (const TGot& g : Got)
      if (g.Msg == WM_CHAR) chars.push_back(g.WParam);
    return chars;
  }
  std::vector<UINT> Messages() const {
    std::vector<UINT> msgs;
    for (const TGot& g : Got) msgs.push_back(g.Msg);
    return msgs;
  }
  void Tap(WPARAM vk) {
    Display.KeyDown(vk);
    Display.KeyUp(vk);
  }
  std::vector<TGot> Got;
};

TEST_F(InputTest, KeyPressesBecomeCharactersOfAUsLayout) {
  MakeTarget();
  for (WPARAM vk : {WPARAM('A'), WPARAM('7'), VK_SPACE, VK_RETURN, VK_TAB, VK_BACK, VK_ESCAPE, VK_OEM_1,
                    VK_OEM_2, VK_LEFT})
    Tap(vk);
  Display.KeyDown(VK_SHIFT);
  for (WPARAM vk : {WPARAM('A'), WPARAM('7'), VK_OEM_1, VK_OEM_2}) Tap(vk);
  Display.KeyUp(VK_SHIFT);
  Tap(VK_CAPITAL);  // on: letters shout, digits stay, Shift lowers again
  Tap('B');
  Tap('1');
  Display.KeyDown(VK_SHIFT);
  Tap('B');
  Display.KeyUp(VK_SHIFT);
  Tap(VK_CAPITAL);
  Display.KeyDown(VK_CONTROL);
  Tap('C');  // a control code
  Display.KeyUp(VK_CONTROL);
  Pump();
  EXPECT_EQ(Chars(), (std::vector<WPARAM>{'a', '7', ' ', 13, 9, 8, 27, ';', '/', 'A', '&', ':', '?', 'B',
                                          '1', 'b', 3}));
}

TEST_F(InputTest, TextThatTheBackendGivesIsNotTranslatedAgain) {
  MakeTarget();
  Display.KeyDown('A');
  Display.Char(0xE4);  // the backend's own text for the key
  Display.KeyUp('A');
  Tap('B');
  Pump();
  EXPECT_EQ(Chars(), (std::vector<WPARAM>{0xE4, 'b'}));
}

TEST_F(InputTest, BackendTextOfAnyPlaneArrivesWholeAndAltMakesItASystemCharacter) {
  MakeTarget();
  for (WPARAM ch : {WPARAM(0xE2), WPARAM(0x43F), WPARAM(0x20AC), WPARAM(0x1F600)}) Display.Char(ch);
  Display.KeyDown(VK_MENU);
  Display.Char('f');  // Alt+F: a shortcut, not text
  Display.KeyUp(VK_MENU);
  Display.Char('g');
  Pump();
  EXPECT_EQ(Chars(), (std::vector<WPARAM>{0xE2, 0x43F, 0x20AC, 0x1F600, 'g'}));
  ASSERT_EQ(std::count_if(Got.begin(), Got.end(), [](const TGot& g) { return g.Msg == WM_SYSCHAR; }), 1);
  EXPECT_EQ(std::find_if(Got.begin(), Got.end(), [](const TGot& g) { return g.Msg == WM_SYSCHAR; })->WParam,
            WPARAM('f'));
}

TEST_F(InputTest, DoubleClicksNeedTimeDistanceAndTheClassStyle) {
  static bool registered = [] {
    WNDCLASSEX wc;
    GetClassInfoEx(HINSTANCE(), TestClassName(), &wc);
    wc.style |= CS_DBLCLKS;
    wc.lpszClassName = "TestDoubleClicks";
    return RegisterWindowClass(wc) != 0;
  }();
  ASSERT_TRUE(registered);
  HWND plain = MakeTarget(WS_POPUP | WS_VISIBLE | WS_CAPTION);
  auto click = [&](int x, int y) {
    Display.MouseDown(x, y);
    Display.MouseUp(x, y);
    Pump();
  };
  // Without CS_DBLCLKS a second press in the client area stays a press; on the caption it is
  // a double click all the same.
  click(50, 50);
  click(50, 50);
  click(150, 10);
  click(151, 11);
  std::vector<UINT> expected = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK};
  EXPECT_EQ(Messages(), expected);
  DestroyWindow(plain);
  Got.clear();
  HWND h = CreateWindowEx(0, "TestDoubleClicks", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 150, HWND(), HMENU(),
                          HINSTANCE(), nullptr);
  // The test class keeps its handler in a property the creation parameter fills; this window
  // has none, so its messages are looked for in the log instead.
  Log().clear();
  click(50, 50);
  click(52, 52);  // within the 4 x 4 box: a double click
  click(50, 50);  // a third press starts afresh
  AdvanceVirtualClock(501);
  click(50, 50);  // too late
  click(56, 50);  // too far
  AdvanceVirtualClock(200);
  click(56, 50);  // in time again
  std::vector<UINT> downs;
  for (UINT m : LoggedMessages(h))
    if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK) downs.push_back(m);
  EXPECT_EQ(downs, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONDOWN,
                                      WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
  DestroyWindow(h);
}

TEST_F(InputTest, ActivationSendsItsMessagesInOrder) {
  HWND a = MakeWindow(WS_POPUP | WS_VISIBLE, HWND(), nullptr, 0, 0, 100, 100);
  HWND b = MakeWindow(WS_POPUP | WS_VISIBLE | WS_CAPTION, HWND(), nullptr, 300, 0, 100, 100);
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetFocus(), b);
  Log().clear();
  EXPECT_EQ(SetActiveWindow(a), b);
  std::vector<TLogEntry> expected = {{b, WM_NCACTIVATE}, {b, WM_ACTIVATE}, {a, WM_NCACTIVATE},
                                     {a, WM_ACTIVATE},   {b, WM_KILLFOCUS}, {a, WM_SETFOCUS}};
  std::vector<TLogEntry> activation;
  for (const TLogEntry& e : Log())
    if (e.Msg == WM_NCACTIVATE || e.Msg == WM_ACTIVATE || e.Msg == WM_KILLFOCUS || e.Msg == WM_SETFOCUS ||
        e.Msg == WM_ACTIVATEAPP)
      activation.push_back(e);
  EXPECT_EQ(activation, expected);
  // A click into the inactive window asks WM_MOUSEACTIVATE, then activates it with WA_CLICKACTIVE.
  WPARAM how = 0;
  HWND c = MakeWindow(WS_POPUP | WS_VISIBLE, HWND(), [&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_ACTIVATE) how = LOWORD(wParam);
    return std::nullopt;
  }, 0, 200, 100, 100);
  SetActiveWindow(a);
  Log().clear();
  Display.MouseDown(50, 250);
  Display.MouseUp(50, 250);
  Pump();
  EXPECT_EQ(GetActiveWindow(), c);
  EXPECT_EQ(how, WA_CLICKACTIVE);
  std::vector<UINT> toC = LoggedMessages(c);
  auto at = [&](UINT m) { return std::find(toC.begin(), toC.end(), m) - toC.begin(); };
  EXPECT_LT(at(WM_MOUSEACTIVATE), at(WM_ACTIVATE));
  EXPECT_LT(at(WM_ACTIVATE), at(WM_LBUTTONDOWN));
  // Going to no active window tells every top-level window that the program lost activation.
  Log().clear();
  SetActiveWindow(HWND());
  EXPECT_EQ(LoggedWindows(WM_ACTIVATEAPP).size(), 3u);
  EXPECT_EQ(GetFocus(), HWND());
  // Destroying the active window activates another.
  SetActiveWindow(c);
  DestroyWindow(c);
  EXPECT_NE(GetActiveWindow(), HWND());
  EXPECT_NE(GetActiveWindow(), c);
}

TEST_F(InputTest, DisabledWindowsGetNoInput) {
  HWND h = MakeTarget();
  HWND child = MakeWindow(WS_CHILD | WS_VISIBLE, h, nullptr, 10, 10, 50, 50);
  EnableWindow(h, FALSE);
  Display.MouseDown(100, 100);
  Display.MouseDown(20, 20);  // the child, disabled through its parent
  Tap('A');
  Pump();
  EXPECT_TRUE(Got.empty());
  std::vector<UINT> toChild = LoggedMessages(child);
  EXPECT_EQ(std::count(toChild.begin(), toChild.end(), UINT(WM_LBUTTONDOWN)), 0);
  EnableWindow(h, TRUE);
  Tap('A');
  Display.MouseDown(100, 100);
  Pump();
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_LBUTTONDOWN}));
  // A press on a window that waits for its dialog brings the dialog forward.
  HWND dialog = MakeWindow(WS_POPUP | WS_VISIBLE, h, nullptr, 300, 300, 50, 50);
  SetActiveWindow(h);
  EnableWindow(h, FALSE);
  Got.clear();
  Display.MouseDown(100, 100);
  Pump();
  EXPECT_TRUE(Got.empty());
  EXPECT_EQ(GetActiveWindow(), dialog);
}

TEST_F(InputTest, TheCaretBlinksOnTheScreenButNeverInACaptureOrAPaint) {
  constexpr COLORREF kFill = 0x336699;
  COLORREF inPaint = 0;
  auto paint = [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT && msg != WM_PRINTCLIENT) return std::nullopt;
    PAINTSTRUCT ps;
    HDC dc = msg == WM_PAINT ? BeginPaint(hwnd, &ps) : HDC(static_cast<std::uint32_t>(wParam));
    RECT all = Rect(0, 0, 100, 100);
    HBRUSH brush = CreateSolidBrush(kFill);
    if (msg == WM_PAINT) inPaint = GetPixel(dc, 11, 11);  // what the paint starts from
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    if (msg == WM_PAINT) EndPaint(hwnd, &ps);
    return 0;
  };
  // What the screen shows once the queue has looked, as an idle loop does.
  auto OnScreen = [&] {
    Present();
    return Display.ScreenPixel(11, 11);
  };
  HWND h = MakeWindow(WS_POPUP | WS_VISIBLE | WS_BORDER, HWND(), paint, 0, 0, 100, 100);
  UpdateWindow(h);
  ASSERT_TRUE(CreateCaret(h, HBITMAP(), 2, 16));
  ASSERT_TRUE(SetCaretPos(10, 10));
  ASSERT_TRUE(ShowCaret(h));
  POINT pos;
  ASSERT_TRUE(GetCaretPos(&pos));
  EXPECT_EQ(pos, Point(10, 10));
  const COLORREF inverted = 0xFFFFFF ^ kFill;
  EXPECT_EQ(OnScreen(), inverted);  // client (10, 10) is screen (11, 11)
  // It blinks off and on with the blink time.
  SetCaretBlinkTime(200);
  EXPECT_EQ(GetCaretBlinkTime(), 200u);
  MSG msg;
  auto runFor = [&](int ms) {
    SetTimer(h, 7, UINT(ms), nullptr);
    while (GetMessage(&msg, HWND(), 0, 0) && !(msg.message == WM_TIMER && msg.wParam == 7)) DispatchMessage(&msg);
    KillTimer(h, 7);
  };
  runFor(250);
  EXPECT_EQ(OnScreen(), kFill);
  runFor(200);
  EXPECT_EQ(OnScreen(), inverted);
  // A capture through WM_PRINT and a repaint never see it.
  TMemDC mem(100, 100);
  SendMessage(h, WM_PRINT, WPARAM(mem.Dc().Value), PRF_NONCLIENT | PRF_CLIENT);
  EXPECT_EQ(GetPixel(mem.Dc(), 11, 11), kFill);
  InvalidateRect(h, nullptr, FALSE);
  UpdateWindow(h);
  EXPECT_EQ(inPaint, kFill);
  EXPECT_EQ(OnScreen(), inverted);  // back after the paint
  EXPECT_TRUE(HideCaret(h));
  EXPECT_EQ(OnScreen(), kFill);
  EXPECT_FALSE(HideCaret(MakeWindow(WS_POPUP)));  // not the caret's window
  EXPECT_TRUE(ShowCaret(HWND()));
  EXPECT_TRUE(DestroyCaret());
  EXPECT_EQ(OnScreen(), kFill);
  EXPECT_FALSE(SetCaretPos(1, 1));
}

}  // namespace
