// The metrics users see at their size (scroll bars, captions, frames, check boxes, the caption
// font) grow with the screen's density; lines stay one pixel; 96 keeps the classic values.
#include <gtest/gtest.h>

#include "platform/gdi/SysMetrics.h"

namespace {

struct TDensityGuard {
  explicit TDensityGuard(int ppi) { SetScreenPixelsPerInch(ppi); }
  ~TDensityGuard() { SetScreenPixelsPerInch(96); }
};

TEST(DensityMetrics, SizesGrowAndLinesStay) {
  struct TCase {
    int Index, At96, At144, At192;
  };
  const TCase cases[] = {
      {SM_CXVSCROLL, 16, 24, 32},  {SM_CYHSCROLL, 16, 24, 32},  {SM_CYCAPTION, 19, 28, 37},
      {SM_CXSIZE, 18, 27, 36},     {SM_CYSMCAPTION, 16, 23, 31}, {SM_CXFRAME, 4, 6, 8},
      {SM_CXDLGFRAME, 3, 4, 6},    {SM_CXMENUCHECK, 13, 19, 26}, {SM_CXSMICON, 16, 24, 32},
      {SM_CXMINTRACK, 112, 168, 224}, {SM_CXDRAG, 4, 6, 8},
      {SM_CXBORDER, 1, 1, 1},      {SM_CXEDGE, 2, 2, 2},        {SM_CXFOCUSBORDER, 1, 1, 1},
  };
  for (int ppi : {96, 144, 192}) {
    TDensityGuard density(ppi);
    for (const TCase& c : cases)
      EXPECT_EQ(GetSystemMetrics(c.Index), ppi == 96 ? c.At96 : ppi == 144 ? c.At144 : c.At192)
          << "metric " << c.Index << " at " << ppi;
    NONCLIENTMETRICS m;
    m.cbSize = sizeof(m);
    ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &m, 0));
    EXPECT_EQ(m.lfCaptionFont.lfHeight, -11 * ppi / 96);
    EXPECT_EQ(m.iScrollWidth, 16 * ppi / 96);
    EXPECT_EQ(m.iCaptionHeight, 18 * ppi / 96);
  }
}

TEST(DensityMetrics, OutOfRangeDensitiesAreTakenAs96) {
  for (int ppi : {0, 47, 481, -96}) {
    TDensityGuard density(ppi);
    EXPECT_EQ(ScreenPixelsPerInch(), 96) << ppi;
  }
}

}  // namespace
