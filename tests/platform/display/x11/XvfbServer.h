// A private X server for the X11 tests: Xvfb started on a free display number, DISPLAY set to
// it, and stopped again at the end; on request with a window manager (openbox) running on it.
#pragma once

#include <string>
#include <sys/types.h>

class TXvfbServer {
 public:
  // False with Why() set when Xvfb is not installed or did not start.
  bool Start(int width = 640, int height = 480);
  // Starts the window manager on the running server and waits until it manages the screen;
  // false with Why() set when it is not installed (WindowManagerInstalled()) or did not start.
  bool StartWindowManager();
  void Stop();
  ~TXvfbServer() { Stop(); }
  const std::string& Name() const { return FName; }
  const std::string& Why() const { return FWhy; }
  bool Installed() const { return FInstalled; }
  bool WindowManagerInstalled() const { return FWmInstalled; }
  // The full path of a program found in PATH, empty when there is none.
  static std::string FindProgram(const std::string& program);

 private:
  pid_t FPid = -1, FWmPid = -1;
  std::string FName, FWhy;
  bool FInstalled = false, FWmInstalled = false;
};
