// Double clicks: a second press of the same button on the same window within the double-click
// time and box becomes WM_xBUTTONDBLCLK (client, CS_DBLCLKS classes) or WM_NCxBUTTONDBLCLK.
#include <cstdlib>

#include "platform/gdi/SysMetrics.h"
#include "platform/user/Input.h"
#include "platform/user/InputInternal.h"
#include "platform/user/WindowTable.h"

namespace {

struct TLastPress {
  bool Valid = false;
  UINT Msg = 0;
  HWND Window;
  TPoint At;
  DWORD Time = 0;
  bool NonClient = false;
};

TLastPress& Last() {
  static TLastPress last;
  return last;
}

UINT& DoubleClickTime() {
  static UINT ms = 500;
  return ms;
}

bool Close(TPoint a, TPoint b) {
  return std::abs(a.X - b.X) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(a.Y - b.Y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

}  // namespace

UINT GetDoubleClickTime() { return DoubleClickTime(); }

BOOL SetDoubleClickTime(UINT ms) {
  DoubleClickTime() = ms ? ms : 500;
  return TRUE;
}

namespace sk_user {

UINT ClickKind(HWND target, UINT msg, TPoint screen, DWORD time, bool nonClient) {
  TLastPress& last = Last();
  TWindow* w = FindWindowObject(target);
  bool wants = nonClient || (w && w->Class && (w->Class->Info.style & CS_DBLCLKS));
  bool second = last.Valid && last.Msg == msg && last.Window == target && last.NonClient == nonClient &&
                time - last.Time <= DoubleClickTime() && Close(last.At, screen);
  if (second && wants) {
    last.Valid = false;  // a third press starts afresh
    return msg + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
  }
  last = {true, msg, target, screen, time, nonClient};
  return msg;
}

}  // namespace sk_user
