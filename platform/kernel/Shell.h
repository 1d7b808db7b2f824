// The shell's "open" verb: a URL or a file handed to the desktop's opener program.
#pragma once

// Only the handle types (no drawing code) come from the drawing layer's header.
#include "platform/gdi/GdiTypes.h"

// Failure values of ShellExecute (success is any value above 32).
constexpr std::uint32_t SE_ERR_FNF = 2, SE_ERR_PNF = 3, SE_ERR_ACCESSDENIED = 5, SE_ERR_OOM = 8,
                        SE_ERR_NOASSOC = 31;

// verb "open" (any case) or null: starts the opener (xdg-open, or the program that the
// environment variable SHIMMER_SHELL_OPEN names) with file as its one argument, without a
// shell, and returns at once with a value above 32. file is a URL (scheme:...) or a path; a
// relative path is taken from dir when dir is given. The opener runs in dir (when given).
// params and showCmd have no meaning for a desktop opener and are ignored. Fails with
// SE_ERR_NOASSOC for another verb or when the opener cannot be started, SE_ERR_FNF for a
// missing or empty file, SE_ERR_PNF for a dir that does not exist.
HINSTANCE ShellExecute(HWND hwnd, const char* verb, const char* file, const char* params,
                       const char* dir, int showCmd);
