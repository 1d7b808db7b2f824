// The visual-styles switch: off by default, and a program is themed only while a theme is
// active and its application properties let some part use it.
#include <gtest/gtest.h>

#include "platform/themes/Themes.h"

namespace {

TEST(Themes, ClassicLookByDefaultAndThemedOnlyWithActiveThemeAndAllowedParts) {
  EXPECT_FALSE(IsThemeActive());
  EXPECT_FALSE(IsAppThemed());
  SetThemeActive(TRUE);
  EXPECT_TRUE(IsAppThemed());
  SetThemeAppProperties(0);
  EXPECT_FALSE(IsAppThemed());
  EXPECT_TRUE(IsThemeActive());
  SetThemeAppProperties(STAP_ALLOW_CONTROLS);
  EXPECT_TRUE(IsAppThemed());
  SetThemeActive(FALSE);
  EXPECT_FALSE(IsAppThemed());
  SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS);
}

}  // namespace
