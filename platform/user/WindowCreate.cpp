// Creating and destroying windows, with the messages that go with both.
#include <exception>

#include "platform/kernel/LastError.h"
#include "platform/user/InputInternal.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowLimits.h"
#include "platform/user/WindowSurfaces.h"

using namespace sk_user;

namespace {

// Size of a top-level window created with CW_USEDEFAULT as its width; a child gets 0 x 0 instead.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// Runs one step of a destruction; the first exception is kept and raised once the
// destruction is complete, so a failing handler cannot leave half a window behind.
class TDestroyGuard {
 public:
  template <class F>
  void Run(F&& step) {
    try {
      step();
    } catch (...) {
      // Later exceptions are dropped, since only one can be raised.
      if (!FFirst) FFirst = std::current_exception();
    }
  }
  // To be called last: anything after it is skipped when a step has failed.
  void RethrowFirst() {
    if (FFirst) std::rethrow_exception(FFirst);
  }

 private:
  std::exception_ptr FFirst;
};

// Marks the whole subtree before any message goes out, so a handler that calls DestroyWindow on
// one of these windows gets FALSE instead of starting a second destruction.
void MarkDestroying(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return;
  w->Destroying = true;
  for (HWND child : w->Children) MarkDestroying(child);
}

// WM_DESTROY goes to a window before its children.
void SendDestroy(HWND hwnd, TDestroyGuard& guard) {
  guard.Run([&] { SendMessage(hwnd, WM_DESTROY, 0, 0); });
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return;
  // A copy, because handlers may add or remove children during the loop.
  std::vector<HWND> children = w->Children;
  for (HWND child : children) SendDestroy(child, guard);
}

// WM_NCDESTROY goes to the children first; then the window is gone.
void Finish(HWND hwnd, TDestroyGuard& guard) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return;
  std::vector<HWND> children = w->Children;
  for (HWND child : children) Finish(child, guard);
  // Done while the object still exists, before the last message that the window receives.
  ForgetWindowTimers(hwnd);
  ForgetWindowMessages(hwnd);
  ForgetWindowDisplay(hwnd);
  guard.Run([&] { SendMessage(hwnd, WM_NCDESTROY, 0, 0); });
  // The handler ran foreign code, so the earlier pointer can't be relied on.
  w = FindWindowObject(hwnd);
  if (!w) return;
  // Children created while the window was going away go with it.
  children = w->Children;
  for (HWND child : children) Finish(child, guard);
  // The class is reached through the window, so unlinking and counting down come before the object
  // is freed. At a count of 0 the class can be unregistered again.
  UnlinkWindow(*w);
  w->Class->WindowCount--;
  FreeWindowObject(hwnd);
}

TRect InitialRect(DWORD style, int x, int y, int width, int height) {
  bool child = style & WS_CHILD;
  // CW_USEDEFAULT in x decides for both coordinates and y is then ignored; width does the same for
  // height.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : kDefaultWidth;
    height = child ? 0 : kDefaultHeight;
  }
  return ClampWindowBounds(x, y, width, height);
}

// The creation messages; false when the window refused to be created.
bool SendCreationMessages(HWND hwnd, CREATESTRUCT& cs) {
  // The order matters: the client area is settled before WM_CREATE, so that handler can already
  // measure it, and the window is shown only after its first WM_SIZE and WM_MOVE. The window is
  // looked up again between the steps because a handler may destroy it.
  if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) return false;
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return false;
  TRect client = w->Rect;
  SendMessage(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
  if (!(w = FindWindowObject(hwnd))) return false;
  // The answer is clipped to the outer rectangle; without any overlap the client area is empty at
  // the outer top left corner.
  if (!IntersectRect(w->ClientRect, client, w->Rect))
    w->ClientRect = Bounds(w->Rect.Left, w->Rect.Top, 0, 0);
  if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) return false;
  if (!(w = FindWindowObject(hwnd))) return false;
  TRect c = w->ClientRect;
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.Width(), c.Height()));
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(c.Left, c.Top));
  if (cs.style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return IsWindow(hwnd);
}

}  // namespace

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, HMENU menu,
                    HINSTANCE instance, void* param) {
  TWindowClass* cls = FindWindowClass(className);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return HWND();
  }
  bool child = style & WS_CHILD;
  if (child && !parent) {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return HWND();
  }
  if (parent && !FindWindowObject(parent)) return HWND();
  // A top-level window's owner is always a top-level window.
  HWND owner = child ? HWND() : GetAncestor(parent, GA_ROOT);
  TWindow* w = NewWindowObject();
  if (!w) return HWND();
  HWND hwnd = w->Handle;
  w->Class = cls;
  // Counted before the first message, so no handler can unregister the class under the window.
  // Finish takes the count back, also when creation is refused.
  cls->WindowCount++;
  w->Proc = cls->Info.lpfnWndProc;
  w->Style = style & ~WS_VISIBLE;  // shown once created
  w->ExStyle = exStyle;
  w->Parent = child ? parent : HWND();
  w->Owner = owner;
  w->Instance = instance;
  // For a child the menu argument carries its identifier; for a top-level window it is not stored
  // here.
  w->Id = child ? static_cast<LONG_PTR>(menu.Value) : 0;
  w->Extra.assign(static_cast<std::size_t>(cls->Info.cbWndExtra), 0);
  w->Rect = InitialRect(style, x, y, width, height);
  // Provisional, until WM_NCCALCSIZE has been answered.
  w->ClientRect = w->Rect;
  w->ThreadId = GetCurrentThreadId();
  LinkWindow(*w, (exStyle & WS_EX_TOPMOST) && !child ? HWND_TOPMOST : HWND_TOP);

  // cs points at this local copy, so the strings in cs hold only during creation; a procedure that
  // needs the name later must copy it, as DefWindowProc does.
  String name = windowName ? windowName : "";
  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.x = w->Rect.Left;
  cs.y = w->Rect.Top;
  cs.cx = w->Rect.Width();
  cs.cy = w->Rect.Height();
  // The requested style, still with WS_VISIBLE, from which SendCreationMessages sees whether to
  // show the window.
  cs.style = static_cast<LONG>(style);
  cs.lpszName = name.c_str();
  cs.lpszClass = cls->Name.c_str();
  cs.dwExStyle = exStyle;
  WindowCreated(hwnd);
  bool created;
  try {
    created = SendCreationMessages(hwnd, cs);
  } catch (...) {
    // A failing handler leaves no window behind; its exception then goes on to the caller.
    DestroyWindow(hwnd);
    throw;
  }
  if (!created) {
    DestroyWindow(hwnd);
    return HWND();
  }
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || w->Destroying) return FALSE;
  TDestroyGuard guard;
  MarkDestroying(hwnd);
  // Collected first, because each destruction changes the set of top-level windows. Owned windows
  // go before their owner.
  std::vector<HWND> owned;
  for (HWND h : TopLevelWindows())
    if (FindWindowObject(h)->Owner == hwnd) owned.push_back(h);
  for (HWND h : owned) guard.Run([&] { DestroyWindow(h); });
  if ((w = FindWindowObject(hwnd))) {
    // The area is reported while the window still counts as visible; the flag is cleared
    // afterwards.
    if (w->Style & WS_VISIBLE) ChildAreaChanged(*w, w->Rect);
    w->Style &= ~WS_VISIBLE;
  }
  guard.Run([&] { ActiveWindowLeaving(hwnd); });
  SendDestroy(hwnd, guard);
  Finish(hwnd, guard);
  guard.RethrowFirst();
  return TRUE;
}
