// The interface through which the window system reaches a display backend (headless, X11):
// the backend implements it and installs itself; the window system never links a backend.
#pragma once

#include <memory>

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

// Pixel memory of a window surface handed out by the backend, for example memory that its
// display server reads directly, so that presenting copies nothing on our side.
class TPixelStore {
 public:
  virtual ~TPixelStore() = default;
  virtual BYTE* Bits() = 0;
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
  // The screen's density in dots per inch, announced with the size.
  virtual int PixelsPerInch() const { return 96; }
  // Zeroed memory for a window surface of width x height 32-bit pixels, rows of width * 4
  // bytes; null leaves the window system to use ordinary memory.
  virtual std::unique_ptr<TPixelStore> NewPixelStore(int width, int height) {
    (void)width;
    (void)height;
    return nullptr;
  }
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
