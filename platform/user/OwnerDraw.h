// Owner drawing: the record that WM_DRAWITEM carries (lParam) to the window that paints a
// control's item itself, and its type, action and state flags.
#pragma once

#include "platform/user/Windows.h"

constexpr UINT ODT_MENU = 1, ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4, ODT_STATIC = 5;
constexpr UINT ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4;
constexpr UINT ODS_SELECTED = 0x1, ODS_GRAYED = 0x2, ODS_DISABLED = 0x4, ODS_CHECKED = 0x8, ODS_FOCUS = 0x10,
               ODS_DEFAULT = 0x20;

struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;  // ODS_* flags
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  ULONG_PTR itemData = 0;
};
