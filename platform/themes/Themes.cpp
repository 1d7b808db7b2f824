// The visual-styles switch and the application properties, process-wide.
#include "platform/themes/Themes.h"

namespace {
// Keeps the theme switch and the application flags as two independent settings that only
// IsAppThemed combines; STAP_ALLOW_WEBCONTENT alone does not make a program themed.
bool themeActive = false;
DWORD appProperties = STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS;
}  // namespace

BOOL IsThemeActive() { return themeActive; }
void SetThemeActive(BOOL active) { themeActive = active; }
BOOL IsAppThemed() { return themeActive && (appProperties & (STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS)) != 0; }
DWORD GetThemeAppProperties() { return appProperties; }
void SetThemeAppProperties(DWORD flags) { appProperties = flags; }
