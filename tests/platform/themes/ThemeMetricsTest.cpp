// What callers lay out by: content rectangles inside their parts, part sizes, the colours a
// part is drawn in, system colours and the parent's background.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "tests/platform/themes/ThemeFixture.h"

namespace {

using ThemeMetrics = ThemesOn;

// Compares the figures that callers lay out by with what the theme draws and what the system
// reports. Content rectangles are held against their bounds and against the border pixels, part
// sizes against rectangles and system metrics, and colours against pixels read back from a drawn
// part. The last test installs a painter for the parent's background and has to remove it again,
// because it outlives a single call.
TEST_F(ThemeMetrics, ContentRectanglesLieInsideTheirBackgrounds) {
  // An ordinary rectangle, one with a negative edge, one of 3 by 3 that leaves hardly any room for
  // borders, an empty one, and one with its edges reversed.
  const RECT sizes[] = {{10, 10, 90, 40}, {-5, 3, 20, 16}, {0, 0, 3, 3}, {7, 7, 7, 7}, {40, 20, 30, 10}};
  TDibDC d(4, 4);
  for (const auto& p : AllPartStates()) {
    TTheme theme(p.Class);
    for (const RECT& bounds : sizes) {
      SCOPED_TRACE(testing::Message() << p.Class << " part " << p.Part << " state " << p.State << " in "
                                      << bounds.Left << "," << bounds.Top << "," << bounds.Right << "," << bounds.Bottom);
      // These values fail the containment check for each non-empty rectangle above, so a call that
      // returned S_OK without writing its result would be caught.
      RECT content{-1, -1, -1, -1};
      ASSERT_EQ(GetThemeBackgroundContentRect(theme, d.DC, p.Part, p.State, &bounds, &content), S_OK);
      EXPECT_LE(content.Left, content.Right);
      EXPECT_LE(content.Top, content.Bottom);
      // Empty and reversed bounds only have to yield ordered edges. Nothing ordered could lie
      // within {40, 20, 30, 10}, where Left would have to be at least 40 and Right at most 30.
      if (!bounds.IsEmpty()) {
        EXPECT_TRUE(content.Left >= bounds.Left && content.Top >= bounds.Top && content.Right <= bounds.Right &&
                    content.Bottom <= bounds.Bottom);
      }
    }
  }
}

// The content of a push button or an edit field lies inside its border: drawing the part and
// then filling the content never touches a border pixel.
TEST_F(ThemeMetrics, ContentStaysClearOfTheBorder) {
  for (const auto& [cls, part, state] : {TPartState{"BUTTON", BP_PUSHBUTTON, PBS_NORMAL},
                                         TPartState{"EDIT", EP_EDITTEXT, ETS_FOCUSED},
                                         TPartState{"TAB", TABP_PANE, 1}, TPartState{"BUTTON", BP_CHECKBOX, CBS_UNCHECKEDNORMAL}}) {
    SCOPED_TRACE(cls);
    TTheme theme(cls);
    TMarkedDC d;
    const RECT r{10, 10, 70, 40};
    DrawThemeBackground(theme, d.DC, part, state, &r, nullptr);
    COLORREF border;
    // The border colour comes from the theme itself, so the test holds when the palette changes.
    ASSERT_EQ(GetThemeColor(theme, part, state, TMT_BORDERCOLOR, &border), S_OK);
    RECT content;
    GetThemeBackgroundContentRect(theme, d.DC, part, state, &r, &content);
    // An empty content rectangle would let the pixel loop pass without looking at anything.
    ASSERT_FALSE(content.IsEmpty());
    for (int y = content.Top; y < content.Bottom; ++y)
      for (int x = content.Left; x < content.Right; ++x) ASSERT_NE(GetPixel(d.DC, x, y), border) << x << "," << y;
  }
}

TEST_F(ThemeMetrics, PartSizes) {
  TTheme button("BUTTON"), window("WINDOW"), scroll("SCROLLBAR");
  SIZE size;
  // One rectangle is smaller than the 13 by 13 check box and the other much larger than most
  // parts, to show which parts shrink or stretch.
  const RECT small{0, 0, 8, 9}, wide{0, 0, 120, 30};
  ASSERT_EQ(GetThemePartSize(button, HDC(), BP_CHECKBOX, CBS_CHECKEDNORMAL, nullptr, TS_TRUE, &size), S_OK);
  EXPECT_EQ(size, (SIZE{13, 13}));
  // With TS_DRAW, a glyph of fixed size shrinks to fit, so the result is the whole 8 by 9
  // rectangle.
  GetThemePartSize(button, HDC(), BP_RADIOBUTTON, RBS_CHECKEDNORMAL, &small, TS_DRAW, &size);
  EXPECT_EQ(size, (SIZE{8, 9}));
  // A push button has no fixed size and takes all of the rectangle it is given.
  GetThemePartSize(button, HDC(), BP_PUSHBUTTON, PBS_NORMAL, &wide, TS_DRAW, &size);
  EXPECT_EQ(size, (SIZE{120, 30}));
  GetThemePartSize(window, HDC(), WP_CLOSEBUTTON, CBS_NORMAL, nullptr, TS_TRUE, &size);
  EXPECT_EQ(size, (SIZE{GetSystemMetrics(SM_CXSIZE) - 4, GetSystemMetrics(SM_CYSIZE) - 4}));
  GetThemePartSize(window, HDC(), WP_CAPTION, CS_ACTIVE, nullptr, TS_MIN, &size);
  EXPECT_EQ(size.cy, GetSystemMetrics(SM_CYCAPTION));
  // The arrow keeps its system size in a 120 by 30 rectangle: parts of fixed size are reduced when
  // needed but not enlarged.
  GetThemePartSize(scroll, HDC(), SBP_ARROWBTN, ABS_DOWNHOT, &wide, TS_DRAW, &size);
  EXPECT_EQ(size, (SIZE{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)}));
  // The true width is 2^32 - 1, which wraps to -1 in 32-bit arithmetic. The check asks only for a
  // large positive number, leaving open where the result is capped.
  const RECT widest{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  GetThemePartSize(button, HDC(), BP_PUSHBUTTON, PBS_NORMAL, &widest, TS_DRAW, &size);
  EXPECT_GT(size.cx, 1 << 28);
  EXPECT_EQ(GetThemePartSize(button, HDC(), BP_CHECKBOX, 1, nullptr, THEMESIZE(7), &size), E_INVALIDARG);
  EXPECT_EQ(GetThemePartSize(button, HDC(), BP_CHECKBOX, 1, nullptr, TS_TRUE, nullptr), E_POINTER);
}

// The colours reported are those drawn: an edit field's fill at its centre, its border at its edge.
TEST_F(ThemeMetrics, ReportedColoursAreTheDrawnOnes) {
  TTheme edit("EDIT"), window("WINDOW");
  for (int state : {ETS_NORMAL, ETS_DISABLED, ETS_READONLY}) {
    TMarkedDC d;
    const RECT r{10, 10, 70, 40};
    DrawThemeBackground(edit, d.DC, EP_EDITTEXT, state, &r, nullptr);
    COLORREF fill, border, text;
    ASSERT_EQ(GetThemeColor(edit, EP_EDITTEXT, state, TMT_FILLCOLOR, &fill), S_OK);
    ASSERT_EQ(GetThemeColor(edit, EP_EDITTEXT, state, TMT_BORDERCOLOR, &border), S_OK);
    ASSERT_EQ(GetThemeColor(edit, EP_EDITTEXT, state, TMT_TEXTCOLOR, &text), S_OK);
    // (40, 25) is the centre of {10, 10, 70, 40}, and x = 10 below is its first column, where the
    // border runs.
    EXPECT_EQ(GetPixel(d.DC, 40, 25), fill);
    EXPECT_EQ(GetPixel(d.DC, 10, 25), border);
    EXPECT_NE(text, fill);
  }
  TMarkedDC d;
  const RECT caption{0, 0, 80, 23};
  DrawThemeBackground(window, d.DC, WP_CAPTION, CS_ACTIVE, &caption, nullptr);
  COLORREF top, bottom, caption_text;
  GetThemeColor(window, WP_CAPTION, CS_ACTIVE, TMT_GRADIENTCOLOR1, &top);
  GetThemeColor(window, WP_CAPTION, CS_ACTIVE, TMT_GRADIENTCOLOR2, &bottom);
  GetThemeColor(window, WP_CAPTION, CS_ACTIVE, TMT_TEXTCOLOR, &caption_text);
  // Row 22 is the last of the 23 caption rows, where the gradient must have reached its second
  // colour exactly.
  EXPECT_EQ(GetPixel(d.DC, 40, 22), bottom);
  EXPECT_NE(top, bottom);  // the band runs in a gradient
  EXPECT_EQ(caption_text, GetSysColor(COLOR_CAPTIONTEXT));  // the grabber's caption text stays readable
  COLORREF c;
  // The close button is a valid part that offers no fill colour, so the property is refused; the
  // last call names a part that does not exist and gets E_INVALIDARG instead.
  EXPECT_EQ(GetThemeColor(window, WP_CLOSEBUTTON, CBS_NORMAL, TMT_FILLCOLOR, &c), E_PROP_ID_UNSUPPORTED);
  EXPECT_EQ(GetThemeColor(window, WP_CLOSEBUTTON, CBS_NORMAL, 1234, &c), E_PROP_ID_UNSUPPORTED);
  EXPECT_EQ(GetThemeColor(window, 3, 1, TMT_FILLCOLOR, &c), E_INVALIDARG);
}

TEST_F(ThemeMetrics, SystemColoursSizesAndFontsAreTheSystemsOwn) {
  TTheme window("WINDOW");
  EXPECT_EQ(GetThemeSysColor(window, COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(GetThemeSysSize(window, SM_CXSIZE), GetSystemMetrics(SM_CXSIZE));
  NONCLIENTMETRICS ncm;
  // The caller has to fill in the structure's size before the call, as the Windows API requires
  // for this query.
  ncm.cbSize = sizeof ncm;
  SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  LOGFONT lf;
  ASSERT_EQ(GetThemeSysFont(window, TMT_CAPTIONFONT, &lf), S_OK);
  EXPECT_EQ(lf.lfWeight, ncm.lfCaptionFont.lfWeight);
  EXPECT_EQ(lf.lfHeight, ncm.lfCaptionFont.lfHeight);
  // System fonts do not depend on an open theme, so a null handle works as well.
  ASSERT_EQ(GetThemeSysFont(nullptr, TMT_SMALLCAPTIONFONT, &lf), S_OK);
  EXPECT_EQ(lf.lfHeight, ncm.lfSmCaptionFont.lfHeight);
  EXPECT_EQ(GetThemeSysFont(window, 800, &lf), E_INVALIDARG);
  EXPECT_EQ(GetThemeSysFont(window, TMT_MENUFONT, nullptr), E_POINTER);
}

TEST_F(ThemeMetrics, ParentBackgroundGoesThroughTheWindowLayersPainter) {
  TMarkedDC d;
  const RECT r{5, 5, 25, 15};
  // No painter is installed yet, so this shows the fallback: exactly the given rectangle filled
  // with the button face colour.
  ASSERT_EQ(DrawThemeParentBackground(HWND(7u), d.DC, &r), S_OK);
  EXPECT_EQ(d.Changed().Box, r);
  EXPECT_EQ(GetPixel(d.DC, 10, 10), GetSysColor(COLOR_BTNFACE));

  HWND asked;
  bool answer = true;
  // The painter refers to this test's local variables, so it must be removed before they go out of
  // scope.
  SetParentBackgroundPainter([&](HWND child, HDC dc, const RECT* rect) {
    asked = child;
    if (answer) FillRect(dc, rect, HBRUSH(GetStockObject(BLACK_BRUSH)));
    return answer;
  });
  d.Fill(kMarker);
  EXPECT_EQ(DrawThemeParentBackground(HWND(9u), d.DC, &r), S_OK);
  EXPECT_EQ(asked, HWND(9u));
  EXPECT_EQ(GetPixel(d.DC, 10, 10), 0u);
  answer = false;  // a painter that declines leaves the face-colour fill
  // The rectangle is still black from the previous call, so finding the face colour proves that
  // the fill was done again.
  EXPECT_EQ(DrawThemeParentBackground(HWND(9u), d.DC, &r), S_OK);
  EXPECT_EQ(GetPixel(d.DC, 10, 10), GetSysColor(COLOR_BTNFACE));
  // Ends the painter's use of the locals above and restores the fallback for later tests.
  SetParentBackgroundPainter(nullptr);
  EXPECT_EQ(DrawThemeParentBackground(HWND(9u), HDC(), &r), E_HANDLE);
}

}  // namespace
