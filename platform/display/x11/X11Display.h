// The X11 display backend: each shown top-level window is an X window whose pixels are put
// from the composed window surfaces (shared memory where the server allows it).
#pragma once

#include <memory>

#include "platform/user/DisplayBackend.h"

struct TX11State;

class TX11Display final : public TDisplayBackend, public TEventSource {
 public:
  // Connects to the named display (null: $DISPLAY) and installs itself as the display
  // backend; raises EInvalidOperation when the connection cannot be made or the screen is not
  // a 24/32-bit TrueColor screen. The destructor removes the backend and closes the connection.
  explicit TX11Display(const char* displayName = nullptr);
  ~TX11Display() override;
  TX11Display(const TX11Display&) = delete;
  TX11Display& operator=(const TX11Display&) = delete;

  // Puts every pending change on the screen and waits until the server has done it.
  void Flush();
  // The X window of a shown top-level window (an X window id), 0 when it has none.
  unsigned long XWindowOf(HWND hwnd) const;
  bool UsesSharedMemory() const;

  // TDisplayBackend
  void Init() override;
  void Shutdown() override;
  void WindowChanged(HWND topLevel, TWindowChange change) override;
  void SurfaceChanged(HWND topLevel, const TRect& rect) override;
  void Present() override;
  std::unique_ptr<TPixelStore> NewPixelStore(int width, int height) override;
  TSize ScreenSize() const override;
  int PixelsPerInch() const override;
  TSurface* Screen() override;
  TEventSource* Events() override { return this; }
  bool BeginMoveResize(HWND topLevel, int hitTest) override;
  // TEventSource
  void Pump() override;
  bool Wait(std::int64_t timeoutNs) override;
  int Descriptor() const override;

 private:
  std::unique_ptr<TX11State> F;
};
