// The backend chooser.
#include "platform/display/select/DisplaySelect.h"

#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/display/x11/X11Display.h"

std::unique_ptr<TDisplayBackend> InstallDefaultDisplay() {
  const char* forced = std::getenv("SHIMMER_DISPLAY");
  String choice = forced ? forced : "";
  if (choice == "x11") return std::make_unique<TX11Display>();
  if (choice == "headless") return std::make_unique<THeadlessDisplay>();
  if (!choice.empty())
    throw EInvalidOperation("Unknown display backend '" + choice + "' in SHIMMER_DISPLAY");
  const char* display = std::getenv("DISPLAY");
  if (display && *display) {
    try {
      return std::make_unique<TX11Display>();
    } catch (const EInvalidOperation&) {
      // No usable X server there: the program still runs, on the virtual screen.
    }
  }
  return std::make_unique<THeadlessDisplay>();
}
