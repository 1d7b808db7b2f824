// A private X server for the X11 tests: Xvfb started on a free display number, DISPLAY set to
// it, and stopped again at the end.
#pragma once

#include <string>
#include <sys/types.h>

class TXvfbServer {
 public:
  // False with Why() set when Xvfb is not installed or did not start.
  bool Start(int width = 640, int height = 480);
  void Stop();
  ~TXvfbServer() { Stop(); }
  const std::string& Name() const { return FName; }
  const std::string& Why() const { return FWhy; }
  bool Installed() const { return FInstalled; }

 private:
  pid_t FPid = -1;
  std::string FName, FWhy;
  bool FInstalled = false;
};
