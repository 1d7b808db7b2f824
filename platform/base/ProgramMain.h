// A program's main body with the one way our programs report a failure: an exception that
// leaves the body becomes the line "<program>: <message>" on standard error and an exit status.
#pragma once

#include <functional>

// Runs Body and returns its exit status; FailureStatus when an exception left it.
int RunProgramMain(const char* Program, const std::function<int()>& Body, int FailureStatus = 1);
