// The interface through which the window system reaches a display backend (headless, X11):
// the backend implements it and installs itself; the window system never links a backend.
#pragma once

#include "platform/base/Types.h"
#include "platform/user/EventSource.h"

struct TSurface;
class TClockSource;

// What happened to a top-level window, as the backend is told.
enum TWindowChange {
  wcCreated,
  wcDestroyed,
  wcMoved,    // position or size
  wcShown,
  wcHidden,
  wcZOrder,
  wcRegion,   // SetWindowRgn
};

class TDisplayBackend {
 public:
  virtual ~TDisplayBackend() = default;
  // Called by InstallDisplayBackend on the way in and out.
  virtual void Init() {}
  virtual void Shutdown() {}
  virtual void WindowChanged(HWND topLevel, TWindowChange change) = 0;
  // Pixels of a top-level window (its own surface or a child's) changed inside rect, in the
  // top-level window's coordinates; the backend presents them when it likes.
  virtual void SurfaceChanged(HWND topLevel, const TRect& rect) = 0;
  // Puts what changed since the last call on the screen; the message queue calls it at every
  // look, after the window system has passed on what drawing changed.
  virtual void Present() {}
  virtual TSize ScreenSize() const = 0;
  // The composed screen as it is shown now (32-bit, top-down); what GetDC(0) reads.
  virtual TSurface* Screen() = 0;
  // The backend's events for the message loop, and its clock (null: the kernel's clock).
  virtual TEventSource* Events() = 0;
  virtual TClockSource* ClockSource() { return nullptr; }
  // Hands a drag of the caption (hitTest 2, HTCAPTION) or a border (10..17, HTLEFT to
  // HTBOTTOMRIGHT) that the left button started to the window manager; false when the backend
  // has none and the window system must move the window itself.
  virtual bool BeginMoveResize(HWND, int /*hitTest*/) { return false; }
};

// Installs the backend (not owned): shuts the previous one down, announces the screen size,
// installs its event source and clock. Null removes the backend; screen DCs still open are
// deleted then.
void InstallDisplayBackend(TDisplayBackend* backend);
TDisplayBackend* DisplayBackend();
