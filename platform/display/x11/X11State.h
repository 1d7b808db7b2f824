// Internal to the X11 backend: the connection, the X window kept per shown top-level window,
// and the routines that the backend's files share. The only header that includes Xlib.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/gdi/GdiInternal.h"
#include "platform/gdi/GdiRegion.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/UserTypes.h"

struct TWindow;
class TX11Selections;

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
  unsigned IconVersion = 0;  // of the window's icons last put on the X window
  XIC Ic = nullptr;
  HWND Focus;  // the focus inside this window when the X focus left it
  bool Override = false;  // outside the window manager (a popup that is never activated)
  bool Framed = false;    // reparented into a window manager's frame
  bool Iconic = false;    // asked to be iconified for WS_MINIMIZE
  bool Topmost = false;   // what the window manager was told of WS_EX_TOPMOST
  bool MapPending = false;     // shown, and mapped once its first paint is done
  std::int64_t ShownNs = 0;    // when it was shown (clock nanoseconds) ...
  std::uint64_t ShowCount = 0;  // ... and how many showings came before
  bool FirstPicture = false;   // its background holds the picture it was mapped with ...
  unsigned long MapSerial = 0;  // ... by the map request of this serial number
  std::deque<TRect> Requested;  // rectangles asked of the server, not yet confirmed
};

struct TX11Atoms {
  Atom WmProtocols, WmDeleteWindow, MotifHints, NetWmName, Utf8String, NetWmWindowType,
      TypeNormal, TypeUtility, TypeDialog, NetWmState, StateSkipTaskbar, StateAbove,
      NetWmMoveResize, NetWorkArea, NetActiveWindow, NetWmPid, NetWmIcon, TypePopupMenu;
};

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
  int PixelsPerInch = 96;
  XIM Im = nullptr;
  TX11Atoms Atoms{};
  std::map<HWND, TXWindow> Windows;
  HWND Applying;  // the window whose ConfigureNotify is being applied: no echo to the server
  HWND TopManaged;  // the managed window last on top of our z-order
  std::uint64_t Showings = 0;
  bool FollowingFocus = false;  // the window system follows a focus change of the server's
  TSurface Screen;
  // From calloc: the pages of a large screen stay untouched until a transfer reads them.
  struct TFree {
    void operator()(BYTE* p) const { std::free(p); }
  };
  std::unique_ptr<BYTE, TFree> ScreenBits;
  TScreenFetch ScreenFetch;
  std::unique_ptr<TX11Selections> Selections;  // the clipboard shared with other clients

  TXWindow* Find(HWND hwnd);
  HWND HandleOf(Window id) const;
};

namespace sk_x11 {

// Xlib errors are recorded rather than ending the program; these read and clear the record.
void InstallErrorHandler();
void RemoveErrorHandler();
int TakeLastError();

void InternAtoms(TX11State& s);
// What stays with an X window for its life: the close request, no decorations (our forms draw
// their own frames), the place the window system chose, and the program it belongs to (class,
// process and machine).
void ApplyLastingHints(TX11State& s, const TWindow& w, Window id);
// The program's part of those: WM_CLASS, _NET_WM_PID and WM_CLIENT_MACHINE.
void ApplyIdentity(TX11State& s, Window id);
// What may differ from one showing to the next: the owner it is kept above (a dialog), the
// kind and the states.
void ApplyShowHints(TX11State& s, const TWindow& w, TXWindow& xw);
// The X window of a top-level window that is being shown: made (a popup that is never
// activated outside the window manager), given its hints and title and shaped; it is mapped
// by SyncState once painted.
void ShowXWindow(TX11State& s, HWND hwnd);
void HideXWindow(TX11State& s, HWND hwnd);
void DestroyXWindow(TX11State& s, HWND hwnd);
// The window manager hears when a window it manages becomes or stops being topmost.
void UpdateTopmost(TX11State& s, HWND hwnd);
// A disabled window that the user reached (a click, the focus) hands over, through the window
// manager, to the window it waits for (a modal dialog). `time` is the event's server time.
void ActivateWaitedFor(TX11State& s, HWND disabled, unsigned long time);
void MoveXWindow(TX11State& s, HWND hwnd);
void UpdateTitle(TX11State& s, HWND hwnd, TXWindow& xw);
// The window's icon pictures as _NET_WM_ICON, when they changed since they were last put.
void UpdateIcons(TX11State& s, HWND hwnd, TXWindow& xw);
// What the window system changes without telling the backend, passed on at each presentation:
// the first paint of a shown window (it is mapped then, with the painted picture, or after a
// while when the paint never ends), the text (a caption repaints when it changes), the icons
// and the minimized state.
void SyncState(TX11State& s, HWND hwnd, TXWindow& xw);
void ApplyShape(TX11State& s, HWND hwnd, TXWindow& xw);
// Stacks the X windows in the window system's z-order: popups outside the window manager
// above everything, the windows it manages through it.
void Restack(TX11State& s);

// Image storage of the given size; the old one is freed first. Raises EOutOfResources.
void AllocateImage(TX11State& s, TXImage& image, int width, int height);
// Shared-memory image storage; false (and the server marked as not sharing) when it fails.
bool AllocateShared(TX11State& s, TXImage& image, int width, int height);
void FreeImage(TX11State& s, TXImage& image);
// Puts the dirty part of the window: pieces of layers in shared memory straight from there,
// the others through the window's image; into the window, or the drawable `to` (0: the window).
void Present(TX11State& s, HWND hwnd, TXWindow& xw, Drawable to = 0);
// Puts a part of the image as it is.
void PutRect(TX11State& s, TXWindow& xw, Drawable to, const TRect& rect);

void HandleEvent(TX11State& s, XEvent& e);
// The desktop's density in dots per inch (SHIMMER_DPI, Xft.dpi, the physical size, or 96).
int DesktopDensity(TX11State& s);
// The screen's surface; its pixels are read from the server (or composed from our own windows
// where the root cannot be read) only where a transfer reads them.
TSurface& ScreenSurface(TX11State& s);

}  // namespace sk_x11
