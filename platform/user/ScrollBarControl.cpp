// The "ScrollBar" window class: a scroll-bar control (SB_CTL) over its whole client area,
// horizontal or, with SBS_VERT, vertical, that sends its requests to its parent.
#include "platform/gdi/Gdi.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/NcInternal.h"
#include "platform/user/Painting.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/WindowSurfaces.h"

namespace sk_user {
namespace {

// Paints the bar into a DC whose origin is the control's client corner.
void PaintInto(HWND hwnd, HDC dc) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return;
  TRect client = ClientInWindow(*w);
  int saved = SaveDC(dc);
  OffsetViewportOrgEx(dc, -client.Left, -client.Top, nullptr);
  PaintScrollBar(dc, *w, SB_CTL);
  RestoreDC(dc, saved);
}

LRESULT ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      if (wParam) {
        PaintInto(hwnd, HDC(static_cast<std::uint32_t>(wParam)));
        return 0;
      }
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (dc) PaintInto(hwnd, dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintInto(hwnd, HDC(static_cast<std::uint32_t>(wParam)));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the bar covers its whole area
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      POINT p = {short(LOWORD(lParam)), short(HIWORD(lParam))};
      ClientToScreen(hwnd, &p);
      TrackScrollBar(hwnd, SB_CTL, p);
      return 0;
    }
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void RegisterScrollBarClass() {
  // Registering looks the name up again; once is enough.
  static bool registering = false;
  if (registering) return;
  registering = true;
  WNDCLASSEX wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &ScrollBarProc;
  wc.lpszClassName = "ScrollBar";
  RegisterWindowClass(wc);
}

}  // namespace sk_user
