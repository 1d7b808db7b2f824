// The installed display backend.
#include "platform/user/DisplayBackend.h"

#include "platform/gdi/SysMetrics.h"
#include "platform/kernel/Clock.h"
#include "platform/user/WindowSurfaces.h"

namespace {

TDisplayBackend*& Installed() {
  static TDisplayBackend* backend = nullptr;
  return backend;
}

}  // namespace

void InstallDisplayBackend(TDisplayBackend* backend) {
  TDisplayBackend*& current = Installed();
  // Installing the same backend again does nothing, so Init never runs twice in a row on it.
  if (current == backend) return;
  if (current) {
    // Screen DCs and backend-provided pixel memory are let go before Shutdown, while the old
    // backend is still installed.
    sk_user::CloseScreenDCs();
    sk_user::ReleasePixelStores();
    SetEventSource(nullptr);
    // A clock that did not come from this backend is left alone.
    if (current->ClockSource()) SetClockSource(nullptr);
    current->Shutdown();
  }
  // Set before Init, so DisplayBackend() already returns the new backend there.
  current = backend;
  if (!backend) {
    SetScreenPixelsPerInch(96);  // what a screen without a display says
    return;
  }
  backend->Init();
  TSize size = backend->ScreenSize();
  SetScreenSize(size.cx, size.cy);
  SetScreenPixelsPerInch(backend->PixelsPerInch());
  SetEventSource(backend->Events());
  if (backend->ClockSource()) SetClockSource(backend->ClockSource());
}

TDisplayBackend* DisplayBackend() { return Installed(); }
