// The recording window class of the window-system tests.
#include "TestWindows.h"

#include <memory>

namespace test_user {
namespace {

// Gives tests windows whose messages are logged and can be answered by a per-window handler. The
// creator stores the handler, passes its address as the creation parameter, and the window
// procedure attaches it as a property on WM_NCCREATE, then looks it up for each message. Windows,
// handlers and log sit in function-local statics shared by the tests, so a reset is needed between
// them.
std::vector<HWND>& Made() {
  static std::vector<HWND> made;
  return made;
}

std::vector<std::unique_ptr<THandler>>& Handlers() {
  static std::vector<std::unique_ptr<THandler>> handlers;
  return handlers;
}

LRESULT TestProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Log().push_back({hwnd, msg});
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
    SetProp(hwnd, "TestHandler", cs->lpCreateParams);
  }
  // Null until WM_NCCREATE has attached it, so an earlier message would go straight to the default
  // procedure.
  auto* handler = static_cast<THandler*>(GetProp(hwnd, "TestHandler"));
  if (handler && *handler)
    if (std::optional<LRESULT> r = (*handler)(hwnd, msg, wParam, lParam)) return *r;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

std::vector<TLogEntry>& Log() {
  static std::vector<TLogEntry> log;
  return log;
}

std::vector<HWND> LoggedWindows(UINT msg) {
  std::vector<HWND> result;
  for (const TLogEntry& e : Log())
    if (e.Msg == msg) result.push_back(e.Window);
  return result;
}

std::vector<UINT> LoggedMessages(HWND hwnd) {
  std::vector<UINT> result;
  for (const TLogEntry& e : Log())
    if (e.Window == hwnd) result.push_back(e.Msg);
  return result;
}

const char* TestClassName() {
  static bool registered = [] {
    WNDCLASSEX wc;
    wc.lpfnWndProc = &TestProc;
    wc.cbWndExtra = 8;
    wc.lpszClassName = "TestWindow";
    return RegisterWindowClass(wc) != 0;
  }();
  return registered ? "TestWindow" : "";
}

HWND MakeWindow(DWORD style, HWND parent, THandler handler, int x, int y, int cx, int cy,
                DWORD exStyle, int id) {
  // Stored before creation because creation messages already run it; the separate allocation keeps
  // the address valid when the vector grows.
  THandler* owned = Handlers().emplace_back(std::make_unique<THandler>(std::move(handler))).get();
  HWND hwnd = CreateWindowEx(exStyle, TestClassName(), "", style, x, y, cx, cy, parent,
                             HMENU(static_cast<std::uint32_t>(id)), HINSTANCE(), owned);
  if (hwnd) Made().push_back(hwnd);
  return hwnd;
}

void ResetWindows() {
  for (HWND h : Made()) DestroyWindow(h);
  Made().clear();
  // Only after the windows are gone, since destruction still sends messages through these
  // handlers.
  Handlers().clear();
  MSG msg;
  while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
  }
  Log().clear();
}

}  // namespace test_user
