// The utility window class: a hidden top-level tool window whose procedure calls the method
// stored with the window.
#include "platform/user/UtilityWindows.h"

#include "platform/user/MessageQueue.h"
#include "platform/user/WindowTable.h"

using namespace sk_user;

namespace {

constexpr const char* kUtilityClass = "TPUtilWindow";

LRESULT UtilityWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWindow* w = FindWindowObject(hwnd);
  // Held for the call: the method may free its own window.
  std::shared_ptr<TWindowMethod> method = w ? w->Method : nullptr;
  if (!method) return DefWindowProc(hwnd, msg, wParam, lParam);
  TMessage message{msg, wParam, lParam, 0};
  (*method)(message);
  return message.Result;
}

void RegisterUtilityClass() {
  if (FindWindowClass(kUtilityClass)) return;
  WNDCLASSEX wc;
  wc.lpfnWndProc = &UtilityWindowProc;
  wc.lpszClassName = kUtilityClass;
  RegisterWindowClass(wc);
}

}  // namespace

HWND AllocateHWnd(std::function<void(TMessage&)> method) {
  RegisterUtilityClass();
  // The method is attached once the window exists; the creation messages take the default.
  HWND hwnd = CreateWindowEx(WS_EX_TOOLWINDOW, kUtilityClass, "", WS_POPUP, 0, 0, 0, 0, HWND(),
                             HMENU(), HINSTANCE(), nullptr);
  if (TWindow* w = FindWindowObject(hwnd))
    w->Method = std::make_shared<TWindowMethod>(std::move(method));
  return hwnd;
}

void DeallocateHWnd(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  if (w && w->Method) DestroyWindow(hwnd);
}
