// Internal to the X11 backend: the connection, the X window kept per shown top-level window,
// and the routines that the backend's files share. The only header that includes Xlib.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/gdi/GdiInternal.h"
#include "platform/gdi/GdiRegion.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/UserTypes.h"

// The client-side image of one X window: the composed pixels of the window's outer size.
struct TXImage {
  XImage* Image = nullptr;
  XShmSegmentInfo Shm{};
  bool Shared = false;
  TSurface Pixels;  // over Image's data, 32-bit top-down
};

struct TX11State;

// A window surface in memory shared with the server: presenting puts it without a copy.
struct TX11PixelStore final : TPixelStore {
  explicit TX11PixelStore(TX11State& state) : State(state) {}
  ~TX11PixelStore() override;
  BYTE* Bits() override { return Image.Pixels.Bits; }
  TX11State& State;
  TXImage Image;
};

struct TXWindow {
  Window Id = 0;
  TXImage Image;
  TGdiRegion Dirty;  // window coordinates, still to be put
  String Title;
  XIC Ic = nullptr;
  HWND Focus;  // the focus inside this window when the X focus left it
  bool Override = false;  // outside the window manager (a topmost popup)
  bool Framed = false;
  bool Iconic = false;  // asked to be iconified for WS_MINIMIZE  // reparented into a window manager's frame
  std::deque<TRect> Requested;  // rectangles asked of the server, not yet confirmed
};

struct TX11Atoms {
  Atom WmProtocols, WmDeleteWindow, MotifHints, NetWmName, Utf8String, NetWmWindowType,
      TypeNormal, TypeUtility, NetWmState, StateSkipTaskbar, StateAbove, NetWmMoveResize,
      NetWorkArea;
};

struct TX11State;

// Fetches the screen's pixels from the server where a transfer is about to read them.
struct TScreenFetch final : TSurfaceWatcher {
  void Reading(const TRect& rect) override;
  TX11State* State = nullptr;
};

struct TX11State {
  Display* Dpy = nullptr;
  int ScreenNo = 0;
  Window Root = 0;
  Visual* Vis = nullptr;
  int Depth = 0;
  bool ShmAvailable = false;
  bool ShapeAvailable = false;
  XIM Im = nullptr;
  TX11Atoms Atoms{};
  std::map<HWND, TXWindow> Windows;
  HWND Applying;  // the window whose ConfigureNotify is being applied: no echo to the server
  TSurface Screen;
  // From calloc: the pages of a large screen stay untouched until a transfer reads them.
  struct TFree {
    void operator()(BYTE* p) const { std::free(p); }
  };
  std::unique_ptr<BYTE, TFree> ScreenBits;
  TScreenFetch ScreenFetch;

  TXWindow* Find(HWND hwnd);
  HWND HandleOf(Window id) const;
};

namespace sk_x11 {

// Xlib errors are recorded rather than ending the program; these read and clear the record.
void InstallErrorHandler();
void RemoveErrorHandler();
int TakeLastError();

void InternAtoms(TX11State& s);
// The X window of a top-level window: made, given its hints and title, shaped and mapped.
void ShowXWindow(TX11State& s, HWND hwnd);
void DestroyXWindow(TX11State& s, HWND hwnd);
// A window that became or stopped being a topmost popup moves out of or back under the
// window manager.
void UpdateOverride(TX11State& s, HWND hwnd);
void MoveXWindow(TX11State& s, HWND hwnd);
void UpdateTitle(TX11State& s, HWND hwnd, TXWindow& xw);
// What the window system changes without telling the backend: the text (a caption repaints
// when it changes) and the minimized state, passed on at each presentation.
void SyncState(TX11State& s, HWND hwnd, TXWindow& xw);
void ApplyShape(TX11State& s, HWND hwnd, TXWindow& xw);
// Stacks the X windows in the window system's z-order.
void Restack(TX11State& s);

// Image storage of the given size; the old one is freed first. Raises EOutOfResources.
void AllocateImage(TX11State& s, TXImage& image, int width, int height);
// Shared-memory image storage; false (and the server marked as not sharing) when it fails.
bool AllocateShared(TX11State& s, TXImage& image, int width, int height);
void FreeImage(TX11State& s, TXImage& image);
// Puts the dirty part of the window: pieces of layers in shared memory straight from there,
// the others through the window's image.
void Present(TX11State& s, HWND hwnd, TXWindow& xw);
// Puts a part of the image as it is (an exposure).
void PutRect(TX11State& s, TXWindow& xw, const TRect& rect);

void HandleEvent(TX11State& s, XEvent& e);
// The screen's surface; its pixels are read from the server (or composed from our own windows
// where the root cannot be read) only where a transfer reads them.
TSurface& ScreenSurface(TX11State& s);

}  // namespace sk_x11
