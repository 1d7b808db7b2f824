// Reporting a program's failure on standard error.
#include "platform/base/ProgramMain.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {

const char* RunningProgram = "program";
int RunningFailureStatus = 1;

void Report(const char* message) { std::fprintf(stderr, "%s: %s\n", RunningProgram, message); }

// The message of the exception being handled.
void ReportCurrentException() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    Report("Out of memory");
  } catch (const std::exception& e) {  // the platform's exceptions too
    Report(e.what());
  } catch (...) {
    Report("unknown failure");
  }
}

// An exception that cannot unwind (out of a destructor or a callback the C libraries run)
// ends the program with the same message and status instead of an abort signal.
[[noreturn]] void OnTerminate() {
  if (std::current_exception()) {
    ReportCurrentException();
  } else {
    Report("internal failure");
  }
  std::_Exit(RunningFailureStatus);
}

}  // namespace

int RunProgramMain(const char* Program, const std::function<int()>& Body, int FailureStatus) {
  RunningProgram = Program;
  RunningFailureStatus = FailureStatus;
  struct TTerminateHandler {
    std::terminate_handler Previous = std::set_terminate(OnTerminate);
    ~TTerminateHandler() { std::set_terminate(Previous); }
  } handler;
  try {
    return Body();
  } catch (...) {
    ReportCurrentException();
  }
  return FailureStatus;
}
