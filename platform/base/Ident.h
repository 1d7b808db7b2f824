// Identifier helpers shared by components, the class registry and form streaming: validity
// of a name and comparison that ignores ASCII letter case.
#pragma once

#include "platform/base/Types.h"

// A letter or underscore, then letters, digits and underscores (ASCII).
bool IsValidIdent(const String& Ident);
// Equal when only ASCII letter case differs.
bool SameIdent(const String& A, const String& B);
