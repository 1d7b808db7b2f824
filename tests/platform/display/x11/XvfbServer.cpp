// Starting and stopping the test X server; Xvfb reports its display number on a pipe once
// it accepts connections.
#include "XvfbServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

std::string FindInPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return dir + "/" + program;
  return {};
}

}  // namespace

bool TXvfbServer::Start(int width, int height) {
  std::string xvfb = FindInPath("Xvfb");
  FInstalled = !xvfb.empty();
  if (!FInstalled) {
    FWhy = "Xvfb is not installed (package xvfb)";
    return false;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    FWhy = "no pipe for Xvfb";
    return false;
  }
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::string fd = std::to_string(fds[1]);
  FPid = fork();
  if (FPid == 0) {
    close(fds[0]);
    execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
          "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c;
  while (poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (FPid < 0 || number.empty()) {
    FWhy = "Xvfb did not start";
    Stop();
    return false;
  }
  FName = ":" + number;
  setenv("DISPLAY", FName.c_str(), 1);
  return true;
}

void TXvfbServer::Stop() {
  if (FPid > 0) {
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
  }
  FPid = -1;
}
