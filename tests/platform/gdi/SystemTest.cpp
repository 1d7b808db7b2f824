// System colours, metrics and non-client metrics of the classic look.
#include <gtest/gtest.h>

#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"

TEST(SysColors, ClassicPaletteAndAliases) {
  // Values are COLORREFs with red in the low byte: 0xC8D0D4 is red 0xD4, green 0xD0, blue 0xC8.
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0xC8D0D4u);
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), 0xFFFFFFu);
  EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), 0u);
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), 0x808080u);
  EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), 0x404040u);
  EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), 0x6A240Au);
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), 0xE1FFFFu);
  EXPECT_EQ(GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_BTNHIGHLIGHT));
  // An index out of range gives 0, the same value as black window text, so the result alone cannot
  // show an error.
  EXPECT_EQ(GetSysColor(-1), 0u);
  EXPECT_EQ(GetSysColor(COLOR_MAX_INDEX + 1), 0u);
}

TEST(SysColors, SetAndReset) {
  const int indices[] = {COLOR_BTNFACE, 99};
  const COLORREF colors[] = {0xFF123456, 0x111111};
  // Index 99 names no system colour, yet the call succeeds and sets the other entry.
  EXPECT_TRUE(SetSysColors(2, indices, colors));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0x123456u);  // no high byte survives
  EXPECT_FALSE(SetSysColors(1, nullptr, colors));
  // The colours are shared by the whole process, so without this reset a later test of the classic
  // palette would see 0x123456.
  ResetSysColors();
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0xC8D0D4u);
}

TEST(SysMetrics, ClassicValues) {
  const std::pair<int, int> table[] = {
      {SM_CXSIZE, 18},     {SM_CYSIZE, 18},    {SM_CYCAPTION, 19}, {SM_CXSMSIZE, 12},
      {SM_CYSMSIZE, 15},   {SM_CYSMCAPTION, 16}, {SM_CXVSCROLL, 16}, {SM_CYHSCROLL, 16},
      {SM_CXHSCROLL, 16},  {SM_CYVSCROLL, 16}, {SM_CXHTHUMB, 16},  {SM_CXEDGE, 2},
      {SM_CYEDGE, 2},      {SM_CXBORDER, 1},   {SM_CXFRAME, 4},    {SM_CXSIZEFRAME, 4},
      {SM_CXDLGFRAME, 3},  {SM_CXFIXEDFRAME, 3}, {SM_CYMENU, 19},  {SM_CXICON, 32},
      {SM_CXSMICON, 16},   {SM_CXCURSOR, 32},  {12345, 0},
  };
  for (auto [index, value] : table) EXPECT_EQ(GetSystemMetrics(index), value) << "index " << index;
}

TEST(SysMetrics, ScreenAndWorkAreaFollowTheSetters) {
  SetScreenSize(1024, 768);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  TRect work;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
  // Setting the screen size alone makes the work area the full screen; the setter below then cuts
  // 30 rows off the bottom.
  EXPECT_EQ(work, Rect(0, 0, 1024, 768));
  SetWorkArea(Rect(0, 0, 1024, 738));
  ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(work, Rect(0, 0, 1024, 738));
  // Both settings outlive this test, so it hands on an empty work area and a 1280 x 800 screen
  // instead of its own values.
  SetWorkArea(TRect{});
  SetScreenSize(1280, 800);
}

TEST(SysMetrics, NonClientMetrics) {
  NONCLIENTMETRICS m;
  // cbSize tells the callee how much it may write: 504 includes iPaddedBorderWidth, 500 ends
  // before that field.
  m.cbSize = 504;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
  EXPECT_EQ(m.iCaptionHeight, GetSystemMetrics(SM_CYCAPTION) - 1);
  EXPECT_EQ(m.iScrollWidth, GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(m.iSmCaptionWidth, GetSystemMetrics(SM_CXSMSIZE));
  EXPECT_EQ(m.lfCaptionFont.lfWeight, FW_BOLD);
  EXPECT_EQ(m.lfCaptionFont.lfHeight, -11);
  EXPECT_STREQ(m.lfMessageFont.lfFaceName, "Tahoma");

  NONCLIENTMETRICS legacy;
  legacy.cbSize = 500;
  legacy.iPaddedBorderWidth = 77;  // beyond the legacy size: must stay untouched
  // The second argument is 0 here, so cbSize alone selects the layout.
  ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &legacy, 0));
  EXPECT_EQ(legacy.iPaddedBorderWidth, 77);
  EXPECT_EQ(legacy.iBorderWidth, 1);

  NONCLIENTMETRICS bad;
  bad.cbSize = 12;
  EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &bad, 0));
  EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, nullptr, 0));
}
