// Test windows whose procedure records every message and runs a per-window handler given at
// creation; the handler's result replaces the default procedure's when it returns a value.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/user/MessageQueue.h"
#include "platform/user/Windows.h"

namespace test_user {

using THandler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

struct TLogEntry {
  HWND Window;
  UINT Msg;
  friend bool operator==(const TLogEntry&, const TLogEntry&) = default;
};

std::vector<TLogEntry>& Log();
// Messages of one kind in the log, in order.
std::vector<HWND> LoggedWindows(UINT msg);
std::vector<UINT> LoggedMessages(HWND hwnd);

const char* TestClassName();
// A window of the test class. The handler lives as long as the window.
HWND MakeWindow(DWORD style, HWND parent = HWND(), THandler handler = nullptr, int x = 0,
                int y = 0, int cx = 100, int cy = 80, DWORD exStyle = 0, int id = 0);

// Clears the log and destroys the windows a test left behind.
void ResetWindows();

}  // namespace test_user
