// The program's settings: the ordering page opened by "Order Now" and the web address and
// notice lines of the About box, with their defaults, read from an INI file when one exists.
#pragma once

#include <ostream>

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
// Read once, on first use; faults are reported on the error output.
const TShowcaseSettings& ShowcaseSettings();
// The defaults overridden by File's values. A missing file leaves the defaults; one that
// cannot be read or has a malformed line leaves them too, with a line on Errors that says why.
TShowcaseSettings ReadShowcaseSettings(const String& File, std::ostream& Errors);
