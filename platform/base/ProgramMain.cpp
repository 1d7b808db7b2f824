// Reporting a program's failure on standard error.
#include "platform/base/ProgramMain.h"

#include <cstdio>
#include <exception>

int RunProgramMain(const char* Program, const std::function<int()>& Body, int FailureStatus) {
  try {
    return Body();
  } catch (const std::exception& e) {  // the platform's exceptions too
    std::fprintf(stderr, "%s: %s\n", Program, e.what());
  } catch (...) {
    std::fprintf(stderr, "%s: unknown failure\n", Program);
  }
  return FailureStatus;
}
