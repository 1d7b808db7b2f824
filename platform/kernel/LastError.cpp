// The last-error code, one per thread as on the original platform.
#include "platform/kernel/LastError.h"

namespace {
thread_local DWORD gLastError = ERROR_SUCCESS;
}

DWORD GetLastError() { return gLastError; }
void SetLastError(DWORD code) { gLastError = code; }
