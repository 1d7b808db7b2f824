// Ending the user's session through the session manager: the commands that power off, restart
// or log off, and the replaceable executor that runs them (tests put a recorder in its place).
#pragma once

#include <functional>
#include <vector>

#include "platform/base/Types.h"

// Runs a program (first element, looked up on PATH) with the other elements as its arguments,
// without a shell, and gives its exit status; a program that cannot be started gives 127.
using TQelCommandExecutor = std::function<int(const std::vector<String>& Command)>;

int RunCommand(const std::vector<String>& Command);

// The session manager's command for each request: power off, restart, or end this login
// session (empty when the session is unknown). None of them ignores the session's inhibitors,
// so programs that hold an unsaved state can still delay or refuse.
enum class TQelSessionRequest { srPowerOff, srReboot, srLogOff };
std::vector<String> SessionCommand(TQelSessionRequest Request);
