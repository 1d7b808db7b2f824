// The session-manager commands and the executor that starts a program and waits for it.
#include "foundation/QelSessionEnd.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

int RunCommand(const std::vector<String>& Command) {
  if (Command.empty()) return 127;
  // argv needs writable strings and points into this copy, so args must not change until the
  // program has been started.
  std::vector<String> args = Command;
  std::vector<char*> argv;
  for (String& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return 127;
  // The command must not wait for input from us (a password prompt, for example).
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  // posix_spawnp returns its error code instead of setting errno.
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return 127;
  int status = 0;
  // A signal can interrupt the wait; it is repeated so that the finished child is collected and
  // its status is not lost.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return 127;
  }
  // Death by a signal gives a flat 128, without the signal's number.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

std::vector<String> SessionCommand(TQelSessionRequest Request) {
  switch (Request) {
    case TQelSessionRequest::srPowerOff: return {"systemctl", "--no-ask-password", "poweroff"};
    case TQelSessionRequest::srReboot: return {"systemctl", "--no-ask-password", "reboot"};
    case TQelSessionRequest::srLogOff: {
      const char* session = std::getenv("XDG_SESSION_ID");
      // Without a session id the command is empty, and RunCommand answers an empty command with
      // 127.
      if (!session || !*session) return {};
      return {"loginctl", "--no-ask-password", "terminate-session", session};
    }
  }
  return {};
}
