// Starting and stopping the test X server and its window manager; Xvfb reports its display
// number on a pipe once it accepts connections, the manager is ready once it answers a map.
#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include <X11/Xlib.h>

namespace {

// Whether the window manager answers map requests: it gives the focus to a new window mapped
// for the purpose (the windows it takes over while starting get none). Requests made while
// it is still starting may go unanswered.
bool ManagerAnswers(Display* dpy) {
  Window probe = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 10, 10, 0, 0, 0);
  XMapWindow(dpy, probe);
  bool focused = false;
  for (int i = 0; i < 20 && !focused; ++i) {
    Window focus;
    int revert;
    XGetInputFocus(dpy, &focus, &revert);
    focused = focus == probe;
    if (!focused) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  XDestroyWindow(dpy, probe);
  XSync(dpy, False);
  return focused;
}

}  // namespace

std::string TXvfbServer::FindProgram(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return dir + "/" + program;
  return {};
}

bool TXvfbServer::Start(int width, int height) {
  std::string xvfb = FindProgram("Xvfb");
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

bool TXvfbServer::StartWindowManager() {
  std::string openbox = FindProgram("openbox");
  FWmInstalled = !openbox.empty();
  if (!FWmInstalled) {
    FWhy = "no window manager is installed (package openbox)";
    return false;
  }
  FWmPid = fork();
  if (FWmPid == 0) {
    int quiet = open("/dev/null", O_WRONLY);  // it reports a missing menu file
    dup2(quiet, 1);
    dup2(quiet, 2);
    execl(openbox.c_str(), "openbox", "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
  }
  Display* dpy = XOpenDisplay(FName.c_str());
  bool running = false;
  for (int i = 0; dpy && FWmPid > 0 && i < 40 && !running; ++i) running = ManagerAnswers(dpy);
  if (dpy) XCloseDisplay(dpy);
  if (!running) FWhy = "the window manager did not start";
  return running;
}

void TXvfbServer::Stop() {
  if (FWmPid > 0) {
    kill(FWmPid, SIGTERM);
    waitpid(FWmPid, nullptr, 0);
  }
  FWmPid = -1;
  if (FPid > 0) {
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
  }
  FPid = -1;
}
