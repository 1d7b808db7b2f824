// The visual-styles switch: whether a theme is active (off by default: the classic look) and
// which parts of a program may use it (the application properties).
#pragma once

#include "platform/base/Types.h"

// Application properties: styles allowed for non-client areas and for controls.
constexpr DWORD STAP_ALLOW_NONCLIENT = 0x1, STAP_ALLOW_CONTROLS = 0x2,
                STAP_ALLOW_WEBCONTENT = 0x4;

// The theme-active query of the visual-styles library.
BOOL IsThemeActive();
// Turns themes on or off for the whole session (the user's choice of look).
void SetThemeActive(BOOL active);
// A theme is active and this program lets at least one of its parts use it.
BOOL IsAppThemed();
DWORD GetThemeAppProperties();
void SetThemeAppProperties(DWORD flags);
