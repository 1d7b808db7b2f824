// Handle and procedure types of the window system: menus (also a child window's identifier),
// icons and cursors (placeholders until there is a screen), window and timer procedures.
#pragma once

#include "platform/base/Types.h"
#include "platform/gdi/GdiTypes.h"

struct THandleTagMenu { static constexpr bool IsGdiObject = false; };
struct THandleTagIcon { static constexpr bool IsGdiObject = false; };
using HMENU = THandle<THandleTagMenu>;
using HICON = THandle<THandleTagIcon>;
using HCURSOR = HICON;
using ATOM = WORD;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
