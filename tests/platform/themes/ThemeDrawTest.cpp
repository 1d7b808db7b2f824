// Drawing part backgrounds: every part stays inside its rectangle and the clip rectangle,
// honours the DC's origins and clip region, writes alpha 0, tells disabled from normal, and
// answers bad arguments without drawing.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gdi/Gdi.h"
#include "tests/platform/themes/ThemeFixture.h"

namespace {

using ThemeDraw = ThemesOn;

// Draws theme parts on surfaces filled with a marker colour and compares the pixels that result.
// Several tests take their parts from AllPartStates and draw them into kPart, which leaves a
// margin on all four sides of the 80 by 60 surface so that spilled pixels show. The marker has
// alpha 0xFF while theme drawing writes alpha 0, so even a pixel of the same colour counts as
// changed. Other tests compare two surfaces that differ in one respect, such as state, ground,
// origin or clip.
const RECT kPart{12, 8, 64, 38};

// The rectangles assume the default 80 by 60 surface: a caption 23 high (16 for the small one),
// side frames from there down to 56, and a bottom strip from 56 to 60.
struct TWindowCase {
  int Part, Normal, Other;  // Other: the part's disabled or inactive state
  RECT Rect;
};
// The frame parts of a form as the grabber lays them out, and the caption buttons.
const TWindowCase kWindowParts[] = {
    {WP_CAPTION, CS_ACTIVE, CS_DISABLED, {0, 0, 80, 23}},
    {WP_SMALLCAPTION, CS_ACTIVE, CS_DISABLED, {0, 0, 80, 16}},
    {WP_FRAMELEFT, FS_ACTIVE, FS_INACTIVE, {0, 23, 4, 56}},
    {WP_FRAMERIGHT, FS_ACTIVE, FS_INACTIVE, {76, 23, 80, 56}},
    {WP_FRAMEBOTTOM, FS_ACTIVE, FS_INACTIVE, {4, 56, 80, 60}},
    {WP_SMALLFRAMELEFT, FS_ACTIVE, FS_INACTIVE, {0, 16, 4, 56}},
    {WP_SMALLFRAMERIGHT, FS_ACTIVE, FS_INACTIVE, {76, 16, 80, 56}},
    {WP_SMALLFRAMEBOTTOM, FS_ACTIVE, FS_INACTIVE, {4, 56, 80, 60}},
    {WP_MINBUTTON, MINBS_NORMAL, MINBS_DISABLED, {30, 6, 44, 20}},
    {WP_MAXBUTTON, MAXBS_NORMAL, MAXBS_DISABLED, {30, 6, 44, 20}},
    {WP_CLOSEBUTTON, CBS_NORMAL, CBS_DISABLED, {30, 6, 44, 20}},
    {WP_SMALLCLOSEBUTTON, CBS_NORMAL, CBS_DISABLED, {30, 6, 40, 17}},
    {WP_RESTOREBUTTON, RBS_NORMAL, RBS_DISABLED, {30, 6, 44, 20}},
    {WP_HELPBUTTON, HBS_NORMAL, HBS_DISABLED, {30, 6, 44, 20}},
};

// Caption buttons are drawn over their caption, as a form's frame has them.
void Ground(TMarkedDC& d, HTHEME window, int part) {
  // Relies on the caption buttons having higher part numbers than the captions and frames. For the
  // lower ones the surface keeps its plain marker.
  if (part >= WP_MINBUTTON) {
    // At 26 high, the caption lies beneath every button rectangle in the table, the lowest of
    // which ends at 20.
    const RECT caption{0, 0, d.Width, 26};
    DrawThemeBackground(window, d.DC, WP_CAPTION, CS_ACTIVE, &caption, nullptr);
  }
}

TEST_F(ThemeDraw, EveryWindowPartDrawsOnlyInsideItsRectangleAndTheClipRectangle) {
  TTheme window("WINDOW");
  for (const auto& c : kWindowParts)
    for (int state : {c.Normal, c.Other}) {
      SCOPED_TRACE(testing::Message() << "part " << c.Part << " state " << state);
      TMarkedDC ground;
      Ground(ground, window, c.Part);
      // The ground alone, kept for comparison. Changed would not do here, because it compares with
      // the marker and would count the caption as well.
      const std::vector<DWORD> before = ground.Pixels();

      TMarkedDC d;
      Ground(d, window, c.Part);
      ASSERT_EQ(DrawThemeBackground(window, d.DC, c.Part, state, &c.Rect, nullptr), S_OK);
      int drawn = 0;
      // Starts inside out, so the first differing pixel sets all four edges. Right and bottom are
      // exclusive, hence the x + 1 and y + 1 below.
      TRect box{d.Width, d.Height, 0, 0};
      for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x)
          if (d.At(x, y) != before[std::size_t(y) * d.Width + x]) {
            ++drawn;
            box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
          }
      // Needed beside the box check, because Inside accepts an empty box and a part that drew
      // nothing would pass.
      EXPECT_GT(drawn, 0);
      EXPECT_TRUE(Inside(box, c.Rect));

      // Half the part clipped away: nothing lands in that half, and the other half is as drawn.
      TMarkedDC clipped;
      Ground(clipped, window, c.Part);
      // Keeps the upper half: for the caption, (0 + 23) / 2 gives 11, so rows 0 to 10 may change
      // and row 11 onwards must stay as the ground.
      const RECT clip{c.Rect.Left, c.Rect.Top, c.Rect.Right, (c.Rect.Top + c.Rect.Bottom) / 2};
      ASSERT_EQ(DrawThemeBackground(window, clipped.DC, c.Part, state, &c.Rect, &clip), S_OK);
      for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x) {
          const std::size_t i = std::size_t(y) * d.Width + x;
          const bool inClip = PtInRect(clip, {x, y});
          // Inside the clip the pixels must equal the unclipped drawing, so a clip may only cut a
          // part and never squeeze its gradient or border into the smaller area.
          ASSERT_EQ(clipped.At(x, y), inClip ? d.At(x, y) : before[i]) << x << "," << y;
        }
    }
}

TEST_F(ThemeDraw, EveryPartOfEveryClassStaysInsideItsRectangleAndWritesAlphaZero) {
  const std::vector<TPartState> all = AllPartStates();
  // An empty or short list would let the loop pass without testing much.
  ASSERT_GT(all.size(), 150u);
  for (const auto& p : all) {
    SCOPED_TRACE(testing::Message() << p.Class << " part " << p.Part << " state " << p.State);
    TTheme theme(p.Class);
    TMarkedDC d;
    ASSERT_EQ(DrawThemeBackground(theme, d.DC, p.Part, p.State, &kPart, nullptr), S_OK);
    const TInk ink = d.Changed();
    EXPECT_TRUE(Inside(ink.Box, kPart));
    EXPECT_GT(ink.Count, 0);
    // Each pixel is either the untouched marker or has alpha 0. A blend that kept the ground's
    // alpha of 0xFF would fail here.
    for (int y = 0; y < d.Height; ++y)
      for (int x = 0; x < d.Width; ++x)
        ASSERT_TRUE(d.At(x, y) == kMarker || (d.At(x, y) >> 24) == 0) << x << "," << y;
  }
}

// What partially transparent parts look like depends on what lies beneath them; opaque parts
// cover their whole rectangle alike on any ground.
TEST_F(ThemeDraw, PartialTransparencyMatchesWhetherTheGroundShowsThrough) {
  for (const auto& p : AllPartStates()) {
    SCOPED_TRACE(testing::Message() << p.Class << " part " << p.Part << " state " << p.State);
    TTheme theme(p.Class);
    TMarkedDC dark, light;
    // Differs from the dark marker in every colour channel, so a pixel the part leaves alone
    // differs between the two surfaces.
    light.Fill(0xFFF0E0D0);
    DrawThemeBackground(theme, dark.DC, p.Part, p.State, &kPart, nullptr);
    DrawThemeBackground(theme, light.DC, p.Part, p.State, &kPart, nullptr);
    int differ = 0;
    // Only the part's rectangle is counted; outside it the two grounds differ everywhere.
    for (int y = kPart.Top; y < kPart.Bottom; ++y)
      for (int x = kPart.Left; x < kPart.Right; ++x) differ += dark.At(x, y) != light.At(x, y);
    // Checked in both directions: a part reported as opaque may not have a single differing pixel,
    // and one reported as partially transparent needs at least one.
    EXPECT_EQ(differ > 0, bool(IsThemeBackgroundPartiallyTransparent(theme, p.Part, p.State))) << differ;
  }
}

TEST_F(ThemeDraw, DisabledStatesLookDifferentFromNormal) {
  const struct { const char* Class; int Part, Normal, Disabled; } cases[] = {
      {"WINDOW", WP_CLOSEBUTTON, CBS_NORMAL, CBS_DISABLED},   {"WINDOW", WP_MINBUTTON, MINBS_NORMAL, MINBS_DISABLED},
      {"WINDOW", WP_MAXBUTTON, MAXBS_NORMAL, MAXBS_DISABLED}, {"WINDOW", WP_RESTOREBUTTON, RBS_NORMAL, RBS_DISABLED},
      {"WINDOW", WP_HELPBUTTON, HBS_NORMAL, HBS_DISABLED},    {"WINDOW", WP_CAPTION, CS_ACTIVE, CS_DISABLED},
      {"BUTTON", BP_PUSHBUTTON, PBS_NORMAL, PBS_DISABLED},    {"BUTTON", BP_CHECKBOX, CBS_CHECKEDNORMAL, CBS_CHECKEDDISABLED},
      {"BUTTON", BP_RADIOBUTTON, RBS_CHECKEDNORMAL, RBS_CHECKEDDISABLED},
      {"SCROLLBAR", SBP_ARROWBTN, ABS_UPNORMAL, ABS_UPDISABLED}, {"TAB", TABP_TABITEM, TIS_NORMAL, TIS_DISABLED},
      {"EDIT", EP_EDITTEXT, ETS_NORMAL, ETS_DISABLED},        {"COMBOBOX", CP_DROPDOWNBUTTON, CBXS_NORMAL, CBXS_DISABLED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Class << " part " << c.Part);
    TTheme theme(c.Class);
    TMarkedDC normal, disabled;
    ASSERT_EQ(DrawThemeBackground(theme, normal.DC, c.Part, c.Normal, &kPart, nullptr), S_OK);
    ASSERT_EQ(DrawThemeBackground(theme, disabled.DC, c.Part, c.Disabled, &kPart, nullptr), S_OK);
    // Both surfaces began with the same marker and rectangle, so a difference can come only from
    // the state.
    EXPECT_NE(normal.Pixels(), disabled.Pixels());
  }
}

// The same part drawn through a moved origin, a clip region, or straight at the device spot.
TEST_F(ThemeDraw, OriginsAndTheClipRegionApply) {
  TTheme button("BUTTON");
  TMarkedDC straight, moved, regioned;
  const RECT at{20, 14, 70, 40};
  DrawThemeBackground(button, straight.DC, BP_PUSHBUTTON, PBS_DEFAULTED, &at, nullptr);
  SetViewportOrgEx(moved.DC, 30, 10, nullptr);
  SetWindowOrgEx(moved.DC, 20, 6, nullptr);  // device = logical + (10, 4)
  // Shifted by (10, 4), this becomes {20, 14, 70, 40}, the same device spot as the rectangle
  // above, so the two pictures must match exactly.
  const RECT logical{10, 10, 60, 36};
  DrawThemeBackground(button, moved.DC, BP_PUSHBUTTON, PBS_DEFAULTED, &logical, nullptr);
  EXPECT_EQ(moved.Pixels(), straight.Pixels());

  // The ellipse ends at x = 60 while the part runs to 70, so the part has pixels on both sides of
  // the region's edge.
  const HRGN rgn = CreateEllipticRgn(10, 10, 60, 44);
  SelectClipRgn(regioned.DC, rgn);
  DrawThemeBackground(button, regioned.DC, BP_PUSHBUTTON, PBS_DEFAULTED, &at, nullptr);
  int drawn = 0;
  for (int y = 0; y < regioned.Height; ++y)
    for (int x = 0; x < regioned.Width; ++x) {
      const bool in = PtInRegion(rgn, x, y);
      ASSERT_EQ(regioned.At(x, y), in ? straight.At(x, y) : kMarker) << x << "," << y;
      // Counts ink inside the region, since a drawing that was clipped away completely could
      // otherwise go unnoticed.
      drawn += in && regioned.At(x, y) != kMarker;
    }
  EXPECT_GT(drawn, 0);
  // Selecting a clip region uses a copy, so the test still owns this one and has to delete it.
  DeleteObject(rgn);
}

TEST_F(ThemeDraw, BadArgumentsDrawNothing) {
  TTheme window("WINDOW");
  TMarkedDC d;
  // Left equals Right, so the width is zero.
  const RECT empty{30, 10, 30, 40};
  // Ends at (5, 5), before kPart begins at (12, 8), so the two do not overlap.
  const RECT away{0, 0, 5, 5};
  EXPECT_EQ(DrawThemeBackground(window, d.DC, 3, 1, &kPart, nullptr), E_INVALIDARG);  // no such part
  EXPECT_EQ(DrawThemeBackground(window, d.DC, WP_CAPTION, 9, &kPart, nullptr), E_INVALIDARG);
  EXPECT_EQ(DrawThemeBackground(window, d.DC, WP_CAPTION, 0, &kPart, nullptr), E_INVALIDARG);
  EXPECT_EQ(DrawThemeBackground(window, d.DC, WP_CAPTION, 1, nullptr, nullptr), E_POINTER);
  EXPECT_EQ(DrawThemeBackground(window, HDC(0x77777777u), WP_CAPTION, 1, &kPart, nullptr), E_HANDLE);
  // Having nothing to draw is a success, unlike the bad arguments above: an empty part or a clip
  // that misses it gives S_OK and leaves the surface alone.
  EXPECT_EQ(DrawThemeBackground(window, d.DC, WP_CAPTION, 1, &empty, nullptr), S_OK);
  EXPECT_EQ(DrawThemeBackground(window, d.DC, WP_CAPTION, 1, &kPart, &away), S_OK);
  // From -2^30 to 2^30 the width is 2^31, one more than a signed 32-bit integer can hold.
  const RECT huge{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};
  EXPECT_EQ(DrawThemeBackground(window, d.DC, WP_CAPTION, 1, &huge, &empty), S_OK);
  // One check covers all the calls above, as none of them may leave a mark.
  EXPECT_TRUE(d.Changed().Box.IsEmpty());
  // A part far larger than the surface is cut to it.
  EXPECT_EQ(DrawThemeBackground(window, d.DC, WP_FRAMELEFT, 1, &huge, nullptr), S_OK);
  EXPECT_EQ(d.Changed().Box, (TRect{0, 0, d.Width, d.Height}));
}

// Parts reaching past the surface are cut to it; the largest coordinates do not overflow.
TEST_F(ThemeDraw, HugeAndOffSurfaceRectanglesAreCutToTheSurface) {
  // The corner rectangle is 50 by 40, but only its lower right 30 by 25 pixels lie on the surface.
  // The widest one spans 2^32 - 1, which overflows a signed 32-bit width.
  const RECT corner{-20, -15, 30, 25}, huge{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30},
      widest{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  for (const auto& p : AllPartStates()) {
    SCOPED_TRACE(testing::Message() << p.Class << " part " << p.Part << " state " << p.State);
    TTheme theme(p.Class);
    TMarkedDC d;
    EXPECT_EQ(DrawThemeBackground(theme, d.DC, p.Part, p.State, &corner, nullptr), S_OK);
    EXPECT_TRUE(Inside(d.Changed().Box, {0, 0, 30, 25}));
    // Each oversized rectangle is tried both as the part and as the clip, since either one takes
    // part in the edge arithmetic.
    for (const RECT& r : {huge, widest}) {
      EXPECT_EQ(DrawThemeBackground(theme, d.DC, p.Part, p.State, &r, nullptr), S_OK);
      EXPECT_EQ(DrawThemeBackground(theme, d.DC, p.Part, p.State, &corner, &r), S_OK);
    }
  }
}

// Monochrome and palette surfaces take the nearest colours; every part draws there too.
TEST_F(ThemeDraw, MonochromeAndIndexedSurfacesTakeEveryPart) {
  const HDC mono = CreateCompatibleDC(HDC());
  const HBITMAP monoBitmap = CreateBitmap(80, 60, 1, 1, nullptr);
  const HGDIOBJ old = SelectObject(mono, monoBitmap);
  RGBQUAD grey[256];
  // Entry i is grey level i, so a stored index can be read directly as brightness.
  for (int i = 0; i < 256; ++i) grey[i] = {BYTE(i), BYTE(i), BYTE(i), 0};
  TDibDC indexed(80, 60, 8, true, grey, 256);
  for (const auto& p : AllPartStates()) {
    TTheme theme(p.Class);
    EXPECT_EQ(DrawThemeBackground(theme, mono, p.Part, p.State, &kPart, nullptr), S_OK);
    EXPECT_EQ(DrawThemeBackground(theme, indexed.DC, p.Part, p.State, &kPart, nullptr), S_OK);
  }
  // The caption band is dark enough to turn black on a monochrome surface, and grey levels
  // between black and white on the palette one.
  TTheme window("WINDOW");
  const RECT caption{0, 0, 80, 23};
  DrawThemeBackground(window, mono, WP_CAPTION, CS_ACTIVE, &caption, nullptr);
  DrawThemeBackground(window, indexed.DC, WP_CAPTION, CS_ACTIVE, &caption, nullptr);
  EXPECT_EQ(GetPixel(mono, 40, 12), 0u);
  // Rows are stored bottom-up here, so row 12 from the top is stored row 60 - 1 - 12 = 47; column
  // 40 is then 40 bytes into it at one byte per pixel.
  const BYTE level = indexed.Bits[std::size_t(60 - 1 - 12) * indexed.Stride + 40];
  EXPECT_GT(level, 0);
  EXPECT_LT(level, 255);
  // A bitmap must not be deleted while it is selected into a DC, so the old one goes back first.
  SelectObject(mono, old);
  DeleteObject(monoBitmap);
  DeleteDC(mono);
}

TEST_F(ThemeDraw, TheDCKeepsItsStateAcrossDrawing) {
  TTheme button("BUTTON");
  TMarkedDC d;
  SetTextColor(d.DC, 0x0000FF);
  SetBkMode(d.DC, OPAQUE);
  IntersectClipRect(d.DC, 0, 0, 50, 50);
  // Passes kPart as the clip too, which would show in the clip box if it were left behind on the
  // DC; the grayed text below does the same for text colour and background mode.
  DrawThemeBackground(button, d.DC, BP_CHECKBOX, CBS_CHECKEDHOT, &kPart, &kPart);
  DrawThemeText(button, d.DC, BP_CHECKBOX, CBS_CHECKEDDISABLED, "x", -1, 0, DTT_GRAYED, &kPart);
  EXPECT_EQ(GetTextColor(d.DC), 0x0000FFu);
  EXPECT_EQ(GetBkMode(d.DC), OPAQUE);
  RECT box;
  GetClipBox(d.DC, &box);
  // A leftover clip to kPart would give {12, 8, 50, 38} here.
  EXPECT_EQ(box, (RECT{0, 0, 50, 50}));
}

}  // namespace
