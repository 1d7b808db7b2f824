// The theme classes and the lookup from a theme handle to its class. Internal to the themes.
#pragma once

#include <optional>

#include "platform/themes/ThemeTypes.h"

enum class TThemeClass { Window, Button, ScrollBar, Tab, Edit, ListBox, ComboBox, Globals };

// The class of a live theme handle; nothing for a null, closed or unknown handle.
std::optional<TThemeClass> ThemeClassOf(HTHEME theme);
