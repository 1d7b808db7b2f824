// Writing files so that a failure never loses the old one: a temporary file in the same folder
// renamed over the target, and appending that never follows a symbolic link planted there.
#pragma once

#include <cstdio>

#include "platform/base/Types.h"

// Replaces Path's content by Bytes. The old file stays whole until the final rename and keeps
// its permission bits; a new file is readable by its owner only. A symbolic link at Path is
// refused, like every other failure, with EFCreateError naming the file; nothing changes then.
void SaveFileAtomically(const String& Path, const String& Bytes);

// Opens Path for appending, creating it (owner only) when missing, without following a
// symbolic link at Path; null when that is not possible.
std::FILE* OpenForAppendNoFollow(const String& Path);
