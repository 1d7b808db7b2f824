// Display tests' windows paint their client area in the colour kept in their user data, so a
// test can tell from the screen's pixels which window shows where.
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/user/Painting.h"
#include "platform/user/Windows.h"

inline void PaintClientInUserDataColour(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  HBRUSH brush = CreateSolidBrush(COLORREF(GetWindowLongPtr(hwnd, GWLP_USERDATA)));
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  EndPaint(hwnd, &ps);
}
