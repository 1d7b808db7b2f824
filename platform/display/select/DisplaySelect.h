// Choosing the display backend at start-up: SHIMMER_DISPLAY=headless|x11 names one; without it,
// X11 when DISPLAY is set and the headless screen when it is not.
#pragma once

#include <memory>

#include "platform/user/DisplayBackend.h"

enum TDisplayChoice { dcHeadless, dcX11 };

// The backend the two variables ask for (either may be null). Raises EInvalidOperation for a
// SHIMMER_DISPLAY that names no backend, and for x11 without a DISPLAY to connect to.
TDisplayChoice ChooseDisplay(const char* ShimmerDisplay, const char* Display);

// Makes and installs the backend the environment asks for; it stays installed while the result
// lives. Raises EInvalidOperation as ChooseDisplay does, and when the X server cannot be
// reached: a program never falls back to the headless screen unasked.
[[nodiscard]] std::unique_ptr<TDisplayBackend> InstallDefaultDisplay();
