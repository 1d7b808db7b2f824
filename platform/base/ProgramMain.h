// A program's main body with the one way our programs report a failure: an exception that
// leaves the body becomes the line "<program>: <message>" on standard error and an exit status.
#pragma once

#include <functional>

// Runs Body and returns its exit status; FailureStatus when an exception left it. An exception
// that ends the program from where it cannot unwind exits with FailureStatus too, never with
// an abort signal; a failed allocation reads "Out of memory".
int RunProgramMain(const char* Program, const std::function<int()>& Body, int FailureStatus = 1);
