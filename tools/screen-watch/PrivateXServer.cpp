// Starting Xvfb with -displayfd: the server picks a free display and writes its number to a
// pipe once it accepts connections.
#include "tools/screen-watch/PrivateXServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

// Forks and runs Xvfb, then blocks until the display number arrives through a pipe, and only then
// sets DISPLAY, so X clients must be started after construction. The destructor stops the server
// and removes DISPLAY.
TPrivateXServer::TPrivateXServer(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // The write end stays open across exec under this same number, which is how Xvfb can be told
  // about it.
  const std::string displayFd = std::to_string(fds[1]);
  FPid = fork();
  if (FPid == 0) {
    close(fds[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", screen.c_str(),
           "-nolisten", "tcp", "-br", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's copy closed, a child that exits early gives end of file at once instead of a
  // 10-second wait.
  close(fds[1]);
  if (FPid < 0) {
    close(fds[0]);
    throw std::runtime_error("cannot start Xvfb");
  }
  std::string number;
  pollfd pfd{fds[0], POLLIN, 0};
  char c;
  while (poll(&pfd, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    // A throwing constructor runs no destructor, so the child is ended and reaped here.
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
    throw std::runtime_error("Xvfb did not start (is it installed?)");
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

TPrivateXServer::~TPrivateXServer() {
  kill(FPid, SIGTERM);
  waitpid(FPid, nullptr, 0);
  unsetenv("DISPLAY");
}
