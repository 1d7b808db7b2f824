// The default non-client area: client rectangles per style, hit-test codes, the frame's mouse
// actions and the frame's pixels as the frame routines draw them.
#include <gtest/gtest.h>

#include <map>

#include "platform/gdi/SysColors.h"
#include "platform/themes/ThemeDraw.h"
#include "platform/themes/Themes.h"
#include "platform/user/Input.h"
#include "platform/user/NonClient.h"
#include "platform/user/Painting.h"
#include "platform/user/Timers.h"
#include "tests/platform/user/NcFixture.h"

using namespace test_user;

namespace {

// The space a frame takes on each side, measured from the window's outer edge to its client area.
// The field order matters, because the table below fills it by position.
struct TInsets {
  int Left, Top, Right, Bottom;
};

// Each row gives the insets as a sum of parts, so a changed metric can be traced to its style. In
// the last row the sizing frame (4) and the client edge (2) make 6 on each side, the caption adds
// 19 at the top and the vertical bar adds 16 on the right.
TEST_F(NcTest, ClientRectangleFollowsTheStyle) {
  struct TCase {
    DWORD Style, ExStyle;
    TInsets Expected;
  } cases[] = {
      {WS_POPUP, 0, {0, 0, 0, 0}},
      {WS_POPUP | WS_BORDER, 0, {1, 1, 1, 1}},
      {WS_POPUP | WS_DLGFRAME, 0, {3, 3, 3, 3}},
      {WS_POPUP, WS_EX_DLGMODALFRAME, {3, 3, 3, 3}},
      {WS_POPUP | WS_THICKFRAME, 0, {4, 4, 4, 4}},
      {WS_POPUP, WS_EX_CLIENTEDGE, {2, 2, 2, 2}},
      {WS_POPUP, WS_EX_STATICEDGE, {1, 1, 1, 1}},
      {WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {3, 3, 3, 3}},
      {WS_POPUP | WS_CAPTION, 0, {3, 3 + 19, 3, 3}},
      {WS_OVERLAPPEDWINDOW, 0, {4, 4 + 19, 4, 4}},
      {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, {3, 3 + 16, 3, 3}},
      {WS_POPUP | WS_VSCROLL, 0, {0, 0, 16, 0}},
      {WS_POPUP | WS_HSCROLL, 0, {0, 0, 0, 16}},
      {WS_POPUP | WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE, {2, 2, 2 + 16, 2 + 16}},
      {WS_OVERLAPPEDWINDOW | WS_VSCROLL, WS_EX_CLIENTEDGE, {6, 6 + 19, 6 + 16, 6}},
  };
  // The styles are added to the trace in hex, because the checks below would otherwise not tell
  // which row failed.
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.Style << " " << c.ExStyle);
    HWND h = MakeWindow(c.Style, HWND(), nullptr, 10, 20, 200, 150, c.ExStyle);
    RECT client;
    GetClientRect(h, &client);
    // For the last row the client is 200 - 6 - 22 = 172 wide and 150 - 25 - 6 = 119 high. A client
    // rectangle starts at (0, 0), whatever the insets are.
    EXPECT_EQ(client, Rect(0, 0, 200 - c.Expected.Left - c.Expected.Right,
                           150 - c.Expected.Top - c.Expected.Bottom));
    // The size alone would not notice left and right insets that were swapped, so the client
    // origin is checked on screen too. The last row expects (10 + 6, 20 + 25) = (16, 45).
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    EXPECT_EQ(origin, Point(10 + c.Expected.Left, 20 + c.Expected.Top));
    // AdjustWindowRectEx goes the other way, and a resize keeps the insets.
    RECT outer = client;
    AdjustWindowRectEx(&outer, c.Style, FALSE, c.ExStyle);
    // Scroll bars count here as well: for WS_POPUP | WS_VSCROLL the 184 wide client has to grow
    // back to 200. The left and top edges turn negative because the client corner stays at (0, 0).
    EXPECT_EQ(outer, Rect(-c.Expected.Left, -c.Expected.Top, 200 - c.Expected.Left, 150 - c.Expected.Top));
    // SWP_NOMOVE makes the two zeros meaningless, so just the size changes and the insets have to
    // be taken off 300 instead of 200.
    SetWindowPos(h, HWND(), 0, 0, 300, 250, SWP_NOMOVE | SWP_NOZORDER);
    GetClientRect(h, &client);
    EXPECT_EQ(client.Width(), 300 - c.Expected.Left - c.Expected.Right);
  }
}

// Sizes smaller than the frame itself must neither give a negative client area nor send the hit
// test outside the window. By the insets of the table above, a 20 pixel window would have 20 - 6 -
// 22 = -8 pixels of client width, which has to come out as 0.
TEST_F(NcTest, TinyWindowsKeepTheirPartsInside) {
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE;
  for (int size : {0, 1, 3, 7, 12, 20, 30, 45}) {
    SCOPED_TRACE(size);
    // The client edge, both scroll bars and the help button are all asked for, so that as many
    // parts as possible compete for the little room.
    HWND h = MakeWindow(style, HWND(), nullptr, 10, 10, size, size, WS_EX_CLIENTEDGE | WS_EX_CONTEXTHELP);
    SetWindowText(h, "A caption far longer than the window");
    SendMessage(h, WM_NCACTIVATE, TRUE, 0);
    UpdateWindow(h);
    RECT client;
    GetClientRect(h, &client);
    EXPECT_GE(client.Width(), 0);
    EXPECT_LE(client.Width(), size);
    // Walks the diagonal from one pixel before the window to one pixel after it. For size 0 both
    // points, -1 and 0, lie outside, so a window without area is never hit.
    for (int p = -1; p <= size; ++p) {
      LRESULT hit = SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(10 + p, 10 + p));
      EXPECT_EQ(hit == HTNOWHERE, p < 0 || p >= size);
    }
    // The bitmap is larger than the largest window in the list. No pixel is compared: the frame
    // and client drawing just have to cope with parts that have no room.
    TMemDC mem(50, 50);
    SendMessage(h, WM_PRINT, WPARAM(mem.Dc().Value), PRF_NONCLIENT | PRF_CLIENT);
    DestroyWindow(h);
  }
}

TEST_F(NcTest, HitTestCodesOfACaptionedSizeableWindow) {
  // At (100, 100), 300 x 200: frame 4, caption (4, 4)-(296, 22), buttons 16 x 14 from the right.
  HWND h = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, HWND(), nullptr, 100, 100, 300, 200);
  // Points are relative to the window and sit close to where one part ends. Row 22 is still
  // caption and row 23 is client. With the width of 300 the close button covers x 278 to 293,
  // maximize 260 to 275 and minimize 244 to 259, so 240 is caption again. The corner points (10,
  // 2) and (2, 15) show that a corner reaches along the edge beyond the 4 pixel frame, and x = 300
  // is the first column outside.
  std::map<LRESULT, std::vector<TPoint>> cases = {
      {HTCLIENT, {{150, 100}, {4, 23}}},
      {HTCAPTION, {{150, 10}, {150, 22}, {240, 10}}},
      {HTSYSMENU, {{8, 12}}},
      {HTCLOSE, {{285, 12}}},
      {HTMAXBUTTON, {{268, 12}}},
      {HTMINBUTTON, {{250, 12}}},
      {HTLEFT, {{0, 100}, {3, 100}}},
      {HTRIGHT, {{299, 100}}},
      {HTTOP, {{150, 0}}},
      {HTBOTTOM, {{150, 199}}},
      {HTTOPLEFT, {{0, 0}, {10, 2}, {2, 15}}},
      {HTTOPRIGHT, {{299, 0}}},
      {HTBOTTOMLEFT, {{0, 199}}},
      {HTBOTTOMRIGHT, {{299, 199}, {290, 197}}},
      {HTVSCROLL, {{288, 100}}},
      {HTNOWHERE, {{-1, 100}, {300, 100}}},
  };
  for (const auto& [code, points] : cases)
    for (TPoint p : points) {
      SCOPED_TRACE(testing::Message() << p.X << "," << p.Y);
      // WM_NCHITTEST takes screen coordinates, hence the window's position of 100 on both axes.
      EXPECT_EQ(SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(100 + p.X, 100 + p.Y)), code);
    }
  // A fixed frame is a plain border; the help button stands beside the close button alone.
  HWND dialog = MakeWindow(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, HWND(), nullptr, 0, 0, 200,
                           100, WS_EX_CONTEXTHELP | WS_EX_DLGMODALFRAME);
  EXPECT_EQ(SendMessage(dialog, WM_NCHITTEST, 0, MAKELPARAM(1, 50)), HTBORDER);
  EXPECT_EQ(SendMessage(dialog, WM_NCHITTEST, 0, MAKELPARAM(168, 10)), HTHELP);
  // Left of the help button the caption starts again, since this window has neither a minimize nor
  // a maximize button.
  EXPECT_EQ(SendMessage(dialog, WM_NCHITTEST, 0, MAKELPARAM(150, 10)), HTCAPTION);
}

// The window follows the distance the mouse travels from the press. From (250, 110) to (300, 150)
// that is (50, 40), which takes the corner from (100, 100) to (150, 140) and leaves the size
// alone.
TEST_F(NcTest, DraggingTheCaptionMovesAndTheBorderResizes) {
  HWND h = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND(), nullptr, 100, 100, 300, 200);
  Display.MouseDown(250, 110);
  Display.MouseMove(280, 130);
  Display.MouseMove(300, 150);
  Display.MouseUp(300, 150);
  Pump();
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(r, Bounds(150, 140, 300, 200));
  // The drag holds the mouse capture while it runs; a capture left behind would send later clicks
  // to this window.
  EXPECT_EQ(GetCapture(), HWND());
  // The right border, then the bottom-right corner, and never below the smallest size.
  Display.MouseDown(449, 250);
  // The right border follows x alone: 40 pixels to the right make the width 340, and the 40 pixels
  // down are ignored. That puts the bottom-right pixel at (489, 339), where the next press lands.
  // There is no move event in between, so the release point itself must count.
  Display.MouseUp(489, 290);
  Display.MouseDown(489, 339);
  // Unlimited, this would give a width of 340 - 389 = -49. The size stops at the minimum instead,
  // and the top-left corner stays put. The height of 27 equals the frame and caption, 4 + 19 + 4.
  Display.MouseUp(100, 100);
  Pump();
  GetWindowRect(h, &r);
  EXPECT_EQ(r, Bounds(150, 140, 112, 27));
  // Escape puts the window back.
  SetFocus(h);
  // The window is now 112 wide, so this press is 50 pixels in and 10 down: on the caption, just
  // left of the minimize button, which starts at 112 - 56 = 56.
  Display.MouseDown(200, 150);
  Display.MouseMove(10, 10);
  // No button release follows. The key has to end the drag by itself, or Pump would still be
  // inside it.
  Display.KeyDown(0x1B);
  Pump();
  GetWindowRect(h, &r);
  EXPECT_EQ(r.TopLeft(), Point(150, 140));
}

// A backend with a window manager takes caption and border drags itself.
class TManagedBackend : public TDisplayBackend {
 public:
  void WindowChanged(HWND, TWindowChange) override {}
  void SurfaceChanged(HWND, const TRect&) override {}
  TSize ScreenSize() const override { return {800, 600}; }
  TSurface* Screen() override { return nullptr; }
  TEventSource* Events() override { return nullptr; }
  // Returning true tells the caller that the drag has been taken over. The call is recorded so the
  // test can see which window and which hit code were handed on.
  bool BeginMoveResize(HWND hwnd, int hitTest) override {
    Handed.push_back({hwnd, hitTest});
    return true;
  }
  std::vector<std::pair<HWND, int>> Handed;
};

// This test does without the fixture, so it installs its backend and cleans up itself. The backend
// is a local object and has to be uninstalled before the function returns.
TEST(NcManaged, DragsGoToTheWindowManagerWhenThereIsOne) {
  TManagedBackend backend;
  InstallDisplayBackend(&backend);
  HWND h = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND(), nullptr, 100, 100, 300, 200);
  // This backend has no event source to inject clicks into, so the button messages are sent
  // directly with their hit codes.
  SendMessage(h, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(200, 110));
  SendMessage(h, WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, MAKELPARAM(399, 299));
  EXPECT_EQ(backend.Handed, (std::vector<std::pair<HWND, int>>{{h, int(HTCAPTION)}, {h, int(HTBOTTOMRIGHT)}}));
  EXPECT_EQ(GetCapture(), HWND());  // no loop of our own ran
  RECT r;
  GetWindowRect(h, &r);
  // The backend merely records the request, so any change of the rectangle here would come from
  // the window code.
  EXPECT_EQ(r, Bounds(100, 100, 300, 200));
  InstallDisplayBackend(nullptr);
  ResetWindows();
}

TEST_F(NcTest, CaptionButtonsActOnReleaseOverThem) {
  std::vector<WPARAM> commands;
  int closes = 0;
  // Commands are noted and then passed on by returning nullopt, so the default handling still
  // carries them out. WM_CLOSE is answered with 0 instead, which keeps the window alive for the
  // remaining steps.
  auto handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    // The low four bits of a system command are used internally and can hold a hit code, so they
    // are masked off before comparing.
    if (msg == WM_SYSCOMMAND) commands.push_back(wParam & 0xFFF0);
    if (msg == WM_CLOSE) {
      ++closes;
      return 0;
    }
    return std::nullopt;
  };
  HWND h = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND(), handler, 0, 0, 300, 200);
  Display.MouseDown(285, 12);  // close, released elsewhere: nothing
  Display.MouseUp(150, 100);
  Pump();
  EXPECT_EQ(closes, 0);
  Display.MouseDown(285, 12);
  Display.MouseUp(286, 13);
  Pump();
  EXPECT_EQ(closes, 1);
  Display.MouseDown(268, 12);  // maximize
  Display.MouseUp(268, 12);
  Pump();
  EXPECT_TRUE(IsZoomed(h));
  // A double click on the caption restores the maximized window.
  Display.MouseDown(150, 10);
  Display.MouseUp(150, 10);
  Display.MouseDown(150, 10);
  Display.MouseUp(150, 10);
  Pump();
  EXPECT_FALSE(IsZoomed(h));
  // Being restored, the window is 300 wide again and its minimize button is back at x 244 to 259.
  Display.MouseDown(250, 12);  // minimize
  Display.MouseUp(250, 12);
  Pump();
  EXPECT_TRUE(IsIconic(h));
  // Alt+F4 closes too.
  ShowWindow(h, SW_RESTORE);
  SetFocus(h);
  Display.KeyDown(0x12);
  Display.KeyDown(0x73);
  Pump();
  EXPECT_EQ(closes, 2);
  // The first press on the close button, released elsewhere, left no command at all: the list
  // starts with the single SC_CLOSE of the second press.
  EXPECT_EQ(commands, (std::vector<WPARAM>{SC_CLOSE, SC_MAXIMIZE, SC_MOVE, SC_RESTORE, SC_MINIMIZE, SC_CLOSE}));
}

TEST_F(NcTest, AHeldCaptionButtonShowsPushed) {
  // The frame is looked at from a timer that runs inside the button's loop.
  HWND h;
  // The value 0 in pushed means that the timer has not looked yet; the message loop below runs
  // until it changes.
  COLORREF pushed = 0, reference = 0;
  auto handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_TIMER) return std::nullopt;
    // One look is enough. The release is then injected away from the button, which ends the
    // button's loop without closing the window.
    KillTimer(hwnd, 1);
    pushed = Display.ScreenPixel(278, 6);  // the button's top-left corner
    Display.MouseUp(150, 100);
    return 0;
  };
  h = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND(), handler, 0, 0, 300, 200);
  Pump();
  COLORREF normal = Display.ScreenPixel(278, 6);
  // The timer must be set before the press, because the press is handled in a nested loop that
  // returns only after the release. Without the timer nothing would release the button.
  SetTimer(h, 1, 100, nullptr);
  Display.MouseDown(285, 12);
  MSG msg;
  while (pushed == 0 && GetMessage(&msg, HWND(), 0, 0)) DispatchMessage(&msg);
  // The button is drawn alone at (0, 0), so its corner pixel there matches (278, 6) on the screen,
  // which is 300 - 22 across and 6 down.
  TMemDC mem(16, 14);
  RECT r = Rect(0, 0, 16, 14);
  DrawFrameControl(mem.Dc(), &r, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_PUSHED);
  reference = GetPixel(mem.Dc(), 0, 0);
  EXPECT_EQ(pushed, reference);
  // Without this check a button that looks the same in both states would pass.
  EXPECT_NE(pushed, normal);
  Pump();
  EXPECT_EQ(Display.ScreenPixel(278, 6), normal);
}

// Rebuilds the expected frame in a memory DC with the public drawing routines and compares it with
// the screen pixel by pixel. The reference is relative to the window, so screen positions are
// offset by X and Y.
TEST_F(NcTest, FramePixelsAreThoseOfTheFrameRoutines) {
  constexpr int W = 300, H = 200, X = 50, Y = 40;
  HWND h = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, HWND(), nullptr, X, Y, W, H);
  SetWindowText(h, "Shimmer frame");
  SendMessage(h, WM_NCACTIVATE, TRUE, 0);
  UpdateWindow(h);
  Present();
  Display.SaveScreenshot("nonclient-frame.png", Bounds(X - 10, Y - 10, W + 20, H + 20));

  TMemDC ref(W, H);
  HDC dc = ref.Dc();
  RECT f = Rect(0, 0, W, H);
  // The face colour goes down first, because the edges cover only the outer two pixels of the four
  // pixel frame and the rest has to show the face.
  FillRect(dc, &f, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &f, BDR_RAISEDOUTER, BF_RECT);
  InflateRect(f, -1, -1);
  DrawEdge(dc, &f, BDR_RAISEDINNER, BF_RECT);
  // The bar is 18 pixels high, one less than the caption's 19. Row 22 stays in the face colour,
  // between the bar and the client area that starts at row 23.
  RECT caption = Rect(4, 4, W - 4, 22);
  DrawCaptionBar(dc, &caption, "Shimmer frame", DC_ACTIVE | DC_ICON | DC_TEXT | DC_GRADIENT);
  // The close button stands two pixels apart from maximize, while maximize and minimize touch at W
  // - 40.
  struct TButton {
    TRect R;
    UINT Glyph;
  } buttons[] = {{Rect(W - 22, 6, W - 6, 20), DFCS_CAPTIONCLOSE},
                 {Rect(W - 40, 6, W - 24, 20), DFCS_CAPTIONMAX},
                 {Rect(W - 56, 6, W - 40, 20), DFCS_CAPTIONMIN}};
  for (TButton& b : buttons) DrawFrameControl(dc, &b.R, DFC_CAPTION, b.Glyph);
  RECT up = Rect(W - 20, 23, W - 4, 39), down = Rect(W - 20, H - 20, W - 4, H - 4);
  DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP);
  DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN);

  TRect icon = CaptionIconCell(caption);
  TRect client = Rect(4, 23, W - 20, H - 4);
  // The reference draws no thumb or track, so this stretch between the two arrows is skipped and
  // some of its rows are checked separately below.
  TRect track = Rect(W - 20, 39, W - 4, H - 20);  // thumb and checkered track
  int compared = 0, differing = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      TPoint p{x, y};
      if (PtInRect(client, p) || PtInRect(icon, p) || PtInRect(track, p)) continue;
      ++compared;
      if (Display.ScreenPixel(X + x, Y + y) != GetPixel(dc, x, y)) ++differing;
    }
  // Guards against exclusions that leave nothing to compare. Of 60000 pixels the client takes 276
  // x 173 = 47748 and the track 16 x 141 = 2256, which leaves 9996 before the icon's cell is taken
  // out.
  EXPECT_GT(compared, 9000);
  EXPECT_EQ(differing, 0);
  // The track below the thumb is checkered in face and highlight.
  for (int y = 100; y < 104; ++y)
    for (int x = W - 20; x < W - 4; ++x)
      EXPECT_EQ(Display.ScreenPixel(X + x, Y + y), GetSysColor((x + y) % 2 ? COLOR_BTNFACE : COLOR_BTNHIGHLIGHT));
  // Inactive: the caption takes the inactive colour.
  SendMessage(h, WM_NCACTIVATE, FALSE, 0);
  Present();
  // The pixel lies at the left end of the caption, where a gradient still has its starting colour.
  EXPECT_EQ(Display.ScreenPixel(X + 4, Y + 5), GetSysColor(COLOR_INACTIVECAPTION));
}

TEST_F(NcTest, WithAThemeTheFrameComesFromTheWindowThemeClass) {
  // Switches the theme off again on every way out, including the early return of the ASSERT below,
  // so that later tests see the classic frame.
  struct TThemeOn {
    TThemeOn() { SetThemeActive(TRUE); }
    ~TThemeOn() { SetThemeActive(FALSE); }
  } themeOn;
  constexpr int W = 240, H = 160;
  HWND h = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND(), nullptr, 0, 0, W, H);
  SendMessage(h, WM_NCACTIVATE, TRUE, 0);
  UpdateWindow(h);
  Present();
  Display.SaveScreenshot("nonclient-themed.png", Bounds(0, 0, W, H));
  HTHEME theme = OpenThemeData(h, "WINDOW");
  ASSERT_TRUE(theme);
  TMemDC ref(W, H);
  // The caption part covers the top border too, 4 + 19 = 23 rows, so the left border starts below
  // it and ends above the bottom border.
  RECT band = Rect(0, 0, W, 23), left = Rect(0, 23, 4, H - 4);
  DrawThemeBackground(theme, ref.Dc(), WP_CAPTION, CS_ACTIVE, &band, nullptr);
  DrawThemeBackground(theme, ref.Dc(), WP_FRAMELEFT, FS_ACTIVE, &left, nullptr);
  CloseThemeData(theme);
  // The band left of the buttons and the left border are the theme's parts.
  int differing = 0;
  for (int y = 0; y < H - 4; ++y)
    for (int x = 0; x < W - 60; ++x) {
      bool inBand = y < 23 && !PtInRect(Rect(5, 8, 21, 24), {x, y});  // the icon's cell aside
      bool inLeft = y >= 23 && x < 4;
      // Just the two regions drawn into the reference are compared; the client area in between is
      // left out.
      if ((inBand || inLeft) && Display.ScreenPixel(x, y) != GetPixel(ref.Dc(), x, y)) ++differing;
    }
  EXPECT_EQ(differing, 0);
  // And a capture through WM_PRINT draws the same.
  TMemDC print(W, H);
  SendMessage(h, WM_PRINT, WPARAM(print.Dc().Value), PRF_NONCLIENT);
  EXPECT_EQ(GetPixel(print.Dc(), W / 2, 10), Display.ScreenPixel(W / 2, 10));
  // Makes sure the theme really drew: screen and print would also agree if both had fallen back to
  // the classic caption.
  EXPECT_NE(Display.ScreenPixel(W / 2, 10), GetSysColor(COLOR_ACTIVECAPTION));
  // The themed buttons stand closer together, and hit testing knows it.
  EXPECT_EQ(SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(W - 23, 12)), HTMAXBUTTON);
  SetThemeActive(FALSE);
  EXPECT_EQ(SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(W - 23, 12)), HTCAPTION);
}

TEST_F(NcTest, ABandThatTheWindowKeepsOutOfItsClientAreaTakesTheFaceColour) {
  auto band = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg != WM_NCCALCSIZE) return std::nullopt;
    // The default handling has to run first, as it takes off the window's border; the band of 5 is
    // then cut from what remains.
    DefWindowProc(hwnd, msg, wParam, lParam);
    InflateRect(*reinterpret_cast<RECT*>(lParam), -5, -5);  // rgrc[0] comes first
    return 0;
  };
  HWND h = MakeWindow(WS_POPUP | WS_BORDER | WS_VISIBLE, HWND(), band, 0, 0, 60, 40);
  RECT client;
  GetClientRect(h, &client);
  // Each side loses 1 pixel of border and 5 of band, which makes 12 on each axis.
  EXPECT_EQ(client, Rect(0, 0, 60 - 12, 40 - 12));
  UpdateWindow(h);
  Present();
  EXPECT_EQ(Display.ScreenPixel(0, 0), GetSysColor(COLOR_WINDOWFRAME));
  // The client covers x 6 to 53 and y 6 to 33 of the window. The points are the first pixel inside
  // the border, the last column of the left band and the first pixel past the client's far corner.
  for (TPoint p : {TPoint{1, 1}, TPoint{5, 20}, TPoint{54, 34}})
    EXPECT_EQ(Display.ScreenPixel(p.X, p.Y), GetSysColor(COLOR_BTNFACE));
}

TEST_F(NcTest, PrintWithNonClientDrawsTheFrameIntoTheDC) {
  HWND h = MakeWindow(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, HWND(), nullptr, 20, 20, 120, 80,
                      WS_EX_CLIENTEDGE);
  SetWindowText(h, "Print");
  UpdateWindow(h);
  Present();
  TMemDC mem(120, 80);
  SendMessage(h, WM_PRINT, WPARAM(mem.Dc().Value), PRF_NONCLIENT);
  int differing = 0;
  RECT client;
  GetClientRect(h, &client);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) {
      // Turns a window position into a client position, so that it can be tested against the
      // client rectangle, which starts at (0, 0).
      TPoint p{x - 5, y - 24};  // the client area starts at (3 + 2, 3 + 19 + 2)
      if (PtInRect(client, p)) continue;
      if (GetPixel(mem.Dc(), x, y) != Display.ScreenPixel(20 + x, 20 + y)) ++differing;
    }
  EXPECT_EQ(differing, 0);
  // A fixed expectation besides the comparison: two surfaces that were both left blank would not
  // differ either.
  EXPECT_EQ(GetPixel(mem.Dc(), 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
}

}  // namespace
