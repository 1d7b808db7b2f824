// Internal to the window system (for its own files and the later painting and display layers):
// the window object and the generation-checked handle table that owns every window.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/user/NonClientState.h"
#include "platform/user/WindowIcons.h"
#include "platform/user/Windows.h"

// Whatever the painting layer keeps per window (its retained surface); owned by the window.
class TWindowSurface {
 public:
  virtual ~TWindowSurface() = default;
};

struct TWindowClass {
  WNDCLASSEX Info;
  String Name;
  ATOM Atom = 0;
  int WindowCount = 0;
};

using TWindowMethod = std::function<void(TMessage&)>;

struct TWindow {
  HWND Handle;
  TWindowClass* Class = nullptr;
  WNDPROC Proc = nullptr;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  HWND Parent;  // 0 for top-level windows
  HWND Owner;   // top-level windows only
  std::vector<HWND> Children;  // z-order, topmost first
  TRect Rect;        // outer rectangle in the parent's client coordinates (screen if top-level)
  TRect ClientRect;  // client rectangle in the same coordinates
  TRect NormalRect;  // the outer rectangle to restore a minimized or maximized window to
  String Text;
  HINSTANCE Instance;
  LONG_PTR Id = 0;
  LONG_PTR UserData = 0;
  std::vector<BYTE> Extra;
  std::map<String, HANDLE> Props;
  DWORD ThreadId = 0;
  bool Destroying = false;
  TNonClientState NonClient;
  TWindowIcons Icons;
  // Utility windows: the method that their procedure calls. Shared so that a method that
  // destroys its own window is not freed while it runs.
  std::shared_ptr<TWindowMethod> Method;
  std::unique_ptr<TWindowSurface> Surface;
};

namespace sk_user {

// The window of a handle, or null (last error ERROR_INVALID_WINDOW_HANDLE) when the handle is
// 0, stale or was never issued. Never keep the pointer across a call into a window procedure:
// the procedure may destroy the window.
TWindow* FindWindowObject(HWND hwnd);
// Creates a window object with a fresh handle; null when the table is full.
TWindow* NewWindowObject();
// Frees the window object and retires its handle.
void FreeWindowObject(HWND hwnd);
// The top-level windows, z-order, topmost first.
std::vector<HWND>& TopLevelWindows();
// The sibling list that holds the window: its parent's children or the top-level list.
std::vector<HWND>& SiblingsOf(TWindow& w);
// Puts the window into its sibling list (taking it out first when it is there) at the place
// that SetWindowPos's insertAfter names; top-level WS_EX_TOPMOST windows stay above the rest.
void LinkWindow(TWindow& w, HWND insertAfter);
void UnlinkWindow(TWindow& w);

// A class by name; the system's own classes ("ScrollBar") are registered on first use.
TWindowClass* FindWindowClass(const char* name);
void RegisterScrollBarClass();

// Hooks of the queue and timers, called when a window goes away.
void ForgetWindowMessages(HWND hwnd);
void ForgetWindowTimers(HWND hwnd);

}  // namespace sk_user
