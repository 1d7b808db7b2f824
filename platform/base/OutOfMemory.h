// Allocations whose failure reaches the caller as the platform's out-of-memory exception
// rather than as std::bad_alloc.
#pragma once

#include <new>

#include "platform/base/Exceptions.h"

// Runs `allocate`; a failed allocation in it raises EOutOfMemory with `message`.
template <class TAllocate>
void AllocateOrRaise(const char* message, TAllocate&& allocate) {
  try {
    allocate();
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory(message);
  }
}
