// Scroll bars of windows: range, page and position, visibility, GetScrollBarInfo, the module
// export, flat-bar properties and the scroll messages of injected clicks and drags.
#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/Modules.h"
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/ScrollBars.h"
#include "tests/platform/user/NcFixture.h"

using namespace test_user;

namespace {

// One scroll message split into its parts. The comparison operator lets whole sequences be checked
// with a single EXPECT_EQ.
struct TScroll {
  int Request, Pos;
  friend bool operator==(const TScroll&, const TScroll&) = default;
};

class ScrollBarTest : public NcTest {
 protected:
  // A 200 x 200 window at (0, 0) with a vertical bar over 0..99, page 10.
  HWND MakeScrolled(std::function<void(int, int)> onScroll = nullptr) {
    // The handler records each message and never moves the position, so a position that changes in
    // a test comes from the test or from the bar itself. The callback is copied into the handler
    // because it is used long after this function returns.
    auto handler = [this, onScroll](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
      if (msg != WM_VSCROLL) return std::nullopt;
      // Recorded before the callback runs, so the callback may already look at it. The message has
      // just 16 bits for the position; larger values have to be read through GetScrollInfo.
      Scrolls.push_back({LOWORD(wParam), HIWORD(wParam)});
      if (onScroll) onScroll(LOWORD(wParam), HIWORD(wParam));
      return 0;
    };
    HWND h = MakeWindow(WS_POPUP | WS_VISIBLE | WS_VSCROLL, HWND(), handler, 0, 0, 200, 200);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = 99;
    si.nPage = 10;
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    return h;
  }
  // Checks that the call succeeds, which it also does for a bar the window lacks; that one is
  // reported as invisible in rgstate[0].
  static SCROLLBARINFO Info(HWND h, LONG id = OBJID_VSCROLL) {
    SCROLLBARINFO info;
    EXPECT_TRUE(GetScrollBarInfo(h, id, &info));
    return info;
  }
  std::vector<TScroll> Scrolls;
};

TEST_F(ScrollBarTest, InfoGivesTheBarsGeometryAndStates) {
  HWND h = MakeScrolled();
  SCROLLBARINFO info = Info(h);
  EXPECT_EQ(info.rcScrollBar, Rect(184, 0, 200, 200));
  EXPECT_EQ(info.dxyLineButton, 16);
  // The channel between the arrows is 200 - 2 * 16 = 168 long, so the thumb takes 16.8 pixels, cut
  // to 16.
  EXPECT_EQ(info.xyThumbTop, 16);  // the thumb is 168 * 10 / 100 long
  EXPECT_EQ(info.xyThumbBottom, 32);
  for (DWORD state : info.rgstate) EXPECT_EQ(state, 0u);
  EXPECT_EQ(SetScrollPos(h, SB_VERT, 45, TRUE), 0);
  SetWindowPos(h, HWND(), 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  info = Info(h);
  EXPECT_EQ(info.rcScrollBar, Rect(214, 40, 230, 240));  // screen coordinates
  // The thumb can travel 168 - 16 = 152 pixels over the positions 0 to 90. Position 45 is halfway,
  // at 76. Thumb offsets count from the bar's start, so moving the window does not change them.
  EXPECT_EQ(info.xyThumbTop, 16 + 76);
  EXPECT_EQ(info.xyThumbBottom, 16 + 76 + 16);
  // The position stays within the range less the page.
  SetScrollPos(h, SB_VERT, 500, FALSE);
  // The last position is the one whose page still ends at the maximum: 99 - 10 + 1 = 90.
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 90);
  int lo, hi;
  ASSERT_TRUE(GetScrollRange(h, SB_VERT, &lo, &hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 99);
  EnableScrollBar(h, SB_VERT, ESB_DISABLE_UP);
  info = Info(h);
  // Entry 1 is the up arrow, entry 5 the down arrow, and entry 0 the bar as a whole.
  EXPECT_EQ(info.rgstate[1], STATE_SYSTEM_UNAVAILABLE);
  EXPECT_EQ(info.rgstate[5], 0u);
  // The window has no horizontal bar; a bad record size or object fails.
  EXPECT_EQ(Info(h, OBJID_HSCROLL).rgstate[0], STATE_SYSTEM_INVISIBLE);
  info.cbSize = 56;
  EXPECT_FALSE(GetScrollBarInfo(h, OBJID_VSCROLL, &info));
  // The right size is put back so that the next call can fail only because of its object id.
  info.cbSize = sizeof info;
  EXPECT_FALSE(GetScrollBarInfo(h, -7, &info));
  EXPECT_FALSE(GetScrollBarInfo(HWND(0x12345u), OBJID_VSCROLL, &info));
}

// The full int range holds more values than an int can count, so differences and products in the
// thumb arithmetic must not overflow. The third case has its limits reversed.
TEST_F(ScrollBarTest, ExtremeRangesStayInsideTheBar) {
  HWND h = MakeScrolled();
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  for (auto [lo, hi, page, pos] : {std::tuple{INT_MIN, INT_MAX, 0x80000000u, INT_MAX},
                                   std::tuple{INT_MIN, INT_MAX, 0u, INT_MIN},
                                   std::tuple{10, -10, 5u, 3}}) {
    si.nMin = lo;
    si.nMax = hi;
    si.nPage = page;
    si.nPos = pos;
    // The call returns the position after clamping, which has to be the one that GetScrollInfo
    // reports.
    int set = SetScrollInfo(h, SB_VERT, &si, TRUE);
    SCROLLINFO got;
    got.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(h, SB_VERT, &got));
    EXPECT_EQ(got.nPos, set);
    EXPECT_GE(got.nPos, got.nMin);
    EXPECT_LE(got.nPos, got.nMax);
    SCROLLBARINFO info;
    // A range with nothing to scroll removes the bar's style, and then there is no thumb to check.
    if (!(GetWindowLong(h, GWL_STYLE) & WS_VSCROLL)) continue;
    ASSERT_TRUE(GetScrollBarInfo(h, OBJID_VSCROLL, &info));
    EXPECT_GE(info.xyThumbTop, info.dxyLineButton);
    EXPECT_LE(info.xyThumbBottom, 200 - info.dxyLineButton);
  }
  // Dragging the thumb over the huge range ends at its far end.
  si.nMin = INT_MIN;
  si.nMax = INT_MAX;
  si.nPage = 1u << 30;
  si.nPos = INT_MIN;
  SetScrollInfo(h, SB_VERT, &si, TRUE);
  SCROLLBARINFO info;
  GetScrollBarInfo(h, OBJID_VSCROLL, &info);
  Display.MouseDown(190, info.xyThumbTop + 1);
  Display.MouseMove(190, 199);
  Display.MouseUp(190, 199);
  Pump();
  ASSERT_GE(Scrolls.size(), 2u);
  // The last message is SB_ENDSCROLL, so the final position is the one before it.
  EXPECT_EQ(Scrolls[Scrolls.size() - 2].Request, SB_THUMBPOSITION);
  SCROLLINFO got;
  got.fMask = SIF_TRACKPOS;
  GetScrollInfo(h, SB_VERT, &got);
  // The window never took over the dragged position, so it is still the INT_MIN set above.
  EXPECT_EQ(got.nTrackPos, INT_MIN);  // the drag is over: the track position is the position again
}

TEST_F(ScrollBarTest, ARangeWithNothingToScrollHidesOrDisablesTheBar) {
  HWND h = MakeScrolled();
  RECT client;
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE;
  si.nMin = 0;
  si.nMax = 9;
  si.nPage = 10;
  // Ten values, 0 to 9, fit on a page of 10. The bar goes away and its 16 pixels return to the
  // client area.
  SetScrollInfo(h, SB_VERT, &si, TRUE);
  EXPECT_FALSE(GetWindowLong(h, GWL_STYLE) & WS_VSCROLL);
  GetClientRect(h, &client);
  EXPECT_EQ(client.Width(), 200);
  EXPECT_EQ(Info(h).rgstate[0], STATE_SYSTEM_INVISIBLE);
  // With this flag the bar stays and is greyed instead, so the client is 200 - 16 = 184 wide
  // again.
  si.fMask |= SIF_DISABLENOSCROLL;
  SetScrollInfo(h, SB_VERT, &si, TRUE);
  GetClientRect(h, &client);
  EXPECT_EQ(client.Width(), 184);
  SCROLLBARINFO info = Info(h);
  EXPECT_EQ(info.rgstate[0], STATE_SYSTEM_UNAVAILABLE);
  // Nothing answers a press on a disabled bar.
  Display.MouseDown(190, 195);
  Display.MouseUp(190, 195);
  Pump();
  EXPECT_TRUE(Scrolls.empty());
  // A range that scrolls brings the bar back to life.
  si.nMax = 50;
  SetScrollInfo(h, SB_VERT, &si, TRUE);
  EXPECT_EQ(Info(h).rgstate[0], 0u);
  EXPECT_TRUE(ShowScrollBar(h, SB_VERT, FALSE));
  GetClientRect(h, &client);
  EXPECT_EQ(client.Width(), 200);
}

TEST_F(ScrollBarTest, ClicksOnArrowsAndPageAreasSendTheirRequests) {
  HWND h = MakeScrolled();
  Display.MouseDown(190, 195);  // down arrow
  Display.MouseUp(190, 195);
  Display.MouseDown(190, 150);  // below the thumb
  Display.MouseUp(190, 150);
  Display.MouseDown(190, 5);    // up arrow, released elsewhere
  Display.MouseUp(100, 100);
  Pump();
  // Every press ends with SB_ENDSCROLL, even when the button is released away from the bar. Line
  // and page requests carry 0, as only the thumb messages hold a position.
  EXPECT_EQ(Scrolls, (std::vector<TScroll>{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 0},
                                           {SB_ENDSCROLL, 0}, {SB_LINEUP, 0}, {SB_ENDSCROLL, 0}}));
  EXPECT_EQ(GetCapture(), HWND());
  EXPECT_TRUE(IsWindow(h));
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThenSetsThePosition) {
  int trackPos = -1;
  // Declared on its own because the callback refers to it; the callback first runs in Pump, after
  // the assignment.
  HWND h;
  h = MakeScrolled([&](int request, int) {
    if (request != SB_THUMBTRACK) return;
    SCROLLINFO si;
    si.fMask = SIF_TRACKPOS | SIF_POS;
    GetScrollInfo(h, SB_VERT, &si);
    trackPos = si.nTrackPos;
    // While the thumb is dragged just the track position changes. The real position waits for the
    // window to set it.
    EXPECT_EQ(si.nPos, 0);
    EXPECT_EQ(Info(h).rgstate[3], STATE_SYSTEM_PRESSED);
  });
  Display.MouseDown(190, 20);  // 4 pixels into the thumb at 16..32
  Display.MouseMove(190, 96);  // its top at 92: 76 of 152 pixels
  Display.MouseUp(190, 96);
  Pump();
  // 76 of 152 pixels over 90 steps gives position 45, first while tracking and then on release.
  EXPECT_EQ(Scrolls, (std::vector<TScroll>{{SB_THUMBTRACK, 45}, {SB_THUMBPOSITION, 45}, {SB_ENDSCROLL, 0}}));
  EXPECT_EQ(trackPos, 45);
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 0);  // the window moves it itself
  EXPECT_EQ(Info(h).rgstate[3], 0u);
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsOnATimer) {
  int lines = 0;
  DWORD start = GetTickCount();
  MakeScrolled([&](int request, int) {
    // The release is injected from the third request. Until then the arrow is held with no further
    // input, so the repeats can come only from the timer.
    if (request == SB_LINEDOWN && ++lines == 3) Display.MouseUp(190, 195);
  });
  Display.MouseDown(190, 195);
  Pump();
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(Scrolls.back(), (TScroll{SB_ENDSCROLL, 0}));
  // The first line is sent on the press, the second after the delay of 400 and the third one
  // period of 50 later.
  EXPECT_GE(GetTickCount() - start, 400u + 50u);  // the delay, then one repeat period
}

TEST_F(ScrollBarTest, TheInfoCallIsExportedAndFlatPropertiesNeedAFlatWindow) {
  FARPROC p = GetProcAddress(GetModuleHandle("user32.dll"), "GetScrollBarInfo");
  EXPECT_EQ(p, reinterpret_cast<FARPROC>(&GetScrollBarInfo));
  HWND h = MakeScrolled();
  int value = -1;
  EXPECT_FALSE(FlatSB_GetScrollProp(h, WSB_PROP_VSTYLE, &value));
  // A failed call must leave the caller's variable untouched.
  EXPECT_EQ(value, -1);
  // Setting a property is enough to make the window flat; the same query succeeds right after it.
  EXPECT_TRUE(FlatSB_SetScrollProp(h, WSB_PROP_VSTYLE, FSB_FLAT_MODE, FALSE));
  EXPECT_TRUE(FlatSB_GetScrollProp(h, WSB_PROP_VSTYLE, &value));
  EXPECT_EQ(value, FSB_FLAT_MODE);
  EXPECT_TRUE(FlatSB_GetScrollProp(h, WSB_PROP_HBKGCOLOR, &value));
  EXPECT_EQ(value, 0);
  // An unknown property fails even on a flat window.
  EXPECT_FALSE(FlatSB_GetScrollProp(h, 0x4000, &value));
  HWND other = MakeWindow(WS_POPUP);
  EXPECT_TRUE(InitializeFlatSB(other));
  EXPECT_TRUE(FlatSB_GetScrollProp(other, WSB_PROP_HSTYLE, &value));
  EXPECT_EQ(value, FSB_REGULAR_MODE);
}

TEST_F(ScrollBarTest, AScrollBarControlPaintsItselfAndTellsItsParent) {
  // The parent's recording handler also receives the WM_VSCROLL messages that the control sends.
  HWND parent = MakeScrolled();
  HWND control = CreateWindowEx(0, "scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 16, 100, parent,
                                HMENU(), HINSTANCE(), nullptr);
  ASSERT_TRUE(control);
  SetScrollRange(control, SB_CTL, 0, 10, TRUE);
  UpdateWindow(control);
  Present();
  SCROLLBARINFO info = Info(control, OBJID_CLIENT);
  // The parent lies at (0, 0) without a frame, so the control's place in it is also its place on
  // the screen.
  EXPECT_EQ(info.rcScrollBar, Rect(10, 10, 26, 110));
  EXPECT_EQ(info.rgstate[0], 0u);
  // Its up arrow is the frame routine's.
  TMemDC mem(16, 16);
  RECT r = Rect(0, 0, 16, 16);
  DrawFrameControl(mem.Dc(), &r, DFC_SCROLL, DFCS_SCROLLUP);
  int differing = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (Display.ScreenPixel(10 + x, 10 + y) != GetPixel(mem.Dc(), x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  // The down arrow takes the last 16 pixels of the control, y 94 to 109.
  Display.MouseDown(18, 105);  // its down arrow
  Display.MouseUp(18, 105);
  Pump();
  EXPECT_EQ(Scrolls, (std::vector<TScroll>{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));
  DestroyWindow(control);
}

}  // namespace
