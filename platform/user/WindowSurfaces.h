// Internal to the window system and the display layer: what painting keeps per window (its
// retained 32-bit surface of the outer size, update region, window region, open DCs).
#pragma once

#include <vector>

#include "platform/gdi/GdiDrawObjects.h"
#include "platform/gdi/GdiInternal.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/WindowTable.h"

struct TWindowPaint : TWindowSurface, TSurfaceWatcher {
  explicit TWindowPaint(HWND window) : Window(window) {}
  ~TWindowPaint() override;
  // Drawing on Pixels: the rectangle waits in Damage for the next presentation.
  void Drawn(const TRect& rect) override;

  HWND Window;
  TSurface Pixels;            // outer size; window coordinates
  TGdiRegion Damage;          // drawn since the backend was last told; window coordinates
  std::vector<BYTE> Storage;  // owns Pixels.Bits
  TGdiRegion Update;          // window coordinates
  bool Erase = false;         // WM_ERASEBKGND due at the next BeginPaint
  bool Frame = false;         // WM_NCPAINT due at the next BeginPaint
  bool Internal = false;      // RDW_INTERNALPAINT: a WM_PAINT even without an update region
  HRGN WindowRgn;             // SetWindowRgn's region, owned; window coordinates
  struct TOpenDC {
    HDC Dc;
    bool Whole;  // a window DC (origin at the outer corner) rather than a client DC
  };
  std::vector<TOpenDC> DCs;   // DCs on Pixels, deleted with the window

  bool NeedsPaint() const { return Internal || !Update.IsEmpty(); }
};

namespace sk_user {

// The window's paint state, its surface made or resized to the outer size first.
TWindowPaint& PaintOf(TWindow& w);
// The client rectangle in window coordinates.
TRect ClientInWindow(const TWindow& w);
// The window region's rectangles (window coordinates), or null when the window has none.
const TGdiRegion* WindowRegionOf(const TWindow& w);
// The top-level window that holds w, and w's outer rectangle in that window's coordinates.
TWindow& TopLevelOf(TWindow& w, TPoint* offset = nullptr);
// Tells the backend that pixels of w inside rect (w's window coordinates) changed.
void SurfaceChanged(TWindow& w, const TRect& rect);
// Passes what drawing changed on every window to the backend and lets it present: called by
// the message queue at every look, so each dispatched message that drew reaches the screen.
void PresentChanges();
void NotifyBackend(HWND hwnd, TWindowChange change);
// A child window covers or uncovers rect (its parent's client coordinates).
void ChildAreaChanged(TWindow& child, const TRect& rect);

// Marks the whole window (frame included) for painting with an erase; with children, its
// descendants too.
void InvalidateWhole(TWindow& w, bool children);
// Clears the update region and the internal-paint mark.
void ValidateAll(TWindowPaint& p);
// Focus and capture let go of a window that is going away.
void ForgetWindowInput(HWND hwnd);

// Hooks of SetWindowPos, window creation and destruction, and the queue.
void WindowPosChanged(HWND hwnd, const TRect& oldRect, bool wasShown, bool zChanged, UINT flags);
void WindowCreated(HWND hwnd);
void ForgetWindowDisplay(HWND hwnd);
// Makes the WM_PAINT of the first window (parents before children, z-order) that needs
// painting, is visible and passes the filter.
bool TakePaintMessage(MSG& msg, HWND filter, UINT filterMin, UINT filterMax);
// The default window procedure's part for WM_PAINT, WM_ERASEBKGND, WM_PRINT, WM_PRINTCLIENT
// (WM_NCPAINT belongs to the non-client part).
LRESULT DefPaintProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Closes every DC on the screen (the backend is going away).
void CloseScreenDCs();

}  // namespace sk_user
