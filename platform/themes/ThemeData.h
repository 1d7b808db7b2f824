// Theme data: opening and closing the theme of a class for a window, and the per-window
// choice of theme (GetWindowTheme/SetWindowTheme).
#pragma once

#include "platform/themes/ThemeTypes.h"

// classList holds class names separated by semicolons ("BUTTON;WINDOW"), compared without
// regard to case; the first class of WINDOW, BUTTON, SCROLLBAR, TAB, EDIT, LISTBOX, COMBOBOX or
// GLOBALS in the list is opened. Null when themes are off (IsThemeActive), when the program's
// application properties leave that class out (WINDOW needs STAP_ALLOW_NONCLIENT, the control
// classes STAP_ALLOW_CONTROLS, GLOBALS either), when the window's theming was turned off with
// SetWindowTheme, or when no class of the list is known. Every call
// gives a new handle; it stays usable until CloseThemeData, also across a theme switch.
HTHEME OpenThemeData(HWND window, const char* classList);
HTHEME OpenThemeData(HWND window, const wchar_t* classList);
// S_OK, or E_HANDLE for a null, closed or unknown handle.
HRESULT CloseThemeData(HTHEME theme);

// The theme last opened for the window and not yet closed, or null.
HTHEME GetWindowTheme(HWND window);
// subAppName and subIdList both " " (one space) turn theming off for the window; a non-empty
// subIdList makes it the class list that OpenThemeData uses for the window instead of the
// caller's; both null or empty restore the default. The window layer sends WM_THEMECHANGED.
HRESULT SetWindowTheme(HWND window, const char* subAppName, const char* subIdList);
HRESULT SetWindowTheme(HWND window, const wchar_t* subAppName, const wchar_t* subIdList);
