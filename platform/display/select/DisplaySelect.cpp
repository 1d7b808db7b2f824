// The backend chooser.
#include "platform/display/select/DisplaySelect.h"

#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/display/x11/X11Display.h"

// Splits start-up into a pure decision over two strings and a construction step that reads the
// environment, so the choice itself depends on nothing but its arguments.
TDisplayChoice ChooseDisplay(const char* ShimmerDisplay, const char* Display) {
  const String forced = ShimmerDisplay ? ShimmerDisplay : "";
  // An empty DISPLAY counts as unset, just like a null one.
  const bool hasDisplay = Display && *Display;
  if (forced == "headless") return dcHeadless;
  if (forced.empty()) return hasDisplay ? dcX11 : dcHeadless;
  if (forced != "x11")
    throw EInvalidOperation("SHIMMER_DISPLAY='" + forced + "' names no display backend (x11 or headless)");
  if (!hasDisplay) throw EInvalidOperation("SHIMMER_DISPLAY=x11 needs an X server, but DISPLAY is not set");
  return dcX11;
}

std::unique_ptr<TDisplayBackend> InstallDefaultDisplay() {
  if (ChooseDisplay(std::getenv("SHIMMER_DISPLAY"), std::getenv("DISPLAY")) == dcHeadless)
    return std::make_unique<THeadlessDisplay>();
  try {
    return std::make_unique<TX11Display>();
  } catch (const EInvalidOperation& e) {
    // Reached only when constructing the X11 backend fails; errors from the choice itself arise
    // before the try and pass without this hint.
    throw EInvalidOperation(e.Message() + " (SHIMMER_DISPLAY=headless runs without an X server)");
  }
}
