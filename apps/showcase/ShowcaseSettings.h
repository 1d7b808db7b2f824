// The program's settings: the ordering page opened by "Order Now" and the web address and
// notice lines of the About box, with their defaults, read from an INI file when one exists.
#pragma once

#include "platform/base/Types.h"

struct TShowcaseSettings {
  String OrderUrl = "https://shimmerkit.example.org/order";
  String WebAddress = "https://shimmerkit.example.org";
  String Notice1 = "Animated transitions for desktop forms.";
  String Notice2 = "Copyright (c) the Shimmerkit developers.";
  String Notice3 = "All rights reserved.";
};

// The defaults, overridden by [Showcase] OrderUrl, WebAddress, Notice1..3 in the file named by
// SHIMMER_SHOWCASE_INI, or else $XDG_CONFIG_HOME (~/.config)/shimmerkit/showcase.ini.
const TShowcaseSettings& ShowcaseSettings();
