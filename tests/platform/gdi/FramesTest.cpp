// DrawEdge and DrawFrameControl checked by pixels at known places, and the system colour
// brushes.
#include <gtest/gtest.h>

#include <limits>

#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/SysColors.h"
#include "tests/platform/gdi/GdiFixture.h"

namespace {

// Draws edges, frame controls and caption bars into small 32-bit memory bitmaps and compares
// single pixels, or counts of one colour in a rectangle, with the current system colours. A test
// starts from a TFrameDC already filled with kGround, calls a drawing routine on its DC, then
// reads the bitmap directly through At and CountOf. The alpha byte of kGround is 0xFF while Sys
// yields alpha 0, so an untouched pixel can't be mistaken for a drawn one. Expected colours go
// through Sys, because a COLORREF and a bitmap pixel order their channels differently.
constexpr DWORD kGround = 0xFF123456;

// The 32-bit pixel that GDI writes for a system colour (alpha 0).
DWORD Sys(int index) {
  const COLORREF c = GetSysColor(index);
  // A COLORREF keeps red in the low byte, a 32-bit DIB pixel keeps blue there, so the outer
  // channels swap: COLORREF 0xCC88FF becomes pixel 0xFF88CC.
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// A bitmap filled with the marker colour before any drawing, so that a test can also prove what a
// routine left alone.
struct TFrameDC : TDibDC {
  explicit TFrameDC(int w = 20, int h = 20) : TDibDC(w, h) { Fill(kGround); }
  // Right and Bottom are exclusive, and nothing is clipped here: the rectangle must lie within the
  // bitmap, since At doesn't check its coordinates.
  int CountOf(DWORD value, const TRect& r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += At(x, y) == value;
    return n;
  }
};

}  // namespace

TEST(DrawEdge, RingColoursOfTheClassicEdges) {
  // Expected colour indices for the outer and inner ring, each split into its top-left and
  // bottom-right half. An innerTL of -1 marks an edge with one ring only.
  struct Case {
    UINT edge, flags;
    int outerTL, outerBR, innerTL, innerBR;
  };
  const Case cases[] = {
      {EDGE_RAISED, BF_RECT, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
      {EDGE_SUNKEN, BF_RECT, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
      {EDGE_ETCHED, BF_RECT, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
      {EDGE_BUMP, BF_RECT, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
      {EDGE_RAISED, BF_RECT | BF_SOFT, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_BTNSHADOW},
      {EDGE_SUNKEN, BF_RECT | BF_FLAT, COLOR_BTNSHADOW, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNFACE},
      {BDR_OUTER, BF_RECT | BF_MONO, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME, -1, -1},
  };
  for (const Case& c : cases) {
    TFrameDC d;
    RECT r{0, 0, 20, 20};
    ASSERT_TRUE(DrawEdge(d.DC, &r, c.edge, c.flags));
    const auto at = [&](int x, int y) { return d.At(x, y); };
    EXPECT_EQ(at(0, 0), Sys(c.outerTL)) << c.edge << " " << c.flags;
    EXPECT_EQ(at(10, 0), Sys(c.outerTL));
    EXPECT_EQ(at(0, 10), Sys(c.outerTL));
    EXPECT_EQ(at(19, 19), Sys(c.outerBR));
    EXPECT_EQ(at(19, 0), Sys(c.outerBR));  // the corners off the light side are dark
    EXPECT_EQ(at(0, 19), Sys(c.outerBR));
    // With a single ring the pixel at (1, 1) already belongs to the interior and must keep the
    // ground colour.
    if (c.innerTL >= 0) {
      EXPECT_EQ(at(1, 1), Sys(c.innerTL));
      EXPECT_EQ(at(18, 18), Sys(c.innerBR));
      // The top right corner of the inner ring goes to the bottom-right colour, the same rule as
      // for the outer ring.
      EXPECT_EQ(at(18, 1), Sys(c.innerBR));
    } else {
      EXPECT_EQ(at(1, 1), kGround);
    }
    EXPECT_EQ(at(2, 2), kGround);  // no middle asked for
    EXPECT_EQ(r, Rect(0, 0, 20, 20));  // no BF_ADJUST: rect unchanged
  }
}

TEST(DrawEdge, AdjustMiddleAndPartialSides) {
  TFrameDC d;
  RECT r{0, 0, 20, 20};
  DrawEdge(d.DC, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST | BF_MIDDLE);
  EXPECT_EQ(r, Rect(2, 2, 18, 18));
  // DrawEdge has already shrunk r by two rings per side, so this counts exactly the interior: 18 -
  // 2 = 16 pixels each way, all filled by BF_MIDDLE.
  EXPECT_EQ(d.CountOf(Sys(COLOR_BTNFACE), r), 16 * 16);

  TFrameDC e;
  RECT s{0, 0, 20, 20};
  DrawEdge(e.DC, &s, EDGE_RAISED, BF_TOPLEFT | BF_ADJUST);
  // Only the sides that were drawn move: left and top go in by 2, right and bottom stay at 20.
  EXPECT_EQ(s, Rect(2, 2, 20, 20));
  EXPECT_EQ(e.At(19, 19), kGround);
  // With BF_RECT this corner would take the dark colour. Without a right side the top line runs
  // through to the last column.
  EXPECT_EQ(e.At(19, 0), Sys(COLOR_3DLIGHT));  // only the light sides were drawn

  TFrameDC m;
  RECT t{0, 0, 20, 20};
  DrawEdge(m.DC, &t, BDR_OUTER, BF_RECT | BF_ADJUST | BF_MONO);  // the WS_BORDER edge
  // BDR_OUTER is one ring, so BF_ADJUST takes one pixel per side instead of two.
  EXPECT_EQ(t, Rect(1, 1, 19, 19));

  TFrameDC g;
  // Right and bottom are exclusive, so the line in this 10 by 10 square runs from (0, 9) at the
  // bottom left to (9, 0) at the top right.
  RECT diag{0, 0, 10, 10};
  DrawEdge(g.DC, &diag, EDGE_RAISED, BF_DIAGONAL_ENDTOPRIGHT);
  EXPECT_EQ(g.At(0, 9), Sys(COLOR_3DLIGHT));
  EXPECT_EQ(g.At(9, 0), Sys(COLOR_3DLIGHT));
  EXPECT_EQ(g.At(0, 0), kGround);

  RECT any{0, 0, 5, 5};
  EXPECT_FALSE(DrawEdge(HDC(), &any, EDGE_RAISED, BF_RECT));
  EXPECT_FALSE(DrawEdge(d.DC, nullptr, EDGE_RAISED, BF_RECT));
}

TEST(DrawFrameControl, PushButtons) {
  TFrameDC d(40, 20);
  RECT r{0, 0, 40, 20};
  ASSERT_TRUE(DrawFrameControl(d.DC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT));
  EXPECT_EQ(r, Rect(2, 2, 38, 18));
  EXPECT_EQ(d.At(0, 0), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(d.At(39, 19), Sys(COLOR_3DDKSHADOW));
  // The adjusted rectangle is the face without its two rings, 36 by 16 pixels, and no other colour
  // may occur in it.
  EXPECT_EQ(d.CountOf(Sys(COLOR_BTNFACE), r), r.Width() * r.Height());

  TFrameDC p(40, 20);
  RECT q{0, 0, 40, 20};
  DrawFrameControl(p.DC, &q, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
  EXPECT_EQ(q, Rect(0, 0, 40, 20));  // no DFCS_ADJUSTRECT
  // Pushing swaps light and dark: the top left turns to the dark shadow and the bottom right to
  // the highlight.
  EXPECT_EQ(p.At(0, 0), Sys(COLOR_3DDKSHADOW));
  EXPECT_EQ(p.At(39, 19), Sys(COLOR_BTNHIGHLIGHT));

  TFrameDC f(40, 20);
  RECT fr{0, 0, 40, 20};
  DrawFrameControl(f.DC, &fr, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT);
  EXPECT_EQ(f.At(0, 0), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(f.At(39, 19), Sys(COLOR_BTNSHADOW));
}

TEST(DrawFrameControl, CheckBoxes) {
  // The middle 5 by 5 pixels of a 13 by 13 box. The tests ask for at least 8 mark pixels out of
  // these 25, which leaves the exact shape of the tick open.
  const TRect centre{4, 4, 9, 9};
  struct Case { UINT state; int background; bool marked; };
  // DFCS_BUTTONCHECK is zero, so DFCS_CHECKED on its own also selects a check box. Inactive and
  // pushed boxes both swap the window background for the button face.
  const Case cases[] = {
      {DFCS_BUTTONCHECK, COLOR_WINDOW, false},
      {DFCS_CHECKED, COLOR_WINDOW, true},
      {DFCS_CHECKED | DFCS_INACTIVE, COLOR_BTNFACE, true},
      {DFCS_BUTTONCHECK | DFCS_PUSHED, COLOR_BTNFACE, false},
  };
  for (const Case& c : cases) {
    TFrameDC d(13, 13);
    RECT r{0, 0, 13, 13};
    ASSERT_TRUE(DrawFrameControl(d.DC, &r, DFC_BUTTON, c.state));
    EXPECT_EQ(d.At(0, 0), Sys(COLOR_BTNSHADOW)) << c.state;
    EXPECT_EQ(d.At(1, 1), Sys(COLOR_3DDKSHADOW));
    EXPECT_EQ(d.At(12, 12), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(d.At(2, 2), Sys(c.background));
    // An inactive box keeps its tick but draws it in the gray text colour.
    const DWORD mark = Sys(c.state & DFCS_INACTIVE ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    // Two rings around a 13 pixel box leave 9 by 9 = 81 interior pixels, and an unmarked box must
    // show the background in all of them.
    if (c.marked)
      EXPECT_GE(d.CountOf(mark, centre), 8) << c.state;
    else
      EXPECT_EQ(d.CountOf(Sys(c.background), {2, 2, 11, 11}), 81) << c.state;
  }
  // The grayed state: a grey mark over a dither of face and window.
  TFrameDC g(13, 13);
  RECT r{0, 0, 13, 13};
  DrawFrameControl(g.DC, &r, DFC_BUTTON, DFCS_CHECKED | DFCS_BUTTON3STATE);
  EXPECT_GE(g.CountOf(Sys(COLOR_BTNSHADOW), centre), 8);
  // The window text colour must be absent from the whole interior, so the third state can't pass
  // as an ordinary tick.
  EXPECT_EQ(g.CountOf(Sys(COLOR_WINDOWTEXT), {2, 2, 11, 11}), 0);
  EXPECT_GT(g.CountOf(Sys(COLOR_BTNFACE), {2, 2, 11, 11}), 10);
  // A larger rectangle gets a square box centred in it.
  TFrameDC w(30, 13);
  RECT wide{0, 0, 30, 13};
  DrawFrameControl(w.DC, &wide, DFC_BUTTON, DFCS_BUTTONCHECK);
  // The box side is the smaller dimension, 13, and its left edge is (30 - 13) / 2 = 8. Column 0 is
  // therefore untouched and column 8 carries the outer ring.
  EXPECT_EQ(w.At(0, 0), kGround);
  EXPECT_EQ(w.At(8, 0), Sys(COLOR_BTNSHADOW));
}

TEST(DrawFrameControl, RadioButtons) {
  TFrameDC d(12, 12);
  RECT r{0, 0, 12, 12};
  ASSERT_TRUE(DrawFrameControl(d.DC, &r, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED));
  EXPECT_EQ(d.At(0, 0), kGround);  // round: the corners stay
  EXPECT_EQ(d.At(11, 11), kGround);
  EXPECT_EQ(d.At(4, 0), Sys(COLOR_BTNSHADOW));
  // This is the point opposite (4, 0) through the centre of the 12 pixel circle: 11 - 4 = 7 and 11
  // - 0 = 11. It takes the light colour of the sunken ring.
  EXPECT_EQ(d.At(7, 11), Sys(COLOR_BTNHIGHLIGHT));
  // The 4 by 4 square holds 16 pixels, and losing its four corners leaves 12.
  EXPECT_EQ(d.CountOf(Sys(COLOR_WINDOWTEXT), {4, 4, 8, 8}), 12);  // the dot, corners cut
  EXPECT_EQ(d.At(3, 5), Sys(COLOR_WINDOW));

  TFrameDC u(12, 12);
  RECT s{0, 0, 12, 12};
  DrawFrameControl(u.DC, &s, DFC_BUTTON, DFCS_BUTTONRADIO);
  EXPECT_EQ(u.CountOf(Sys(COLOR_WINDOWTEXT), s), 0);
  EXPECT_EQ(u.At(5, 5), Sys(COLOR_WINDOW));
}

TEST(DrawFrameControl, CaptionButtonsDrawTheirGlyph) {
  const UINT glyphs[] = {DFCS_CAPTIONCLOSE, DFCS_CAPTIONMIN, DFCS_CAPTIONMAX, DFCS_CAPTIONRESTORE,
                         DFCS_CAPTIONHELP};
  for (UINT g : glyphs) {
    TFrameDC d(16, 14);
    RECT r{0, 0, 16, 14};
    ASSERT_TRUE(DrawFrameControl(d.DC, &r, DFC_CAPTION, g));
    // The counting rectangle leaves out the two edge rings of the 16 by 14 button, so border
    // pixels can't be counted as part of the glyph.
    EXPECT_GE(d.CountOf(Sys(COLOR_BTNTEXT), {2, 2, 14, 12}), 12) << g;
    TFrameDC off(16, 14);
    DrawFrameControl(off.DC, &r, DFC_CAPTION, g | DFCS_INACTIVE);
    EXPECT_EQ(off.CountOf(Sys(COLOR_BTNTEXT), {2, 2, 14, 12}), 0) << g;
    // The inner ring of a raised edge uses the shadow colour too. It lies outside this rectangle,
    // so the pixels counted belong to the disabled glyph.
    EXPECT_GE(off.CountOf(Sys(COLOR_BTNSHADOW), {2, 2, 14, 12}), 6) << g;
  }
  // The close cross is symmetric: its centre pixels are set.
  TFrameDC x(16, 14);
  RECT r{0, 0, 16, 14};
  DrawFrameControl(x.DC, &r, DFC_CAPTION, DFCS_CAPTIONCLOSE);
  // A 16 pixel wide button has no single middle column, so columns 7 and 8 share the centre of the
  // cross.
  EXPECT_EQ(x.At(7, 6), Sys(COLOR_BTNTEXT));
  EXPECT_EQ(x.At(8, 6), Sys(COLOR_BTNTEXT));
  // Pushed moves the glyph one pixel right and down.
  TFrameDC p(16, 14);
  DrawFrameControl(p.DC, &r, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_PUSHED);
  EXPECT_EQ(p.At(8, 7), Sys(COLOR_BTNTEXT));
  EXPECT_EQ(p.At(5, 4), Sys(COLOR_BTNTEXT));
  // The cross starts at (4, 3) when released and at (5, 4) when pushed. Finding the face colour
  // here shows that the glyph moved and didn't merely grow.
  EXPECT_EQ(p.At(4, 3), Sys(COLOR_BTNFACE));
  EXPECT_EQ(x.At(4, 3), Sys(COLOR_BTNTEXT));
  EXPECT_FALSE(DrawFrameControl(p.DC, &r, 99, 0));
}

TEST(DrawFrameControl, ScrollArrowsPointTheirWay) {
  // Rows of arrow pixels: up grows downwards, down shrinks.
  const auto widths = [](TFrameDC& d) {
    std::vector<int> w;
    for (int y = 0; y < d.Height; ++y) {
      // Counts one row at a time and drops rows without arrow pixels, so the result describes the
      // shape of the arrow whatever its vertical position.
      const int n = d.CountOf(Sys(COLOR_BTNTEXT), {0, y, d.Width, y + 1});
      if (n) w.push_back(n);
    }
    return w;
  };
  TFrameDC up(16, 16), down(16, 16), combo(16, 16);
  RECT r{0, 0, 16, 16};
  DrawFrameControl(up.DC, &r, DFC_SCROLL, DFCS_SCROLLUP);
  DrawFrameControl(down.DC, &r, DFC_SCROLL, DFCS_SCROLLDOWN);
  DrawFrameControl(combo.DC, &r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
  EXPECT_EQ(widths(up), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(widths(down), (std::vector<int>{7, 5, 3, 1}));
  EXPECT_EQ(widths(combo), widths(down));
  TFrameDC left(16, 16);
  DrawFrameControl(left.DC, &r, DFC_SCROLL, DFCS_SCROLLLEFT);
  // The total matches the row widths below: 1 + 2 + 3 + 4 + 3 + 2 + 1 = 16.
  EXPECT_EQ(left.CountOf(Sys(COLOR_BTNTEXT), r), 16);
  EXPECT_EQ(widths(left), (std::vector<int>{1, 2, 3, 4, 3, 2, 1}));

  TFrameDC grip(16, 16);
  DrawFrameControl(grip.DC, &r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
  // The grip belongs in the bottom right corner, so its shadow lines must appear in that quarter
  // and stay out of the top left.
  EXPECT_GT(grip.CountOf(Sys(COLOR_BTNSHADOW), {8, 8, 16, 16}), 10);
  EXPECT_EQ(grip.CountOf(Sys(COLOR_BTNSHADOW), {0, 0, 4, 4}), 0);
  EXPECT_FALSE(DrawFrameControl(grip.DC, &r, DFC_SCROLL, 7));
}

TEST(SysColorBrushes, FollowTheColours) {
  const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  ASSERT_EQ(GetObjectType(face), DWORD(OBJ_BRUSH));
  EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
  // Deleting reports success yet leaves the brush alive, because the handle is shared by whoever
  // asks for this colour.
  EXPECT_TRUE(DeleteObject(face));
  EXPECT_EQ(GetObjectType(face), DWORD(OBJ_BRUSH));  // stock-like: survives
  EXPECT_FALSE(GetSysColorBrush(-1));

  const int index = COLOR_BTNFACE;
  const COLORREF pink = 0xCC88FF;
  LOGBRUSH lb{};
  SetSysColors(1, &index, &pink);
  // The handle was obtained before the colour changed. Reading the new colour through it shows
  // that the brush follows the table and is not a snapshot.
  ASSERT_EQ(GetObject(face, sizeof lb, &lb), int(sizeof lb));
  EXPECT_EQ(lb.lbColor, pink);
  // The system colours are shared by the tests in the process, so the change has to be undone
  // here.
  ResetSysColors();
  GetObject(face, sizeof lb, &lb);
  EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_BTNFACE));
}

TEST(DrawCaptionBar, GradientAndText) {
  TFrameDC d(200, 18);
  RECT r{0, 0, 200, 18};
  // A text colour unlike the caption's own, set beforehand so that the check at the end can tell
  // whether DrawCaptionBar put it back.
  SetTextColor(d.DC, 0x123456);
  ASSERT_TRUE(DrawCaptionBar(d.DC, &r, "Caption", DC_ACTIVE | DC_GRADIENT | DC_TEXT));
  EXPECT_EQ(d.At(0, 0), Sys(COLOR_ACTIVECAPTION));
  EXPECT_EQ(d.At(199, 17), Sys(COLOR_GRADIENTACTIVECAPTION));
  EXPECT_GT(d.CountOf(Sys(COLOR_CAPTIONTEXT), {2, 0, 80, 18}), 10);  // the text, left and white
  EXPECT_EQ(d.CountOf(Sys(COLOR_CAPTIONTEXT), {120, 0, 200, 18}), 0);
  EXPECT_EQ(GetTextColor(d.DC), 0x123456u);  // the DC's state is kept

  TFrameDC i(200, 18);
  // Without DC_ACTIVE the inactive colours apply, and without DC_GRADIENT the last column must
  // still have the plain caption colour.
  DrawCaptionBar(i.DC, &r, "Caption", DC_ICON | DC_TEXT);
  EXPECT_EQ(i.At(199, 0), Sys(COLOR_INACTIVECAPTION));  // no gradient asked for
  EXPECT_EQ(i.CountOf(Sys(COLOR_INACTIVECAPTIONTEXT), CaptionIconCell(r)), 0);  // room for the icon
  EXPECT_GT(i.CountOf(Sys(COLOR_INACTIVECAPTIONTEXT), {20, 0, 100, 18}), 10);
  EXPECT_FALSE(DrawCaptionBar(HDC(), &r, "x", 0));
}

TEST(DrawFrameControl, MenuMarksAreMasks) {
  for (UINT part : {DFCS_MENUCHECK, DFCS_MENUBULLET, DFCS_MENUARROW}) {
    TFrameDC d(16, 16);
    RECT r{0, 0, 16, 16};
    ASSERT_TRUE(DrawFrameControl(d.DC, &r, DFC_MENU, part));
    // Marks are black on white whatever the system colours are, hence the literal values. The two
    // counts must fill 16 * 16 = 256 pixels, so no ground colour survives.
    const int black = d.CountOf(0x000000, r), white = d.CountOf(0xFFFFFF, r);
    EXPECT_GE(black, 12) << part;
    EXPECT_EQ(black + white, 256) << part;  // nothing but the two mask colours
    EXPECT_EQ(d.At(0, 0), 0x00FFFFFFu);
  }
  TFrameDC d(16, 16);
  RECT r{0, 0, 16, 16};
  // The value 3 sets the check and bullet bits together, which names no single mark and is
  // refused.
  EXPECT_FALSE(DrawFrameControl(d.DC, &r, DFC_MENU, 3));
}

TEST(Frames, HugeRectanglesStayCheapAndSafe) {
  // Every routine on a rectangle far larger than the surface: only the visible part is worked.
  const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
  TFrameDC d(20, 20);
  const struct { UINT type, state; } controls[] = {
      {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_CHECKED}, {DFC_BUTTON, DFCS_CHECKED | DFCS_BUTTON3STATE},
      {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED}, {DFC_CAPTION, DFCS_CAPTIONHELP},
      {DFC_SCROLL, DFCS_SCROLLUP}, {DFC_SCROLL, DFCS_SCROLLSIZEGRIP}, {DFC_MENU, DFCS_MENUCHECK},
  };
  for (const auto& c : controls) {
    // The width of this rectangle is 2^32 - 1, more than an int can hold. It is set up anew for
    // each control because DFCS_ADJUSTRECT modifies it.
    RECT r{small, small, big, big};
    EXPECT_TRUE(DrawFrameControl(d.DC, &r, c.type, c.state | DFCS_ADJUSTRECT));
  }
  RECT edge{small, small, big, big};
  EXPECT_TRUE(DrawEdge(d.DC, &edge, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST));
  EXPECT_EQ(d.At(5, 5), Sys(COLOR_BTNFACE));  // the rings lie far outside: only the middle shows
  // The adjusted edge must remain near the far left. A left side that wrapped round to a positive
  // value would fail here.
  EXPECT_LT(edge.Left, -1000000);
  RECT diag{small, small, big, big};
  EXPECT_TRUE(DrawEdge(d.DC, &diag, EDGE_SUNKEN, BF_DIAGONAL_ENDTOPRIGHT));
  RECT r{small, 0, big, 18};
  EXPECT_TRUE(DrawCaptionBar(d.DC, &r, "Caption", DC_ACTIVE | DC_GRADIENT));
  // The visible columns sit in the middle of the gradient.
  const DWORD mid = d.At(10, 10);
  // The pixel holds red in bits 16 to 23. Strictly between the two end colours means that the
  // gradient is computed over the full width and not restarted at the visible part.
  EXPECT_GT((mid >> 16) & 0xFF, GetRValue(GetSysColor(COLOR_ACTIVECAPTION)));
  EXPECT_LT((mid >> 16) & 0xFF, GetRValue(GetSysColor(COLOR_GRADIENTACTIVECAPTION)));
}
