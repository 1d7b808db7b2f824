// Choosing the display backend at start-up: X11 when DISPLAY is set and the connection opens,
// the headless screen otherwise; SHIMMER_DISPLAY=headless|x11 forces one.
#pragma once

#include <memory>

#include "platform/user/DisplayBackend.h"

// Makes and installs the backend; it stays installed while the result lives. Raises
// EInvalidOperation when SHIMMER_DISPLAY asks for x11 and the connection fails, or names an
// unknown backend.
std::unique_ptr<TDisplayBackend> InstallDefaultDisplay();
