// A private X server (Xvfb) for programs that need one: started on a free display of the
// given screen size, DISPLAY set to it, stopped again with the object.
#pragma once

#include <sys/types.h>

class TPrivateXServer {
 public:
  // Throws std::runtime_error when Xvfb cannot be started.
  TPrivateXServer(int width, int height);
  ~TPrivateXServer();
  TPrivateXServer(const TPrivateXServer&) = delete;
  TPrivateXServer& operator=(const TPrivateXServer&) = delete;

 private:
  pid_t FPid = -1;
};
